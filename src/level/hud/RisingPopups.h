#pragma once

#include "engine/tween/Tween.h"

namespace keld {

class CanvasGroup;

/// Each time it is shown it rises, fades and hides itself, and then returns to where it was.
class RisingPopup : public Component {
protected:
    explicit RisingPopup(float seconds) : mRiseTime(seconds), mFadeTime(seconds) {}

    float mRise = 10;
    float mRiseTime, mFadeTime;
    Ref<CanvasGroup> mCanvasGroup;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 mOrigonPos;
    Sequence mSequence;
};

/// The text that tells of a change in the chains.
class AddChainAnimCtr : public RisingPopup {
public:
    AddChainAnimCtr() : RisingPopup(0.5f) {}
    void Describe(Fields& fields) override;
};

/// A quicker one for any other use.
class DoMoveY : public RisingPopup {
public:
    DoMoveY() : RisingPopup(0.2f) {}
    void Describe(Fields& fields) override;
};

}  // namespace keld
