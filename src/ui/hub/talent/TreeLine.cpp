/*
 * Stretches a rectangle between two points of the tree and lights it through the fill of an
 * overlay image. Init only sets the geometry. Light either fills the overlay at once or leaves it
 * to the MakeLight routine, which adds a little each frame.
 */
#include "ui/hub/talent/TreeLine.h"

#include "app/util/MathHelper.h"
#include "cells/ScreenHelpers.h"
#include "engine/ui/Image.h"

namespace keld {
namespace {

/// The share of the line that its light covers more in each frame.
constexpr float kFillPerFrame = 0.01f;

}  // namespace

REGISTER_CLASS(TreeLine);

void TreeLine::Describe(Fields& fields) { FIELD(mLight); }

void TreeLine::Init(Vec2 child, Vec2 parent) {
    const Vec2 direction = child - parent;
    // From (0, 0) to (30, 40) the centre becomes (15, 20) and the height 50; the width is kept.
    GetNode().SetLocalXY((child + parent) * 0.5f);
    GetNode().SetLocalRotation(MathHelper::GetRotationByDirection({direction, 0}));
    UiRect& rect = *GetNode().Get<UiRect>();
    rect.SetSize({rect.Size().x, direction.Length()});
}

void TreeLine::Light(bool light, float time) {
    if (mIsLight) return;
    SetShown(mLight, light);
    if (!light) return;
    mIsLight = true;
    if (time == 0) {
        mLight->SetFillAmount(1);
    } else {
        mLight->SetFillAmount(0);
        MakeLight();
    }
}

Routine TreeLine::MakeLight() {
    // The overlay is checked again after each wait, since it may be gone by then. The loop stops
    // short of 1 and the end is set exactly.
    while (mLight && mLight->FillAmount() + kFillPerFrame < 1) {
        mLight->SetFillAmount(mLight->FillAmount() + kFillPerFrame);
        co_await WaitFrame();
    }
    if (mLight) mLight->SetFillAmount(1);
}

}  // namespace keld
