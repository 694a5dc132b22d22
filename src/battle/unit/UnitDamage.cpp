/*
 * Works out what a hit deals, takes it off the unit it lands on, and carries that unit through
 * death and rebirth. GetBattleHurtData packs the attacker's damage and crit into a BattleHurtData,
 * which the target's Onhurt passes through reduction, armor, random spread and shields before Hp
 * drops. A unit left without Hp goes on to Dead, whose Dead event CheckTrigger answers by
 * scheduling the rebirth. The state of a rebirth lies in mIsDead, mIsRebirthGraceOver and
 * mReBrithCount, shared by the timed actions, later deaths and the frame updates, until
 * SettleRebirth clears it.
 */
#include "app/audio/AudioManager.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/util/RandomHelper.h"
#include "battle/execution/BattleExecution.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "config/SkillTables.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

using Camp = BattleObjectCampType;
using Trigger = EventTriggerBaseType;

/// The equipment skill that revives the hero once.
constexpr std::string_view kRebirthSkillId = "EquipEntry_5";
// Has to stay shorter than the grace time: SettleRebirth takes a unit that is still dead for a
// finished case and would clear the count before he rose.
constexpr float kRebirthDelay = 0.2f;
/// By then the rebirth skill has healed him.
constexpr float kRebirthGraceTime = 0.3f;

/// What a skill and its damage system make of a hit by the player's side.
struct SkillRoll {
    // Stays 0 when the hit names no skill, the skill has no table row or no battle is active, and
    // no multiplier can lift it from there.
    float damage = 0;
    // Added to the unit's own CritProbability, not used in its place.
    float critChance = 0;
    float critDamage = 0;
};

AttributeType SystemDamageKey(AttackType system) {
    switch (system) {
        case AttackType::PHYSICS: return AttributeType::PhysicCommonSkillDamagePct;
        case AttackType::Fire: return AttributeType::FireCommonSkillDamagePct;
        case AttackType::Ice: return AttributeType::IceCommonSkillDamagePct;
        case AttackType::Light: return AttributeType::LightCommonSkillDamagePct;
        default: return AttributeType::DuCommonSkillDamagePct;
    }
}

// Bonuses within the ratio add up, while the system bonus and the special bonus each multiply what
// came before. With a ratio of 0.2, a system bonus of 0.5 and a special bonus of 0.1, the
// multiplier goes 1.2, 1.8, 1.98, so a base of 100 becomes 198.
SkillRoll RollOfSkill(const BattleUnitObjectData& unit, AttackType system, const Bag& parameters) {
    SkillRoll roll;
    float ratio = 0;
    if (const std::string* named = TextIn(parameters, Param::SkillID)) {
        const std::string& skillId = *named;
        const SharedAttributes effect = GameFunction::GetSkillEffect(skillId);
        ratio = effect->Get(AttributeType::SkillDamageRatioPct);
        roll.critChance = effect->Get(AttributeType::CritProbabilityPct);
        roll.critDamage = effect->Get(AttributeType::CritDamageAdditionPct);
        const Static_Skill_t* row = StaticDataInterface::Skill().GetSkillData(skillId);
        if (BattleController* controller = ActiveController(); controller && row)
            roll.damage = controller->GetSkillDamage(skillId, *row);
        // The normal attack's bonus joins the ratio before the multiplier is formed, so it adds to
        // the skill's own bonus instead of compounding with it.
        if (skillId == kNormalAttackSkillId) {
            ratio += unit.Stat(AttributeType::NormalAttack);
            roll.critChance += unit.Stat(AttributeType::NormalAttackCritProbability);
        }
    }

    float multiplier = 1 + ratio;
    if (system != AttackType::NONE) {
        multiplier += multiplier * SystemEffect(system, SystemDamageKey(system));
        if (system == AttackType::PHYSICS) {
            roll.critChance += SystemEffect(system, AttributeType::CritProbabilityPct) +
                               EquipEffect(AttributeType::PhysicCritProbabilityPct);
        }
    }
    multiplier += multiplier * Param::SpecialDeamgePct.Get(parameters);
    roll.damage *= multiplier;
    return roll;
}

