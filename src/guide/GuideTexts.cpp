/*
 * Opens and closes two tutorial texts, a tip and a speech box. Opening first kills the tween left
 * from the last closing, which would otherwise hide the node again when it completes. Closing goes
 * through one shared sequence that waits briefly, fades out and only then hides the node.
 */
#include "guide/GuideTexts.h"

#include "cells/ScreenHelpers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace keld {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kCloseDelay = 0.05f;
constexpr float kDarkness = 0.5f;

/// Runs a closing fade, then hides the node of `owner`.
Tween FadeThenHide(Component& owner, const Tween& fade) {
    return Sequence(owner).AppendInterval(kCloseDelay).Append(fade).OnComplete([&owner] { SetShown(&owner, false); });
}

}  // namespace

REGISTER_CLASS(TipCtrl);
REGISTER_CLASS(GuideDialogue);

void TipCtrl::Describe(Fields& fields) { FIELD(mText), FIELD(mBg); }

void TipCtrl::Init(const std::string& tip, Vec2 position) {
    mTween.Kill();
    SetShown(this, !tip.empty());
    if (tip.empty()) return;
    mText->SetKey(tip);
    GetNode().SetLocalXY(position);
    mTween = Tweens::Fade(*mBg, 1, kFadeTime);
}

void TipCtrl::Close() {
    // A hidden tip has nothing left to fade.
    if (!GetNode().IsActiveSelf()) return;
    mTween.Kill();
    mTween = FadeThenHide(*this, Tweens::Fade(*mBg, 0, kFadeTime));
}

void GuideDialogue::Describe(Fields& fields) { FIELD(mText), FIELD(mRootAnimator), FIELD(mMask); }

void GuideDialogue::Init(const std::string& text, Vec2 position, bool isMaskBlack) {
    mTween.Kill();
    mIsVailed = true;
    SetShown(this, true);
    mText->SetKey(text);
    mRootAnimator->SetLocalXY(position);
    // Sets the alpha anew, because the last closing faded the mask to 0.
    mMask->SetColor(Color::Black().WithAlpha(isMaskBlack ? kDarkness : 0));
}

void GuideDialogue::ShowMaskObj(bool isShown) { SetShown(mMask, isShown); }

void GuideDialogue::Close() {
    // The flag drops as closing begins, while the box is still fading, so a second call does not
    // start the fade again.
    if (!std::exchange(mIsVailed, false)) return;
    mTween = FadeThenHide(*this, Tweens::Fade(*mMask, 0, kFadeTime));
}

}  // namespace keld
