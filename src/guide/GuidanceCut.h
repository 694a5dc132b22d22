#pragma once

#include "engine/ui/Pointer.h"
#include "guide/GuideItem.h"

namespace keld {

class Image;
class UiRect;

/// Makes its node swallow every touch except those on the target.
class GuidanceEventPenetrate : public Component, public HitFilter {
public:
    void SetTargetImage(UiRect* target);
    bool AcceptsHit(Vec2 screenPoint) const override;

private:
    Ref<UiRect> targetImage;
};

/// A darkened screen with a window that closes in on what the player is to touch.
class GuidanceCut : public Component {
public:
    /// Without a target there is no window.
    void Init(UiRect* target, GuideShape guideShape, bool isShowMask);
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    /// The window, and the dark around it.
    Ref<Image> mMaskImage, mBg;
    float mShrinkTime = 0.3f;
    Vec2 mTargetSize;
    Vec2 mShrinkVelocity;
};

}  // namespace keld
