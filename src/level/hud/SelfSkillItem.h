#pragma once

#include "engine/scene/Node.h"

namespace keld {

class Graphic;
class Label;
struct Static_BrickProp_t;

/// The HUD button of a prop that the player holds: its icon, count, cooldown, and a mask while it may not be used.
/// It hides itself when the count runs out.
class SelfSkillItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Binds the button to the prop and shows it.
    void Init(const std::string& propID);
    /// After a change of the count.
    void RefreshCount();
    void BattleUpdate(float dt);
    void ButtonClick();

    const std::string& PropID() const { return mPropID; }
    /// Whether a click would release the prop.
    bool IsReady() const;

private:
    int GetCount() const;
    bool IsMasked() const;
    void UpdateCooldown(float dt);
    /// The tip that refuses a click; null when there is no reason to.
    const char* Refusal() const;

    Ref<Graphic> mIcon;
    /// Its fill shows the cooldown that is left.
    Ref<Graphic> mFillIcon;
    Ref<Label> mCountTxt;
    Ref<Node> mMarkObj;

    std::string mPropID;
    const Static_BrickProp_t* mProp = nullptr;
    /// The count when the button was set up.
    int mPropCount = 0;
    float mMaxCD = 0;
    float mCD = 0;
    bool mIsDownTime = false;
};

}  // namespace keld
