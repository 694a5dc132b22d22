/*
 * Holds a pickup's view back until its appear timer runs out, then shows it at its spot and tweens
 * its scale and position to a random landing point up to half a unit away on each axis.
 */
#include "battle/object/BattleBallSparObject.h"

#include "engine/tween/Tween.h"

namespace keld {
namespace {

constexpr Range kScatter{-0.5f, 0.5f};
constexpr float kPopTime = 0.2f;

}  // namespace

void BattleBallSparObjectUnit::Init(const ObjectPtr& data, Node& node, float needAppear) {
    data->mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
    BattleBaseObjectUnit::Init(data, node, needAppear);
}

void BattleBallSparObjectUnit::BattleUpdate(float dt) {
    if (mNeedAppearTimer == 0 || !mObj) return;
    // Clamping to exactly 0 lets the check at the top stop later updates, so the pop plays once.
    mNeedAppearTimer = std::max(mNeedAppearTimer - dt, 0.0f);
    if (mNeedAppearTimer > 0) return;
    mBaseObjectData->mIsHide = false;
    mObj->SetPosition(mBaseObjectData->mPos);
    const Vec3 landing = mBaseObjectData->mPos + Vec3{kScatter.Random(), kScatter.Random(), 0};
    Tweens::Scale(*mObj, 1, kPopTime);
    // The logic position changes only once the tween completes.
    Tweens::Move(*mObj, landing, kPopTime).OnComplete([data = mBaseObjectData, landing] { data->SetPos(landing); });
}

}  // namespace keld
