/*
 * Darkens the screen and shrinks a window onto a target, while a hit filter lets touches on that
 * target through. Init sets both up for one step, and OnUpdate then moves the window's size toward
 * mTargetSize. The window's place and final size are read once in Init, but the filter asks the
 * target for its area at each hit.
 */
#include "guide/GuidanceCut.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace keld {
namespace {

constexpr float kStartSize = 1500;
constexpr float kDarkness = 0.6f;

}  // namespace

REGISTER_CLASS(GuidanceEventPenetrate);
REGISTER_CLASS(GuidanceCut);

void GuidanceEventPenetrate::SetTargetImage(UiRect* target) { targetImage = target; }

// False means the touch is not taken here and can reach what lies beneath. Without a target every
// point is accepted, so everything is blocked.
bool GuidanceEventPenetrate::AcceptsHit(Vec2 screenPoint) const {
    return !targetImage || !targetImage->ContainsWorldPoint(screenPoint);
}

void GuidanceCut::Describe(Fields& fields) { FIELD(mMaskImage), FIELD(mBg), FIELD(mShrinkTime); }

void GuidanceCut::Init(UiRect* target, GuideShape guideShape, bool isShowMask) {
    mBg->SetColor(Color::Black().WithAlpha(isShowMask ? kDarkness : 0));
    if (auto* filter = GetNode().GetInChildren<GuidanceEventPenetrate>()) filter->SetTargetImage(target);
    mMaskImage->SetEnabled(target != nullptr);
    const Rect area = target ? target->WorldRect() : Rect();
    // A circle needs equal sides, so it takes the longer one: a target of 120 by 80 gives 120 by
    // 120, while Rect keeps 120 by 80.
    mTargetSize = guideShape == GuideShape::Rect ? area.Size() : Vec2::All(std::max(area.width, area.height));
    // Speed left over from the previous target would distort the start of this shrink.
    mShrinkVelocity = {};
    mMaskImage->GetRect().SetSize(Vec2::All(target ? kStartSize : 0));
    mMaskImage->GetNode().SetXY(area.Center());
}

void GuidanceCut::OnUpdate() {
    UiRect& window = mMaskImage->GetRect();
    const Vec2 size = window.Size();
    if (size == mTargetSize) return;
    window.SetSize({SmoothDamp(size.x, mTargetSize.x, mShrinkVelocity.x, mShrinkTime, Time::Delta()),
                    SmoothDamp(size.y, mTargetSize.y, mShrinkVelocity.y, mShrinkTime, Time::Delta())});
}

}  // namespace keld
