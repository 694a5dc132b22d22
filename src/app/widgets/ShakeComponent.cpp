/*
 * Puts the node at a new random offset from its starting place in each frame of a shake, and back
 * on that place when the time is up. A request during a shake does not prolong it, because the
 * flag is already set and the elapsed time runs on.
 */
#include "app/widgets/ShakeComponent.h"

#include "app/core/ConstantRoutes.h"
#include "engine/core/Time.h"

namespace keld {
namespace {

/// A shake that dies down loses, in each frame, what this many seconds are of its whole time.
constexpr float kFadePerFrame = 0.02f;

}  // namespace

REGISTER_CLASS(ShakeComponent);

void ShakeComponent::Describe(Fields& fields) {
    FIELD(shakeTime);
    FIELD(shakeAmount);
    FIELD(isHorizontal);
    FIELD(isVertical);
    FIELD(isAmountLess);
}

void ShakeComponent::OnStart() {
    mInitPos = GetNode().LocalPosition().XY();
    mShakeAmount = shakeAmount;
    MessageManager::Instance().AddListener(Constant::MSG_SHAKE_SCREEN, this);
}

void ShakeComponent::OnUpdate() {
    if (!mIsRun) return;
    GetNode().SetLocalXY(mInitPos + RandomOffset() * mShakeAmount);
    mRunTime += Time::Delta();
    // With the default time and amount this takes about 0.047 a frame, which reaches zero after 15
    // frames.
    if (isAmountLess) mShakeAmount = MoveTowards(mShakeAmount, 0, kFadePerFrame / shakeTime * shakeAmount);
    if (mRunTime < shakeTime) return;
    mIsRun = false;
    mRunTime = 0;
    mShakeAmount = shakeAmount;
    GetNode().SetLocalXY(mInitPos);
}

Vec2 ShakeComponent::RandomOffset() {
    Vec3 inSphere;
    // Draws again until the point lies within the unit sphere, so no offset exceeds the current
    // amount.
    do {
        inSphere = {mRandom.Float(-1, 1), mRandom.Float(-1, 1), mRandom.Float(-1, 1)};
    } while (inSphere.LengthSquared() > 1);
    return {isHorizontal ? inSphere.x : 0, isVertical ? inSphere.y : 0};
}

}  // namespace keld
