#pragma once

#include "engine/tween/Tween.h"
#include "guide/GuideItem.h"

namespace keld {

class Rig;
class UiRect;

/// The pointing hand: it taps on a spot, or shows a drag again and again. Positions are on the screen.
class GuideHand : public Component {
public:
    void StartClickGuide(const GuideItem& step, const UiRect* target);
    void StartClickGuideByPos(Vec2 position);
    void StartDrawGuide(const GuideItem& step);
    void StartDrawGuideByPos(Vec2 start, Vec2 end);
    void EndGuide();
    void Describe(Fields& fields) override;

private:
    void ShowAt(Vec2 position);

    Ref<Rig> mHandAnimator;
    Ref<Node> mHandObject;
    /// The track along which the hand drags.
    Ref<UiRect> mDrawTarget;
    Sequence mHandTween;
};

/// A hand that hints without blocking anything, until the player next lifts a finger.
class GuideUnforceNode : public Component {
public:
    void Init(const UnforceGuideItem& hint);
    void StopGuide();
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<GuideHand> mHand;
};

}  // namespace keld
