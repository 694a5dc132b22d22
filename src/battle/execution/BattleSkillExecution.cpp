/*
 * Fires a skill's volley in the first active update, and keeps the caster's animation, dash, own
 * effects and talk going throughout the active phase. `FireVolley` checks the parameters and plans
 * the bullets; `FireBullet` then builds each one in turn: damage, owner, target, place, and last
 * its entry into the scene. The damage rolls of one skill share a cache on its `mBattleSkillData`,
 * so that bullets with the same caster and rate can carry one bag of parameters. The active
 * controller must exist from the volley's start, because targeting and placing use it unchecked.
 */
#include "battle/execution/BattleSkillExecution.h"

#include "battle/bullet/BattleBulletObjectUnit.h"
#include "battle/bullet/Volley.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleEffectObject.h"
#include "battle/unit/BattleSkillData.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/ChapterTables.h"
#include "config/SkillTables.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Logging.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

/// Puts the effect at a bullet's start in front of everything else on the field.
constexpr float kStartEffectDepth = -30;

// Looks up the row one above the current level ID, so level ID 4 reads row 5, and no controller
// reads row 1. Past the end of the table the last row counts, and an empty table adds nothing.
float LevelBonus() {
    const BattleController* controller = ActiveController();
    const auto& table = StaticDataInterface::ChapterSkill();
    const auto* row = table.GetChapterWaveData(controller ? controller->mCurLevelID + 1 : 1);
    if (!row) row = table.GetLastChapterWaveData();
    if (!row) return 0;
    LogDebug("关卡波次加成+{0}", row->SkillPct);
    return row->SkillPct;
}

}  // namespace

void BattleSkillExecution::Init() {
    if (Config().mIsHaveAdditionalEffect) mBattleAdditionalEffectComponent.Init(Config().mAdditionalEffectList);
}

void BattleSkillExecution::BattleUpdate(float dt) {
    if (mIsFinish) return;
    UnitSkillOf::BattleUpdate(dt);
    // Set anew in each update because `Init` runs before the caster is known. The lock gives null
    // once the caster is gone.
    mBattleAdditionalEffectComponent.SetOwner(mCreater.lock());
    mBattleAdditionalEffectComponent.BattleUpdate(dt);
}

void BattleSkillExecution::Execute(BattleUnitObjectData& caster, float dt) {
    const SkillConfig_Common& skill = Config();
    if (skill.mIsChangeAnim) UpdateTrigger(caster, skill.mActionName);
    UpdateSelfEffect(caster, skill);
    // `mSkillTimer` already includes this update's `dt`, so a start time of 0 dashes from the
    // first active update.
    if (mSkillTimer >= skill.mStartMoveTime && skill.mMoveSpeed != 0)
        Dash(caster, skill.mMoveDir, skill.mMoveSpeed * dt);
    if (mIsFirstActiveUpdate) FireVolley(caster);
    UpdateTalk(caster, skill);
}

float BattleSkillExecution::GetBulletCreateNumAddition() const {
    return GameFunction::GetSkillEffectValue(Config().Name, AttributeType::BulletCreateNumAdditionBase);
}

// A table row replaces the record's default rate. The chapter bonus is added before the equipment
// multiplies: a ratio of 1.5 with a bonus of 0.5 and an equipment effect of 0.2 gives (1.5 + 0.5)
// * 1.2 = 2.4. Equipment counts for the player's camp alone, and a skill with both flags takes the
// `mIsLeiJi` effect only.
float BattleSkillExecution::GetDamageRate(const BattleUnitObjectData& caster) const {
    const SkillConfig_Common& skill = Config();
    float rate = skill.mDefaultDamageRate;
    if (const auto* row = StaticDataInterface::Skill().GetSkillData(skill.Name)) {
        rate = row->SkillRatio + (row->IsChapterPct != 0 ? LevelBonus() : 0);
    }
    if (caster.mCampType != BattleObjectCampType::PLAYER) return rate;
    if (skill.mIsLeiJi) return rate * (1 + EquipEffect(AttributeType::LightningDamageLightningStrikePct));
    return skill.mIsDuBoom ? rate * (1 + EquipEffect(AttributeType::DuDamageDuStrikePct)) : rate;
}

