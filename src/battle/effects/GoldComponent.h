#pragma once

#include "engine/scene/Node.h"

namespace keld {

class BattleEffectGoldData;
class RigView;

/// On a gold coin's object: sounds its pick-up. Dragging the coin does nothing yet.
class GoldComponent : public Component {
public:
    static constexpr const char* kPickSound = "Sound/SalvageGun.mp3";

    void Describe(Fields& fields) override;

    void Init() {}
    void Disappear() { mIsDisappear = true; }
    /// Sounds once.
    void Pick();

    Ref<Node> mControllObject;
    std::weak_ptr<BattleEffectGoldData> mBattleEffectGoldData;
    Vec2 mCurPressPos;
    bool mCanControll = true;
    Ref<RigView> mAnimGold;
    bool mIsDisappear = false;
    bool mIsPick = false;
    Ref<Node> mSelectObject;
};

}  // namespace keld
