/*
 * Shows the tutorial hand, either tapping in place or repeating a drag, and runs the hint that a
 * released pointer dismisses. Both displays begin with ShowAt, which ends the previous one and
 * resets the pose. The node itself stands at the tap or at the start of the drag, and only
 * mHandObject moves, in the node's local space.
 */
#include "guide/GuideHand.h"

#include "app/util/MathHelper.h"
#include "cells/ScreenHelpers.h"
#include "engine/animation/Rig.h"
#include "engine/core/Logging.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"

namespace keld {
namespace {

/// The shown drag: its speed, and the pauses at its ends.
constexpr float kDragSpeed = 1000;
constexpr float kPauseBefore = 0.6f;
constexpr float kPauseAfter = 0.2f;

}  // namespace

REGISTER_CLASS(GuideHand);
REGISTER_CLASS(GuideUnforceNode);

void GuideHand::Describe(Fields& fields) { FIELD(mHandAnimator), FIELD(mHandObject), FIELD(mDrawTarget); }

void GuideHand::EndGuide() {
    mHandTween.Kill();
    SetShown(this, false);
    SetShown(mDrawTarget, false);
}

// The old tween must be killed first, or it would go on moving mHandObject. Rotation returns to 0
// because a click step may have turned the node, which would also turn the local path of a drag.
void GuideHand::ShowAt(Vec2 position) {
    EndGuide();
    SetShown(this, true);
    GetNode().SetLocalRotation(0);
    GetNode().SetXY(position);
    mHandObject->SetLocalXY({});
}

void GuideHand::StartClickGuide(const GuideItem& step, const UiRect* target) {
    if (!step.mIsShowHand || !target) return EndGuide();
    StartClickGuideByPos(target->WorldRect().Center());
    // Has to follow StartClickGuideByPos, since ShowAt sets the rotation to 0.
    GetNode().SetLocalRotation(static_cast<float>(step.mHandAngle));
}

void GuideHand::StartClickGuideByPos(Vec2 position) {
    ShowAt(position);
    mHandAnimator->Play("ClickLoop", true);
}

void GuideHand::StartDrawGuide(const GuideItem& step) {
    const Node* start = FindGuideNode(step.mDrawStart);
    const Node* end = FindGuideNode(step.mDrawEnd);
    if (!start || !end) return EndGuide();
    StartDrawGuideByPos(start->XY(), end->XY());
}

void GuideHand::StartDrawGuideByPos(Vec2 start, Vec2 end) {
    ShowAt(start);
    // From (100, 200) to (400, 600) the way is (300, 400), 500 long: the move takes 0.5 s at
    // kDragSpeed, and one round with its pauses 1.3 s.
    const Vec2 way = end - start;
    if (mDrawTarget) {
        SetShown(mDrawTarget, true);
        mDrawTarget->SetHeight(way.Length());
        mDrawTarget->GetNode().SetLocalRotation(MathHelper::GetRotationByDirection(way));
    }
    const auto press = [this] {
        mHandObject->SetLocalXY({});
        mHandAnimator->Play("ClickOnce", false);
    };
    // The first press comes before the sequence; later ones come from the callback that closes
    // each round, which puts the hand back at the start for the next.
    press();
    mHandTween = Sequence(*this)
                     .AppendInterval(kPauseBefore)
                     .Append(Tweens::LocalMove(*mHandObject, way, way.Length() / kDragSpeed))
                     .AppendInterval(kPauseAfter)
                     .AppendCallback(press);
    mHandTween.SetLoops(Tween::kForever);
}

void GuideUnforceNode::Describe(Fields& fields) { FIELD(mHand); }

void GuideUnforceNode::Init(const UnforceGuideItem& hint) {
    // Without a position, whatever is on show stays as it was.
    if (!hint.mPositionObj) return LogWarn("软引导未设置显示位置");
    SetShown(this, true);
    mHand->StartClickGuideByPos(hint.mPositionObj->XY());
}

void GuideUnforceNode::StopGuide() {
    mHand->EndGuide();
    SetShown(this, false);
}

void GuideUnforceNode::OnUpdate() {
    // A release anywhere counts, not just one on the hinted place.
    if (Input::WasPointerReleased()) StopGuide();
}

}  // namespace keld
