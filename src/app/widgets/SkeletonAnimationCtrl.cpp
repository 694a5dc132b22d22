/*
 * Plays clips in an endless chain in which the end of one picks the next at random. `OnStart`
 * reads the clip names and hooks up the chain but plays nothing, so a first call to `PlayAnim` has
 * to set it going.
 */
#include "app/widgets/SkeletonAnimationCtrl.h"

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
    // Without a rig the names stay empty, and there is nothing to draw from.
    if (mAinmNames.empty()) return;
    PlayAnim(mAinmNames[static_cast<size_t>(mRandom.Int(0, static_cast<int>(mAinmNames.size())))]);
}

void SkeletonAnimationCtrl::PlayAnim(const std::string& name) {
    // Played without looping, so that the clip completes and the chain goes on.
    if (mSkeletonAni) mSkeletonAni->Play(name, false);
}

}  // namespace keld
