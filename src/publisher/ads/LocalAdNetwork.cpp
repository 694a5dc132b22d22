/*
 * Plays the part of an ad network with an overlay whose countdown decides the outcome. `Show`
 * opens the overlay, and `Begin` hands it the listener and suspends everything else. `Close` then
 * reports true only if the countdown had run out.
 */
#include "publisher/ads/LocalAdNetwork.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "publisher/core/Overlay.h"

namespace keld {

REGISTER_CLASS(AdOverlay);

void AdOverlay::Describe(Fields& fields) {
    fields("mPlacement", mPlacement)("mCountdown", mCountdown)("mWarning", mWarning)("mEarned", mEarned);
    fields.Method("Close", [this](const Value&) { Close(); });
    fields.Method("Click", [this](const Value&) {
        if (mListener.onClicked) mListener.onClicked();
    });
}

void AdOverlay::Begin(AdUnitType type, const std::string& placement, AdNetwork::Listener listener) {
    mListener = std::move(listener);
    mIsRewarded = type == AdUnitType::RewardedVideo;
    mPlacement->SetText(placement);
    ShowCountdown();
    World::SuspendExcept(GetNode());
}

void AdOverlay::OnUpdate() {
    mLeft -= Time::UnscaledDelta();
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    // Rounded up, so 2.1 seconds left reads as 3. The time runs on below zero while the overlay
    // stays open, hence the floor at 0.
    mCountdown->SetText(std::to_string(std::max(CeilToInt(mLeft), 0)));
    mWarning->SetActive(mIsRewarded && mLeft > 0);
    mEarned->SetActive(mIsRewarded && mLeft <= 0);
}

// The game wakes, and the overlay is gone, before the answer: it may ask for the next ad.
void AdOverlay::Close() {
    const auto onClosed = std::exchange(mListener, {}).onClosed;
    GetNode().DestroyNow();
    if (onClosed) onClosed(mLeft <= 0);
}

bool LocalAdNetwork::Show(AdUnitType type, const std::string& placement, Listener listener) {
    AdOverlay* overlay = OpenOverlay<AdOverlay>("Publisher/AdOverlay.prefab");
    // Without an overlay the listener is dropped uncalled, and the false result is the caller's
    // only answer.
    if (overlay) overlay->Begin(type, placement, std::move(listener));
    return overlay;
}

}  // namespace keld
