/*
 * Changes a unit's hit points, mana, rage and temporary shield through its attribute component,
 * and answers whether the unit can be hit or has a target in range. Capped recoveries share
 * Refill, which adds first and then cuts back to a whole-number limit. Spending and resetting go
 * straight to the component, with no lower bound applied here.
 */
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"

namespace keld {

// MaxHp is read before the change because the same difference is then added to Hp. If a bonus
// lifts MaxHp from 100 to 120, Hp gains 20; taking the bonus away again costs 20.
void BattleUnitObjectData::ChangeAttributeByType(AttributeType type, float value) {
    const float maxHpBefore = Stat(AttributeType::MaxHp);
    mAttributeComponent.ChangeAbilityByType(type, value);
    // This range test relies on the enum keeping everything that feeds MaxHp between MaxHpBase and
    // MaxHpFinalPct.
    if (type < AttributeType::MaxHpBase || type > AttributeType::MaxHpFinalPct) return;
    mAttributeComponent.ChangeAbilityByType(AttributeType::Hp, Stat(AttributeType::MaxHp) - maxHpBefore);
}

void BattleUnitObjectData::Refill(AttributeType type, float amount, int limit) {
    mAttributeComponent.ChangeAbilityByType(type, amount);
    // With a limit of 100, a value of 99.5 rounds up to 100 and stays, while 100.2 rounds up to
    // 101 and is set to 100.
    if (CeilToInt(Stat(type)) > limit) mAttributeComponent.SetAbilityByType(type, static_cast<float>(limit));
}

void BattleUnitObjectData::RecoveryHp(float amount) {
    Refill(AttributeType::Hp, amount, GetMaxHp());
    BattleStage* scene = ActiveScene();
    // The number shown is the requested amount without its fraction, even where Refill cut the
    // gain short.
    if (const ViewPtr view = View(); scene && view) scene->ShowHpRecovery(*view, TruncToInt(amount));
}

void BattleUnitObjectData::RecoveryHpPerfect(float fraction) {
    // Hp below zero is lifted to zero first, so the share counts in full: half of 100 from -30
    // ends at 50, not 20.
    if (Stat(AttributeType::Hp) < 0) mAttributeComponent.SetAbilityByType(AttributeType::Hp, 0);
    Refill(AttributeType::Hp, static_cast<float>(GetMaxHp()) * fraction, GetMaxHp());
}

void BattleUnitObjectData::RecoveryCurHpPerfect(float fraction) {
    Refill(AttributeType::Hp, static_cast<float>(GetCurHp()) * fraction, GetMaxHp());
}

void BattleUnitObjectData::RecoveryShildTemp(float amount) {
    mAttributeComponent.ChangeAbilityByType(AttributeType::ShieldTemp, amount);
}

void BattleUnitObjectData::RecoveryMp(float amount) { Refill(AttributeType::Mp, amount, GetMaxMp()); }

void BattleUnitObjectData::ConsumeMp(float amount) {
    mAttributeComponent.ChangeAbilityByType(AttributeType::Mp, -amount);
}

void BattleUnitObjectData::RecoveryRage(float amount) { Refill(AttributeType::CurRage, amount, GetMaxRage()); }

void BattleUnitObjectData::RecoveryRageByKill() { RecoveryRage(std::ceil(Stat(AttributeType::RageRecoveryKill))); }

void BattleUnitObjectData::UseAllRage() { mAttributeComponent.SetAbilityByType(AttributeType::CurRage, 0); }

float BattleUnitObjectData::GetRagePercent() const {
    // A unit without a rage maximum reports 0 instead of dividing by zero.
    return GetMaxRage() == 0 ? 0 : static_cast<float>(GetCurRage()) / static_cast<float>(GetMaxRage());
}

void BattleUnitObjectData::ResetPlerAttr() { mAttributeComponent.SetAbilityByType(AttributeType::ShieldTemp, 0); }

bool BattleUnitObjectData::IsEnableAttacked() const {
    if (!mIsActive || mIsDead || mIsSelfExplosion || mIsHide || mIsInvincible || mNoneCampType) return false;
    // A unit whose view has been released cannot be attacked. TheMedallion also protects it while
    // positive; for enemies, BattleBaseObjectUnit::UpdatePos counts that down.
    return View() && Stat(AttributeType::Hp) > 0 && Stat(AttributeType::TheMedallion) <= 0 && !IsInvincibleState();
}

bool BattleUnitObjectData::IsTargetInAttackRange(const BattleSkillData& skill, const BattleBodyComponent& body) const {
    return GetDisByBodyComponent(mBattleBodyComponent, body) <= skill.mCheckRange;
}

bool BattleUnitObjectData::IsTargetInAttackRange(const BattleSkillData& skill) const {
    return mCurLockOnTarget && IsTargetInAttackRange(skill, mCurLockOnTarget->mBattleBodyComponent);
}

}  // namespace keld