// The range belongs to the side that deals the damage, so a hit on an enemy draws from the
// player's list. A range of 0.9 to 1.1 turns 105 into a draw between 94.5 and 115.5, cut to a
// whole number. With fewer than two entries the damage is only cut, and without a battle, or for
// another camp, it comes back untouched.
float FloatDamage(float damage, Camp target) {
    const BattleController* controller = ActiveController();
    if (!controller || (target != Camp::PLAYER && target != Camp::ENEMY)) return damage;
    const std::vector<float>& range =
        target == Camp::ENEMY ? controller->mMyDemageFloatingRangeList : controller->mEnemyDemageFloatingRangeList;
    if (range.size() < 2) return std::trunc(damage);
    return std::trunc(RandomHelper::RandomRange(range[0] * damage, range[1] * damage));
}

}  // namespace

// The rate counts only for units outside the player's camp, whose damage is their Attack times the
// rate, rounded up. The player's side takes its damage from the skill named in the parameters.
BattleHurtData BattleUnitObjectData::GetBattleHurtData(float rate, const Bag& parameters) {
    BattleHurtData hurt;
    hurt.mAttacker = Self();
    SkillRoll roll;
    if (mCampType == Camp::PLAYER) {
        hurt.mAttackType = Param::Attack.Get(parameters);
        roll = RollOfSkill(*this, hurt.mAttackType, parameters);
    } else {
        roll.damage = std::ceil(Stat(AttributeType::Attack) * rate);
    }

    const float critChance = Stat(AttributeType::CritProbability) + roll.critChance;
    // The first test is needed because the draw can be 0, which would make a crit out of a chance
    // of 0.
    hurt.mIsCrit =
        critChance > 0 && critChance * kFullChance >= static_cast<float>(RandomHelper::RandomRange(0, kFullChance));
    hurt.mDamage = roll.damage;
    // The two crit values together are the whole factor, with no 1 added: a sum of 1.5 turns 101
    // into 151.5, rounded up to 152.
    if (hurt.mIsCrit)
        hurt.mDamage = std::ceil(roll.damage * (roll.critDamage + Stat(AttributeType::CritDamageAddition)));
    return hurt;
}

// The hurt is a copy, so the changes RollDamageTaken makes to it stay within this call.
void BattleUnitObjectData::Onhurt(BattleHurtData hurt, const std::string& skillId) {
    if (!IsEnableAttacked()) return;
    if (hurt.mAttacker) hurt.mAttacker->mEventComponent.TriggerEvent(hurt.mIsCrit ? Trigger::Crit : Trigger::NotCrit);

    const float rolled = RollDamageTaken(hurt);
    // RollDamageTaken has by now written the reduced damage back into the hurt, so the second
    // argument is the damage after reduction and armor but before the random spread.
    const float damage = AbsorbByShields(rolled, std::trunc(hurt.mDamage));
    ShowHit(hurt, damage);
    BattleController* controller = ActiveController();
    if (const auto* row = StaticDataInterface::Skill().GetSkillData(skillId); row && controller) {
        // The statistics go to the side opposite the unit that was hit, and count what got past
        // the shields: a hit that was fully absorbed adds 0.
        const Camp dealer = mCampType == Camp::PLAYER ? Camp::ENEMY : Camp::PLAYER;
        controller->AddDpsParameter(row->SkillName, TruncToInt(damage), dealer, StatisticKind::Damage);
    }
    mAttributeComponent.ChangeAbilityByType(AttributeType::Hp, -damage);
    if (Stat(AttributeType::Hp) > 0) OfferHelpAtFirstHit();

    mEventComponent.TriggerEvent(Trigger::OnHurt);
    if (mCampType == Camp::PLAYER && controller) {
        for (const UnitPtr& friendly : controller->GetAppointCampUnitListWithoutTarget(mCampType, this)) {
            friendly->mEventComponent.TriggerEvent(Trigger::OnHurt);
        }
    }
    // Hp is read again after the OnHurt events, so whatever they did to it decides whether the
    // unit dies.
    if (Stat(AttributeType::Hp) > 0) return;
    if (hurt.mAttacker)
        hurt.mAttacker->mEventComponent.TriggerEvent(Trigger::Kill, TriggerData(Bag{Param::TargetEnemy(Self())}));
    Dead();
}