void BattleSkillExecution::FireVolley(BattleUnitObjectData& caster) {
    const SkillConfig_Common& skill = Config();
    const BattleController* controller = ActiveController();
    if (!controller) return;
    // Without a position the volley has nowhere to start, so it is dropped. A missing direction
    // below only warns, and the bullets then get the default value.
    if (!skill.mIsStartWithCreater && skill.mIsSetPosByCreater && !FindParameter(Param::TargetPos)) {
        return LogWarn("\"{}\" was given no \"{}\"", skill.Name, Param::TargetPos.Name());
    }
    if (skill.mIsBulletMoveDirWithCreater && !FindParameter(Param::MoveDir))
        LogWarn("\"{}\" was given no \"{}\"", skill.Name, Param::MoveDir.Name());

    const BattleObjectCampType foes = GetEnemyCampType(caster.mCampType);
    // Stays empty unless the skill counts the enemies in range. Its size goes into the plan, and
    // bullet i gets enemy i; bullets beyond the list get none.
    UnitList inRange;
    if (skill.mIsIgnoreBulletCountAttackAreaEnemy && mBattleSkillData) {
        inRange = controller->GetCanAttackBattleEnemyListInRangeWithoutTarget(caster, mBattleSkillData->mCheckRange, {},
                                                                              foes);
    }
    std::vector<BulletConfigPtr> volley =
        PlanVolley(skill, GetBulletCreateNumAddition(), static_cast<int>(inRange.size()));
    if (volley.empty()) return;
    const CommonBulletConfig& lead = *skill.mBullets.front();
    // Lasers never outnumber the enemy units: 5 planned against 3 foes leaves 3, and against none
    // the volley is empty. The first record decides this, and the sound, for the whole volley.
    if (lead.mIsLaserMode) volley.resize(std::min<size_t>(volley.size(), controller->CountCampUnits(foes)));
    for (size_t i = 0; i < volley.size(); ++i) {
        PlaySkillSound(lead.mCreateBulletSound);
        FireBullet(caster, volley[i], static_cast<int>(i), i < inRange.size() ? inRange[i] : nullptr);
    }
}

void BattleSkillExecution::FireBullet(BattleUnitObjectData& caster, const BulletConfigPtr& record, int index,
                                      const UnitPtr& assigned) {
    const auto skill = std::static_pointer_cast<const SkillConfig_Common>(mSkillConfig);
    const auto view =
        BattleBulletObjectUnit::Create(RollTemplate(caster), record, skill, GetParameter(Param::MoveDir), *parameters);
    if (!view) return;
    BattleBulletObjectData& bullet = view->Bullet();
    bullet.mCampType = caster.mCampType;
    bullet.mCreater = caster.Self();
    if (skill->mIsSameDirWithCreater) bullet.mCurDirection = caster.mCurDirection;
    // The target must be set before `Place`, which may put the bullet on it.
    bullet.mTargetEnemy = ChooseTarget(caster, *record, assigned);
    Place(bullet, caster, index);
    if (record->mIsChainMode) {
        bullet.StretchToCreater(record->mChainModeValue, record->mChainOffsetX);
        if (index == 0 && record->mFirstChainModeValue != 0) view->mObj->SetLocalScale(0);
    }
    ActiveScene()->AddBattleUnit(view);

    if (auto* effect =
            skill->mIsOtherRes ? ShowEffect(skill->mOtherRes, bullet.mPos, skill->mOtherResScale) : nullptr) {
        effect->mAdditionalPosZ = kStartEffectDepth;
        effect->mNeedDisappearTime = skill->mOtherResTime;
    }
}

HurtPtr BattleSkillExecution::RollTemplate(BattleUnitObjectData& caster) {
    const SkillConfig_Common& skill = Config();
    BulletRolls unkept;
    // With no skill data the cache is a local that ends with this call, so every bullet starts
    // from a fresh one.
    BulletRolls& rolls = mBattleSkillData ? mBattleSkillData->mBulletRolls : unkept;
    const bool lightning = skill.mAttackType == AttackType::Light && skill.mIsLeiJi;
    // The kept bag fits only the same skill, attack type and lightning flag. A change in one of
    // them empties it and forgets the carried parameters too.
    if (rolls.roll.Empty() || rolls.skill != skill.Name || rolls.attack != skill.mAttackType ||
        rolls.lightning != lightning) {
        rolls.roll = Bag();
        rolls.carried.reset();
        rolls.skill = skill.Name;
        rolls.attack = skill.mAttackType;
        rolls.lightning = lightning;
        Param::SkillID.Put(rolls.roll, skill.Name);
        Param::Attack.Put(rolls.roll, skill.mAttackType);
    }
    // Put again for every bullet, outside the reset above, so a bonus that has changed since the
    // last roll is taken up.
    if (lightning) {
        Param::SpecialDeamgePct.Put(rolls.roll,
                                    SystemEffect(AttackType::Light, AttributeType::LightningDamageLightningStrikePct));
    }
    const float rate = GetDamageRate(caster);
    const auto hurt = MakePooled<BattleHurtData>(caster.GetBattleHurtData(rate, rolls.roll));
    hurt->param = SharedParams(CarriedParams(rolls, caster, rate));
    return hurt;
}

