/*
 * Moves the two panels of the curtain together or apart. `ShowMask` and `DoMaskOut` set the
 * blocker and leave the motion to `MovePanels`, which keeps the running sequence in `mSeq`.
 */
#include "app/resource/TransitionScene.h"

namespace keld {
namespace {

constexpr float kSeconds = 0.5f;
constexpr float kTopClosed = -96;
constexpr float kBottomClosed = 0;
constexpr float kOpenDistance = 2000;

}  // namespace

REGISTER_CLASS(TransitionScene);

void TransitionScene::Describe(Fields& fields) {
    FIELD(mTopObj);
    FIELD(mBottomObj);
    FIELD(mBlocker);
}

void TransitionScene::ShowMask(std::function<void()> callback) {
    mBlocker->SetActive(true);
    MovePanels(kTopClosed, kBottomClosed, std::move(callback));
}

void TransitionScene::DoMaskOut(std::function<void()> callback) {
    // Stops a closing that still runs, which would otherwise pull the panels the other way.
    Clear();
    mBlocker->SetActive(false);
    MovePanels(kOpenDistance, -kOpenDistance, std::move(callback));
}

void TransitionScene::MovePanels(float topY, float bottomY, std::function<void()> callback) {
    // `Join` starts the second move along with the first, so both take the same half second.
    mSeq = Sequence(*this)
               .Append(Tweens::LocalMoveY(*mTopObj, topY, kSeconds))
               .Join(Tweens::LocalMoveY(*mBottomObj, bottomY, kSeconds))
               .OnComplete(std::move(callback));
}

}  // namespace keld