// Returns the damage with its random spread and leaves the damage without it in the hurt, since
// the shields need both.
float BattleUnitObjectData::RollDamageTaken(BattleHurtData& hurt) {
    float reduction = Stat(AttributeType::CommonDamageReduce);
    // The bonus lowers the reduction of an enemy under the effect, so he takes more: 0.2 less 0.1
    // leaves 0.1, and a hit of 100 deals 90 where it would have dealt 80.
    if (mCampType == Camp::ENEMY && IsHaveForstEffect()) reduction -= EquipEffect(AttributeType::IcenDamageReducePct);
    hurt.mDamage *= 1 - reduction;
    // Armor works by hits, not by strength. Any hit, however large, becomes 1 and uses up one
    // point.
    if (Stat(AttributeType::CurArmor) != 0) {
        hurt.mDamage = 1;
        mAttributeComponent.ChangeAbilityByType(AttributeType::CurArmor, -1);
    }
    return FloatDamage(hurt.mDamage, mCampType);
}

// The rolled damage decides whether a shield holds, but one that holds loses the unrolled damage.
float BattleUnitObjectData::AbsorbByShields(float damage, float unrolled) {
    // The temporary shield goes first, and the lasting one meets only what is left. With shields
    // of 10 and 50, a rolled 30 and an unrolled 28, the first breaks and leaves 20 and 18; the
    // second holds against 20, loses 18 and ends at 32.
    for (AttributeType shield : {AttributeType::ShieldTemp, AttributeType::CurShield}) {
        const float strength = Stat(shield);
        if (strength <= 0) continue;
        if (shield == AttributeType::CurShield && damage == 0) break;
        if (strength >= damage) {
            mAttributeComponent.ChangeAbilityByType(shield, -unrolled);
            // The unrolled damage can exceed a shield that held: a strength of 20 holds against a
            // rolled 18 but loses an unrolled 25, which would leave -5.
            if (Stat(shield) < 0) mAttributeComponent.SetAbilityByType(shield, 0);
            return 0;
        }
        mAttributeComponent.SetAbilityByType(shield, 0);
        damage -= strength;
        unrolled = std::max(unrolled - strength, 0.0f);
    }
    return damage;
}

void BattleUnitObjectData::ShowHit(const BattleHurtData& hurt, float damage) const {
    const ViewPtr view = View();
    view->StartHpBarAppear();
    view->StartHurtAnim();
    if (AudioManager* audio = AudioManager::Instance(); audio && mCampType == Camp::PLAYER)
        audio->PlaySound("Sound/injury.mp3", true, 1);
    if (BattleStage* scene = ActiveScene(); scene && hurt.mPrintDamage) {
        scene->ShowDamage(*view, TruncToInt(damage), hurt.mIsCrit);
    }
}

void BattleUnitObjectData::OfferHelpAtFirstHit() const {
    BattleController* controller = ActiveController();
    if (!controller || controller->mIsWaveFirstDamage || mCampType != Camp::PLAYER || mUnitId != kHeroUnitId) return;
    const RemoteConfigLoader* remote = RemoteConfigLoader::Instance();
    // With a minimum wave of 3, a level ID of 2 is still too early (3 >= 3) and a level ID of 3
    // goes through. Without a remote config there is no minimum.
    if (remote && remote->RemoteConfigInBattleExtraSkill().GetMinWave() >= controller->mCurLevelID + 1) return;
    controller->TakeWaveFirstDamage();
}

// May be called repeatedly, as the exchange lets only the first call through until a rebirth
// clears mIsDead.
void BattleUnitObjectData::Dead() {
    if (std::exchange(mIsDead, true)) return;
    if (const ViewPtr view = View()) {
        view->SetMoveStatus(false);
        view->StartHpBarDisappear();
        view->SetCommonTrigger("Dead");
    }
    // While this flag is set, a further death raises no Dead event and adds nothing to the rebirth
    // count. The count goes up before the event, so listeners already see it.
    if (!std::exchange(mIsLimitDeadTrigger, true)) {
        mReBrithCount += CountRebirthSkills();
        mEventComponent.TriggerEvent(Trigger::Dead);
    }
    // A dead unit gets no frame updates, so a hero who falls again while his healing is still
    // awaited has to be settled here.
    SettleRebirth();
    if (IsHavePoisonEffect() && !mIsSelfExplosion) SpreadPoison();
}

