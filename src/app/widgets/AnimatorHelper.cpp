#include "app/widgets/AnimatorHelper.h"

#include "engine/animation/Rig.h"
#include "engine/core/Logging.h"

namespace keld {

REGISTER_CLASS(AnimatorHelper);

Routine AnimatorHelper::PlayProgress(std::string animName, float progress, Callback progressEvent,
                                     Callback finishEvent) {
    const Ref<Rig> rig = Sibling<Rig>();
    if (!rig) {
        LogError("当前节点没有Animator");
        co_return;
    }
    mAnimName = animName;
    rig->Play(animName, false);
    if (progress < 1) {
        while (rig->NormalizedTime() < progress) co_await WaitFrame();
        if (progressEvent) progressEvent();
    }
    while (rig->NormalizedTime() < 1) co_await WaitFrame();
    if (finishEvent) finishEvent();
}

void AnimatorHelper::SetRunning(bool running) {
    if (auto* rig = Sibling<Rig>()) rig->SetEnabled(running);
}

}  // namespace keld
