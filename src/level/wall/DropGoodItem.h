#pragma once

#include "engine/scene/Node.h"
#include "model/record/BattleRecords.h"

namespace keld {

class SpriteRenderer;

/// A collected brick or prop on its way to the hero.
class DropGoodItem : public Component {
public:
    using Arrival = std::function<void(Node&)>;

    /// Starts the flight; `onArrival` runs in the move after the one that reaches the last point of `path`.
    void Init(DropGoodInfo info, float speed, std::vector<Ref<Node>> path, Arrival onArrival);
    /// An item whose next point is gone stops where it is and never arrives.
    void Move(float dt);
    const DropGoodInfo& Info() const { return mDropGoodInfo; }
    bool IsMoveFinished() const { return mIsMoveFinished; }

    void Describe(Fields& fields) override;

private:
    Ref<SpriteRenderer> mSpriteRender;
    DropGoodInfo mDropGoodInfo;
    std::vector<Ref<Node>> mMoveTrans;
    size_t mMoveIndex = 0;
    float mMoveSpeed = 1;
    Arrival mMoveCallBack;
    bool mIsMoveFinished = false;
};

}  // namespace keld
