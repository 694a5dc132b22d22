#include "battle/bullet/BattleBulletObjectData.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleEffectObject.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"

namespace keld {

BattleObjectCampType BattleBulletObjectData::HostileCamp() const {
    return GetEnemyCampType(Attacker() ? Attacker()->mCampType : mCampType);
}

bool BattleBulletObjectData::IsAlreadyAttack(const BattleUnitObjectData& unit) const {
    return std::ranges::any_of(*mAlreadyAttackUnit, [&](const UnitPtr& hit) { return hit.get() == &unit; });
}

bool BattleBulletObjectData::IsNeedAttackEnemy(const BattleUnitObjectData& unit) const {
    return Record().mCanAttackRepeatEnemy || !IsAlreadyAttack(unit);
}

bool BattleBulletObjectData::IsNeedDestroy() const { return Record().IsSpentByHits() && !HasHitsLeft(); }

// A pool that lasts the whole chapter would otherwise keep every enemy that ever crossed it.
void BattleBulletObjectData::AddAttackUnit(BattleUnitObjectData& unit) {
    if (!Record().mCanAttackRepeatEnemy || Record().mIsContagionMode) mAlreadyAttackUnit->push_back(unit.Self());
}

void BattleBulletObjectData::UpdateCollision() {
    if (Record().mIsAppointTargetEnemy || Record().mIsOnlyAttackTarget) {
        if (mTargetEnemy) AttackEnemy(*mTargetEnemy);
        return;
    }
    const BattleController* controller = ActiveController();
    if (!controller) return;
    // Only a bullet that never had a hit to give gets here spent.
    if (IsNeedDestroy() && controller->CountCampUnits(HostileCamp()) > 0) return End();
    const float reach = Reach();
    size_t next = 0;
    while (BattleUnitObjectData* unit =
               mIsActive ? controller->NextUnitInReach(mPos.XY(), reach, HostileCamp(), next) : nullptr) {
        AttackEnemy(*unit);
    }
}

bool BattleBulletObjectData::HasEnemyInReach() const {
    const BattleController* controller = ActiveController();
    if (!controller) return false;
    const float reach = Reach();
    size_t next = 0;
    while (const BattleUnitObjectData* unit = controller->NextUnitInReach(mPos.XY(), reach, HostileCamp(), next)) {
        if (IsNeedAttackEnemy(*unit) && unit->IsEnableAttacked()) return true;
    }
    return false;
}

void BattleBulletObjectData::UpdateIntervalDamage(float dt) {
    const CommonBulletConfig& record = Record();
    const float period = GetBulletAttackInterval(record.mIntervalDamageTime);
    mIntervalDamageTimer += dt;
    if (mIntervalDamageTimer < period) return;
    mIntervalDamageTimer -= period;
    if (!record.mIntervalSound.empty() && HasEnemyInReach()) PlaySkillSound(record.mIntervalSound);
    if (const ViewPtr view = View(); view && record.mIntervalNeedAttackAnim) {
        view->PlayAnim(record.mIntervalAttackAnimName, false,
                       [view, rest = record.mIntervalNormalAnimName] { view->PlayAnim(rest, false); });
    }
    UpdateCollision();
}

void BattleBulletObjectData::UpdateDelayDamage(float dt) {
    mDelayDamageTimer += dt;
    if (mDelayDamageTimer < Record().mDelayDamageTime || std::exchange(mIsAlreadyDelayDamage, true)) return;
    PlaySkillSound(Record().mDelaySound);
    ContagionSelf();
    ReleaseFollowUps(TriggerBulletsType::Hit);
    ReleaseFirstHitFollowUps();
    UpdateCollision();
    ShowBoom(mPos);
}

void BattleBulletObjectData::UpdateMoveTargetPointDamage() {
    ReleaseFollowUps(TriggerBulletsType::MoveTarget);
    UpdateCollision();
}

void BattleBulletObjectData::AttackEnemy(BattleUnitObjectData& unit) {
    if (!mIsActive) return;
    if (IsNeedDestroy()) return End();
    if (!HasHitsLeft() || !IsNeedAttackEnemy(unit) || !unit.IsEnableAttacked()) return;
    if (GetDisByBodyComponent(mBattleBodyComponent, unit.mBattleBodyComponent) >= Reach()) return;

    const CommonBulletConfig& record = Record();
    if (record.IsSpentByHits()) {
        ShowBoom(mPos);
        if (mAlreadyAttackEnemyNum == 0) ShowFirstHitEffect();
    }
    BattleHurtData hit = RollHit(unit);
    if (record.mBulletDamageType == BulletDamageType::Interval && hit.mDamage != 0) ShowBoom(unit.BodyPos());
    unit.Onhurt(std::move(hit), mSkillConfig_Common->Name);
    RaiseHitEvent(unit);
    ++mAlreadyAttackEnemyNum;
    AddAttackUnit(unit);

    if (HasFollowUps(TriggerBulletsType::AttackAllEnemy)) CreateSpecialTriggerBullets(unit.mPos.XY());
    ReleaseFirstHitFollowUps();
    if (mSkillConfig_Common->mDefaultBulletDamageType == BulletDamageType::Interval)
        ReleaseFollowUps(TriggerBulletsType::Hit);
    if (record.mIsNeedTriggerOtherSkill) CreateTriggerSkills(unit.BodyPos().XY());
    if (!IsNeedDestroy()) return;
    ContagionSelf();
    ReleaseFollowUps(TriggerBulletsType::Hit);
    End();
}

// Every unit hit gets a critical roll of its own.
BattleHurtData BattleBulletObjectData::RollHit(BattleUnitObjectData& unit) const {
    BattleHurtData hit;
    hit.Clone(*mBattleHurtData);
    if (const UnitPtr caster = UnitIn(hit.param, Param::HitCreater)) {
        const Bag parameters{Param::SkillID(Param::SkillID.Get(hit.param)), Param::Attack(Param::Attack.Get(hit.param)),
                             Param::Target(unit.Self())};
        const BattleHurtData rolled = caster->GetBattleHurtData(Param::DamageRate.Get(hit.param), parameters);
        hit.mDamage = rolled.mDamage;
        hit.mIsCrit = rolled.mIsCrit;
    }
    hit.mDamage *= Record().mAdditionalDamageRate;
    return hit;
}

void BattleBulletObjectData::RaiseHitEvent(BattleUnitObjectData& unit) {
    const TriggerData event(Bag{Param::TargetEnemy(unit.Self()), Param::Creater(mBattleHurtData->mAttacker),
                                Param::ForceDir(mMoveDir), Param::Trigger(shared_from_this()),
                                Param::SkillID(mSkillConfig_Common->Name), Param::HurtData(mBattleHurtData),
                                Param::TargetPos(unit.mPos.XY()), Param::MoveTargetPos(unit.mPos.XY())});
    mBattleAdditionalEffectComponent.TriggerEvent(EventTriggerBaseType::Hit, event);
    if (Attacker()) Attacker()->mEventComponent.TriggerEvent(EventTriggerBaseType::Hit, event);
}

void BattleBulletObjectData::ShowBoom(Vec3 pos) const {
    ShowEffect(Record().mBoomRes, pos, GetCommonScaleNum(Record().mBoomScale));
    PlaySkillSound(Record().mHitSoundPath);
}

void BattleBulletObjectData::ShowFirstHitEffect() const {
    const CommonBulletConfig& record = Record();
    if (!record.mIsHaveSpecailHitEffect || SkillValue(AttributeType::SpecialHitEffectProprityBase) == 0) return;
    BattleEffectObjectData* effect =
        ShowEffect(record.mSpecailHitEffect, mPos, GetCommonScaleNum(record.mSpecailHitEffectScale));
    if (!effect) return;
    effect->mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
    effect->mNeedDisappearTime = record.mSpecailDestoryTime;
}

}  // namespace keld
