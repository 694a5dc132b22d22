/*
 * Runs a star on one countdown, mActiveTime, and destroys its node when that runs out. The contact
 * handlers only decide when to call Burst, which switches off the body and its picture, shortens
 * the countdown and plays the animation.
 */
#include "level/wall/StarProp.h"

#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "level/wall/BrickCtr.h"

namespace keld {
namespace {

constexpr float kTimeOnBricks = 0.2f;
constexpr float kBurstTime = 0.5f;

}  // namespace

REGISTER_CLASS(StarProp);

void StarProp::Describe(Fields& fields) {
    FIELD(mRigidBody2D);
    FIELD(mBoxCollider2D);
    FIELD(mSpriteRenderer);
    FIELD(mSkeletonAnimation);
    FIELD(mActiveTime);
}

void StarProp::OnFixedUpdate() {
    mActiveTime -= Time::kFixedDelta;
    if (mActiveTime <= 0) GetNode().Destroy();
}

void StarProp::OnCollisionEnter(Collider2D& other) {
    if (other.GetNode().Tag() == "Wall") Burst();
}

void StarProp::OnCollisionStay(Collider2D& other) {
    if (!BrickCtr::IsBrickPart(other.GetNode())) return;
    // Time on different bricks adds up, and a broken contact does not reset it.
    mTime += Time::Delta();
    if (mTime >= kTimeOnBricks) Burst();
}

void StarProp::Burst() {
    for (Component* part : std::initializer_list<Component*>{mBoxCollider2D, mRigidBody2D, mSpriteRenderer}) {
        if (part) part->SetEnabled(false);
    }
    // A star with 0.3 seconds left keeps them; one with 4 gets 0.5.
    mActiveTime = std::min(mActiveTime, kBurstTime);
    if (!mSkeletonAnimation) return;
    mSkeletonAnimation->GetNode().SetActive(true);
    mSkeletonAnimation->Play("animation", false);
}

}  // namespace keld
