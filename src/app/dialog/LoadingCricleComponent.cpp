/*
 * The active state of `rootNode` is the record of whether the spinner is up: adding activates it
 * at once and reveals the circle later, and removing undoes both stages.
 */
#include "app/dialog/LoadingCricleComponent.h"

namespace keld {
namespace {

constexpr float kDegreesPerSecond = 180;

}  // namespace

REGISTER_CLASS(LoadingCricleComponent);

void LoadingCricleComponent::Describe(Fields& fields) {
    FIELD(cricle);
    FIELD(rootNode);
}

void LoadingCricleComponent::AddLoadingCricle(float delay) {
    if (IsBlocking()) return;
    rootNode->SetActive(true);
    if (delay <= 0) return ShowCircle();
    mDelayedShow = After(*this, delay, [this] { ShowCircle(); });
}

void LoadingCricleComponent::ShowCircle() {
    cricle->Parent()->SetActive(true);
    // Each one-second loop adds 180 degrees to the last, so a full turn takes two seconds.
    mTurning = Tweens::RotateBy(*cricle, kDegreesPerSecond, 1)
                   .SetEase(Ease::Linear)
                   .SetLoops(Tween::kForever, LoopType::Incremental);
}

void LoadingCricleComponent::RemoveLoadingCricle() {
    if (!rootNode || !IsBlocking()) return;
    // With a delay of 0.5 and a removal after 0.2 seconds, the circle would otherwise still appear
    // at 0.5.
    mDelayedShow.Stop();
    mTurning.Kill();
    cricle->Parent()->SetActive(false);
    rootNode->SetActive(false);
}

}  // namespace keld
