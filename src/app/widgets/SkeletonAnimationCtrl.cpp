#include "app/widgets/SkeletonAnimationCtrl.h"

#include "app/util/RandomHelper.h"
#include "engine/animation/Rig.h"
#include "engine/core/Logging.h"
#include "engine/core/Value.h"

namespace keld {

REGISTER_CLASS(SkeletonAnimationCtrl);

void SkeletonAnimationCtrl::Describe(Fields& fields) {
    fields.Method("PlayAnim", [this](const Value& name) {
        if (name.IsAbsent() || name.ToString().empty()) return PlayAnim();
        PlayAnim(name.ToString());
    });
}

void SkeletonAnimationCtrl::OnStart() {
    mSkeletonAni = GetNode().Get<Rig>();
    if (!mSkeletonAni) return LogError("SkeletonAnimationCtrl on {} has no rig", GetNode().Name());
    mAinmNames = mSkeletonAni->ClipNames();
    mSkeletonAni->mOnAnyComplete = WhileAlive(this, [this](std::string_view) { PlayAnim(); });
}

void SkeletonAnimationCtrl::PlayAnim() {
    if (mAinmNames.empty()) return;
    PlayAnim(RandomHelper::RandomItem(mAinmNames));
}

void SkeletonAnimationCtrl::PlayAnim(const std::string& name) {
    if (mSkeletonAni) mSkeletonAni->Play(name, false);
}

}  // namespace keld
