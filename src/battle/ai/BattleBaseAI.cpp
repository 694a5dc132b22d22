/*
 * Supplies the queries from which the concrete AIs build their updates: whether the fight allows
 * acting, which skill is ready and which enemy to take. The gates read the active level, while the
 * target searches measure from the owner's position. Nothing here changes the owner: callers store
 * the chosen unit in `mCurLockOnTarget` themselves, and must have done so before they ask for
 * `AttackBag`.
 */
#include "battle/ai/BattleBaseAI.h"

#include "app/util/RandomHelper.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "combat/SkillDataObject.h"

namespace keld {
namespace {

constexpr int kLowestPriority = -9999;

}  // namespace

SkillPtr BattleBaseAI::GetCanUseSkill() const {
    SkillPtr best;
    for (const SkillPtr& skill : mAiSkillList) {
        if (!skill->CanUse() || skill->mTriggerType != EventTriggerBaseType::None) continue;
        if (!skill->mSkillData || !BattleUnitObjectData::IsPlayerInSkillRange(skill->mSkillData->SkillCheckRange))
            continue;
        // The bound for "none yet" lies one below `kLowestPriority`, so a skill of exactly -9999
        // can still be chosen. The strict comparison keeps the earlier skill on a tie: priorities
        // 5, 7, 7 yield the second.
        if (skill->mSkillUsePriority > (best ? best->mSkillUsePriority : kLowestPriority - 1)) best = skill;
    }
    return best;
}

bool BattleBaseAI::IsInFight() { return ActiveHero() && ActiveController()->mBattleState == BattleState::Battle; }

bool BattleBaseAI::IsFightSettled() {
    const BattleController* controller = ActiveController();
    if (!controller || controller->mBattleState != BattleState::Battle || controller->mIsChangeState) return false;
    return controller->mScene && !controller->mScene->mIsMoveCamera;
}

UnitList BattleBaseAI::Enemies(float range) const {
    const BattleController* controller = ActiveController();
    if (!controller) return {};
    return controller->GetCanAttackBattleEnemyListInRangeWithoutTarget(mOwner.mPos, range, {},
                                                                       BattleObjectCampType::ENEMY);
}

UnitPtr BattleBaseAI::BestEnemy(float range, const std::function<float(const BattleUnitObjectData&)>& score) const {
    const BattleController* controller = ActiveController();
    if (!controller) return nullptr;
    // Points at an element of the list being walked, so no shared pointer is copied until the
    // return; `score` must not add or remove units.
    const UnitPtr* best = nullptr;
    float lowest = 0;
    for (const UnitPtr& unit : controller->Units()) {
        if (unit->mCampType != BattleObjectCampType::ENEMY) continue;
        const float scored = score(*unit);
        // `lowest` means nothing until `best` is set, as scores may be negative. Comparing scores
        // first spares the distance and attackability checks for a unit that could not take the
        // lead anyway.
        if (best && scored >= lowest) continue;
        if (PlanarDistance(unit->mPos, mOwner.mPos) >= range || !unit->IsEnableAttacked()) continue;
        best = &unit;
        lowest = scored;
    }
    return best ? *best : nullptr;
}

UnitPtr BattleBaseAI::NearestEnemyAlongX() const {
    return BestEnemy(kAnyRange, [this](const BattleUnitObjectData& enemy) { return GetDis(enemy); });
}

UnitPtr BattleBaseAI::RandomEnemy(float range) const { return RandomHelper::RandomItem(Enemies(range)); }

float BattleBaseAI::GetDis(const BattleBaseObjectData& other) const { return std::abs(mOwner.mPos.x - other.mPos.x); }

bool BattleBaseAI::HasActiveTarget() const { return mOwner.mCurLockOnTarget && mOwner.mCurLockOnTarget->mIsActive; }

Bag BattleBaseAI::AttackBag() const {
    const UnitPtr& target = mOwner.mCurLockOnTarget;
    return {Param::MoveDir(Heading(mOwner.BodyPos(), target->BodyPos())), Param::TargetEnemy(target),
            Param::TargetPos(target->BodyPos())};
}

}  // namespace keld