std::shared_ptr<const Bag> BattleSkillExecution::CarriedParams(BulletRolls& rolls, BattleUnitObjectData& caster,
                                                               float rate) const {
    // The bag holds its caster, so while it can be locked the caster lives and the address names it alone.
    std::shared_ptr<const Bag> carried = rolls.carried.lock();
    // A changed rate gets a new bag instead of an edit, because bullets in the air still carry the
    // old one.
    if (carried && rolls.caster == &caster && rolls.rate == rate) return carried;
    const SkillConfig_Common& skill = Config();
    auto made = std::make_shared<Bag>();
    Param::SkillID.Put(*made, skill.Name);
    Param::Attack.Put(*made, skill.mAttackType);
    Param::DamageRate.Put(*made, rate);
    Param::HitCreater.Put(*made, caster.Self());
    // Kept as a weak reference: a strong one would hold the bag, and through it the caster, for as
    // long as the cache lasts.
    rolls.carried = made;
    rolls.caster = &caster;
    rolls.rate = rate;
    return made;
}

UnitPtr BattleSkillExecution::ChooseTarget(const BattleUnitObjectData& caster, const CommonBulletConfig& record,
                                           const UnitPtr& assigned) const {
    // Without an appointed target the bullet takes the enemy named in the bag, if there is one.
    if (!record.mIsAppointTargetEnemy) return UnitIn(*parameters, Param::TargetEnemy);
    const BattleObjectCampType foes = GetEnemyCampType(caster.mCampType);
    switch (record.mAppointTargetType) {
        case AppointTargetType::InternalTarget: return assigned;
        case AppointTargetType::MaxHp: return ActiveController()->GetMaxHpEnemy(foes);
        default: return ActiveController()->GetOneNearestEnemyByPos(caster.mPos, foes);
    }
}

// Auto-aim comes first, while the bullet still lies at the origin.
void BattleSkillExecution::Place(BattleBulletObjectData& bullet, const BattleUnitObjectData& caster, int index) const {
    const SkillConfig_Common& skill = Config();
    const CommonBulletConfig& record = *bullet.mCommonBulletConfig;
    Vec2 offset = record.DrawOffset() + skill.mDefaultBulletStartPos;
    // Each bullet draws its own spacing and multiplies it by its index. With a range of 0.2 to
    // 0.4, bullet 0 stays put and bullet 3 shifts by 0.6 to 1.2.
    if (skill.mIsRadomDealyY) offset.y += skill.mRandomDealyRange.Random() * static_cast<float>(index);
    if (record.mIsAutoAimTarget) {
        const UnitPtr nearest =
            ActiveController()->GetOneNearestEnemyByPos(bullet.mPos, GetEnemyCampType(caster.mCampType));
        if (nearest) bullet.AimAt(*nearest, record.mIsStartPosByAimTarget ? std::optional(offset) : std::nullopt);
    }
    // Reads the direction after the aiming, so the shift follows the way the bullet now points.
    offset += Vec2::FromAngle(bullet.mMoveDir) * skill.mShiftDisByDir;

    // The first matching flag wins: caster, then the bag's position, whose presence `FireVolley`
    // has checked under the same flags. With none set, the offset itself is the field position. A
    // bullet meant for an enemy but without one stays where it is.
    if (skill.mIsStartWithCreater) {
        bullet.SetPosWithOutZ(caster.mPos.XY() + offset);
    } else if (skill.mIsSetPosByCreater) {
        bullet.SetPosWithOutZ(GetParameter(Param::TargetPos).XY() + offset);
    } else if (!skill.mIsBulletPosWithEnemy) {
        bullet.SetPosWithOutZ(offset);
    } else if (bullet.mTargetEnemy) {
        bullet.SetPosWithOutZ(bullet.mTargetEnemy->mPos.XY() + offset);
    }
}

}  // namespace keld
