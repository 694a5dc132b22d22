/*
 * Runs a dialog's two tweens, a fade of the backdrop and a scaling of the panel, and holds the
 * shared input block while the dialog closes. Opening and closing both start with `ClearTween`, so
 * a new animation never runs against the old one. `mBlocksInput` records whether this component
 * still owes the release of the block.
 */
#include "app/dialog/DialogActionComponent.h"

#include "app/dialog/DialogManager.h"
#include "app/sdk/PlatformHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace keld {
namespace {

constexpr float kMaskAlpha = 0.75f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kOpeningScale = 0.4f;
constexpr float kSpinnerDelay = 2;
/// How far the backdrop reaches past the safe area of a notched screen.
constexpr Vec2 kNotchBelow{0, 50}, kNotchAbove{0, 70};

}  // namespace

REGISTER_CLASS(DialogActionComponent);

void DialogActionComponent::Describe(Fields& fields) {
    FIELD(mMaskImage);
    FIELD(mActionNode);
}

void DialogActionComponent::OnCreate() {
    if (mMaskImage && PlatformHelper::IsNotch()) {
        UiRect& rect = mMaskImage->GetRect();
        // Offsets of 0 become -50 at the bottom and 70 at the top, which makes the backdrop 120
        // taller.
        rect.SetOffsets(rect.OffsetMin() - kNotchBelow, rect.OffsetMax() + kNotchAbove);
    }
    DialogIn();
}

void DialogActionComponent::DialogIn() {
    ClearTween();
    if (mMaskImage) {
        mMaskImage->SetColor(Color::Black().WithAlpha(0));
        mDOFade = Tweens::Fade(*mMaskImage, kMaskAlpha, kFadeSeconds);
    }
    if (mActionNode) {
        mActionNode->SetLocalScale(kOpeningScale);
        mDOScale = Tweens::Scale(*mActionNode, 1, kScaleSeconds).SetEase(Ease::OutBack);
    }
}

void DialogActionComponent::DialogOut(std::function<void()> callback) {
    ClearTween();
    DialogManager::Instance()->AddLoadingCricle(kSpinnerDelay);
    mBlocksInput = true;
    const auto finish = [this, callback = std::move(callback)] {
        if (callback) callback();
        ReleaseInput();
    };
    if (mActionNode) mDOScale = Tweens::Scale(*mActionNode, 0, kScaleSeconds).SetEase(Ease::InBack);
    if (mMaskImage) {
        // The backdrop is still fading when input comes back, and a tap on it would close the dialog a second time.
        if (auto* button = mMaskImage->Sibling<Button>()) button->SetEnabled(false);
        // The panel is gone after 0.2 seconds and gives input back then; the callback waits for
        // the backdrop at 0.3.
        mDOFade = Tweens::Fade(*mMaskImage, 0, kFadeSeconds).OnComplete(finish);
        mDOScale.OnComplete([this] { ReleaseInput(); });
    } else if (mActionNode) {
        mDOScale.OnComplete(finish);
    } else {
        finish();
    }
}

void DialogActionComponent::ClearTween() {
    mDOFade.Kill();
    mDOScale.Kill();
    // A killed closing animation never gets to its own release, so the block has to be lifted
    // here.
    ReleaseInput();
}

void DialogActionComponent::ReleaseInput() {
    // The exchange lets one release through per block. The spinner does not count its users, so a
    // second removal at the end of the fade could take down one that somebody else has put up
    // since.
    if (std::exchange(mBlocksInput, false) && DialogManager::Instance())
        DialogManager::Instance()->RemoveLoadingCricle();
}

}  // namespace keld
