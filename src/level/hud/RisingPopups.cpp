/*
 * Moves a node up, fades it and switches it off each time it is enabled; the two registered
 * classes differ in their default times and in the names their fields load under.
 */
#include "level/hud/RisingPopups.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace keld {

REGISTER_CLASS(AddChainAnimCtr);
REGISTER_CLASS(DoMoveY);

void RisingPopup::OnEnable() {
    UiRect& rect = GetNode().GetOrAdd<UiRect>();
    mOrigonPos = rect.AnchoredPosition();
    mSequence = Sequence(*this).Append(Tweens::AnchoredMoveY(rect, mOrigonPos.y + mRise, mRiseTime));
    if (mCanvasGroup) mSequence.Append(Tweens::Fade(*mCanvasGroup, 0, mFadeTime));
    // Switching the node off leads to OnDisable, which puts position and alpha back for the next
    // showing.
    mSequence.OnComplete([this] { GetNode().SetActive(false); });
}

void RisingPopup::OnDisable() {
    mSequence.Kill();
    if (UiRect* rect = Sibling<UiRect>()) rect->SetAnchoredPosition(mOrigonPos);
    if (mCanvasGroup) mCanvasGroup->SetAlpha(1);
}

void AddChainAnimCtr::Describe(Fields& fields) {
    fields("mMovePosY", mRise)("mMoveTime", mRiseTime)("mDisAppearTime", mFadeTime);
    FIELD(mCanvasGroup);
}

void DoMoveY::Describe(Fields& fields) {
    fields("mMoveY", mRise)("mMoveTimer", mRiseTime)("mDiappearTimer", mFadeTime);
    FIELD(mCanvasGroup);
}

}  // namespace keld