void BattleUnitObjectData::SpreadPoison() {
    const BattleController* controller = ActiveController();
    if (!controller) return;
    Bag bag{Param::MoveDir(0), Param::TargetEnemy(Self()), Param::TargetPos(mPos.XY()),
            Param::MoveTargetPos(BodyPos())};
    if (const std::string poison = GetPoisonEffectSkillID(); !poison.empty()) Param::BufferSkillID.Put(bag, poison);
    for (const UnitPtr& foe : controller->GetAppointCampUnitListWithoutTarget(GetEnemyCampType(mCampType))) {
        foe->mEventComponent.TriggerEvent(Trigger::DuDead, TriggerData(bag));
    }
}

// Rage is handled before the camp check and so applies to both sides; everything after it is for
// the player's camp during a battle.
void BattleUnitObjectData::CheckTrigger(EventTriggerBaseType event, const TriggerData& data) {
    if (event == Trigger::Kill) RecoveryRageByKill();
    if (event == Trigger::LineAttackHurt) RecoveryRage(0);
    const BattleController* controller = ActiveController();
    if (mCampType != Camp::PLAYER || !controller) return;

    if (event == Trigger::OnHurt) {
        const bool foesAbout = controller->GetCanAttackBattleEnemyNum() > 0;
        // The timer restarts only at the change from enemies in reach to none, as seen from one
        // OnHurt event to the next.
        if (mIsTriggerBeHurt && !foesAbout) mContinueAttackTimer = 0;
        mIsTriggerBeHurt = foesAbout;
    }
    if (event == Trigger::Dead && CountRebirthSkills() > 0) ScheduleRebirth();
    if (event == Trigger::Hit && !mIsDead) HealOnHit(*data.mParameters);
}

int BattleUnitObjectData::CountRebirthSkills() const {
    if (mCampType != Camp::PLAYER) return 0;
    return static_cast<int>(std::ranges::count(mBattleSkillDataList, kRebirthSkillId, &BattleSkillData::mSkillId));
}

// In battle time, like the skill that heals him, so that a pause cannot come between the two.
void BattleUnitObjectData::ScheduleRebirth() {
    BattleStage* scene = ActiveScene();
    if (!scene) return;
    // Both actions hold the unit by a shared pointer, so it outlives its removal until they have
    // run. Rising leaves Hp alone, as the healing is the skill's work.
    const auto rise = [unit = Self()] {
        unit->mIsDead = false;
        if (const ViewPtr view = unit->View()) view->ReBirth();
    };
    const auto endGrace = [unit = Self()] {
        unit->mIsRebirthGraceOver = true;
        unit->SettleRebirth();
    };
    scene->DelayActionInBattle(rise, kRebirthDelay);
    scene->DelayActionInBattle(endGrace, kRebirthGraceTime);
}

// Long frames can use up the grace time before the healing skill has had its updates.
void BattleUnitObjectData::SettleRebirth() {
    if (!mIsRebirthGraceOver) return;
    const auto isHealing = [](const ExecutionPtr& running) {
        const auto* execution = dynamic_cast<const BattleUnitExecution*>(running.get());
        return execution && execution->mBattleSkillData && execution->mBattleSkillData->mSkillId == kRebirthSkillId;
    };
    // Keeps the rebirth open while the hero is up, still has no Hp and the healing skill is
    // running; UpdateExecutionList asks again each frame. Once he has Hp, is dead again or the
    // skill has ended, the count is cleared.
    if (!mIsDead && GetCurHp() <= 0 && std::ranges::any_of(mBattleExecutionList, isHealing)) return;
    mIsRebirthGraceOver = false;
    mReBrithCount = 0;
}

void BattleUnitObjectData::HealOnHit(const Bag& hit) {
    const std::string* skillId = TextIn(hit, Param::SkillID);
    if (!skillId) return;
    const SharedAttributes effect = GameFunction::GetSkillEffect(*skillId);
    // A probability of 0.25 becomes 25, so draws from 0 to 24 heal. Anything below 0.01 is cut to
    // 0 and never does.
    if (RandomHelper::RandomRange(0, 100) >= TruncToInt(effect->Get(AttributeType::HitRecoveryHpProbabilityPct) * 100))
        return;
    const float fraction = effect->Get(AttributeType::HitRecoveryHpPct);
    RecoveryHpPerfect(fraction);
    if (BattleStage* scene = ActiveScene(); scene && fraction != 0) scene->CreateEffectUnit("EffectJiaXue", mPos, 0, 1);
}

}  // namespace keld
