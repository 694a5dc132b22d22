/*
 * Shows a full-screen local ad that counts down, then swaps the countdown for a leave button. Open
 * fills the panel and suspends the rest of the world, OnUpdate runs the countdown, and Close
 * reports the end through the listener.
 */
#include "publisher/yolt/native/AdOverlay.h"

#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "publisher/core/Overlay.h"

namespace keld {

REGISTER_CLASS(AdOverlay);

namespace {

constexpr std::string_view kTemplate = "Publisher/AdOverlay.prefab";

}  // namespace

void AdOverlay::Describe(Fields& fields) {
    fields("mPlacement", mPlacement)("mCountdown", mCountdown)("mWarning", mWarning)("mEarned", mEarned);
    fields("mProgress", mProgress)("mCounting", mCounting)("mLeaveButton", mLeaveButton);
    fields.Method("Close", [this](const Value&) { Close(); });
    fields.Method("Click", [this](const Value&) {
        if (mListener.onClicked) mListener.onClicked();
    });
}

AdOverlay* AdOverlay::Open(bool isRewarded, const std::string& purpose, Listener listener) {
    AdOverlay* overlay = OpenOverlay<AdOverlay>(kTemplate);
    // On failure nothing is suspended and the listener has not been kept, so the caller must
    // report the end of the ad itself.
    if (!overlay) return nullptr;
    overlay->mListener = std::move(listener);
    overlay->mIsRewarded = isRewarded;
    overlay->mPlacement->SetKey(purpose);
    // Sets the panel's first state now instead of leaving the template's until the first update.
    overlay->ShowCountdown();
    World::SuspendExcept(overlay->GetNode());
    return overlay;
}

void AdOverlay::ReadAhead() { Template::Load(kTemplate); }

void AdOverlay::OnUpdate() {
    // Unscaled time keeps the countdown independent of the game's time scale.
    mLeft -= Time::UnscaledDelta();
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    const bool isOver = mLeft <= 0;
    mCountdown->SetText(isOver ? "" : std::to_string(CeilToInt(mLeft)));
    // With 1.2 of the 3 seconds left, the text reads "2" and the bar is filled to 0.6. The clamp
    // holds the bar at 1 once mLeft falls below zero.
    mProgress->SetFillAmount(Clamp01(1 - mLeft / kSeconds));
    mCounting->SetActive(!isOver);
    mLeaveButton->SetActive(isOver);
    mWarning->SetActive(mIsRewarded && !isOver);
    mEarned->SetActive(mIsRewarded && isOver);
}

// The game wakes, and the overlay is gone, before the listener hears of it: it may ask for the next ad.
void AdOverlay::Close() {
    // Taking the whole listener out leaves an empty one behind, so the closed callback cannot run
    // twice.
    const auto onClosed = std::exchange(mListener, {}).onClosed;
    GetNode().DestroyNow();
    if (onClosed) onClosed(mLeft <= 0);
}

}  // namespace keld
