/*
 * Makes what a bullet leaves behind: follow-up bullets, skills cast by the hero, and contagion
 * copies of itself. Each path first passes a chance check; a new bullet then comes from
 * BattleBulletObjectUnit::Create, gets its side, creator and place, is aimed if its path and entry
 * ask for it, and only then joins the scene. mIsHaveAttackEnemy is one flag for first-hit bullets
 * and first-hit skills alike, so whichever claims it first uses it up.
 */
#include "app/util/RandomHelper.h"
#include "battle/bullet/BattleBulletObjectUnit.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleEffectObject.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

/// Follow-ups keep the skill's id and its additional effects, and none of its other settings.
CommonSkillPtr FollowUpSkill(const std::string& skillId, const SkillConfig_Common& parent) {
    const auto skill = std::make_shared<SkillConfig_Common>();
    skill->Name = skillId;
    skill->mDefaultBoomScale = skill->mDefaultBulletScale = SkillConfig_Common::kOwnScale;
    skill->mIsHaveAdditionalEffect = parent.mIsHaveAdditionalEffect;
    skill->mIsEffectAllBullet = parent.mIsHaveAdditionalEffect && parent.mIsEffectAllBullet;
    if (skill->mIsEffectAllBullet) skill->mAdditionalEffectList = parent.mAdditionalEffectList;
    return skill;
}

// A draw of 0 passes even for a fraction of 0, which ContagionSelf relies on for its guaranteed
// spreads.
bool Reaches(float fraction, int draw) { return fraction * kFullChance >= static_cast<float>(draw); }

std::optional<Vec2> StartOnTarget(const CommonBulletConfig& record, Vec2 offset) {
    return record.mIsStartPosByAimTarget ? std::optional(offset) : std::nullopt;
}

}  // namespace

void BattleBulletObjectData::ReleaseFollowUps(TriggerBulletsType when) {
    if (HasFollowUps(when)) CreateTriggerBullets();
}

void BattleBulletObjectData::ReleaseFirstHitFollowUps() {
    if (HasFollowUps(TriggerBulletsType::FirstAttackEnemy) && !std::exchange(mIsHaveAttackEnemy, true))
        CreateTriggerBullets();
}

bool BattleBulletObjectData::RollFollowUp(bool bySkill, float chance) const {
    // A chance of 0 counts as certain here, just like 1, while 0.25 is rolled. With bySkill the
    // chance passed in is ignored in favour of the skill's value, and a 0 there gets no such
    // exception.
    if (!bySkill) return chance == 0 || chance == 1 || RollFraction(chance);
    if (!RollFraction(SkillValue(AttributeType::TriggerBulletsProbabilityBase))) return false;
    LogDebug("<color=green>特殊子弹触发概率成功</color>");
    return true;
}

std::shared_ptr<BattleBulletObjectUnit> BattleBulletObjectData::CreateFollowUp(const CommonBulletConfig& entry) {
    const auto hurt = std::make_shared<BattleHurtData>();
    // A hurt of its own, so that scaling it leaves the parent's damage as it was. The result is
    // rounded up: 15 at a rate of 0.5 gives 7.5, hence 8.
    hurt->Clone(*mBattleHurtData);
    hurt->mDamage = std::ceil(hurt->mDamage * entry.mAdditionalDamageRate);
    // Create writes the skill's defaults into the record it is given, so it gets a clone and the
    // parent's entry stays unchanged.
    const auto view =
        BattleBulletObjectUnit::Create(hurt, entry.Clone(), FollowUpSkill(mBelongSkill, *mSkillConfig_Common), 0);
    if (!view) return nullptr;
    view->Bullet().mCampType = mCampType;
    view->Bullet().mCreater = shared_from_this();
    return view;
}

void BattleBulletObjectData::CreateTriggerBullets() {
    if (!RollFollowUp(Record().mIsOtherTriggerBulletsProbability, Record().mTriggerBulletsProbability)) return;
    for (const BulletConfigPtr& entry : Record().mBullets) {
        PlaySkillSound(entry->mCreateBulletSound);
        const auto view = CreateFollowUp(*entry);
        if (!view) continue;
        BattleBulletObjectData& child = view->Bullet();
        const Vec2 offset = entry->DrawOffset();
        // Placed before aiming, since both the search for the nearest enemy and the heading start
        // from the child's position.
        child.SetPosWithOutZ((entry->mIsSpecialDealStartPos && mCreater ? mCreater->mPos : mPos).XY() + offset);
        LogDebug("<color=green>{0}</color>", child.mBattleHurtData->mDamage);
        if (entry->mIsAutoAimTarget) {
            const UnitPtr nearest =
                ActiveController()->GetOneNearestEnemyByPos(child.mPos, BattleObjectCampType::ENEMY);
            if (nearest) child.AimAt(*nearest, StartOnTarget(*entry, offset));
        }
        // Needs the creator set by CreateFollowUp, and replaces the heading that AimAt gave.
        if (entry->mIsChainMode) child.StretchToCreater(entry->mChainModeValue, child.Record().mChainOffsetX);
        ActiveScene()->AddBattleUnit(view);
    }
}

// Rolls afresh for each unit hit, and puts the bullets at that unit with the entry's fixed offset,
// unaimed.
void BattleBulletObjectData::CreateSpecialTriggerBullets(Vec2 pos) {
    if (!RollFollowUp(Record().mIsOtherTriggerBulletsProbability, Record().mTriggerBulletsProbability)) return;
    for (const BulletConfigPtr& entry : Record().mBullets) {
        const auto view = CreateFollowUp(*entry);
        if (!view) continue;
        view->Bullet().SetPosWithOutZ(pos + Vec2(entry->mOffsetX, entry->mOffsetY));
        ActiveScene()->AddBattleUnit(view);
    }
}

void BattleBulletObjectData::CreateTriggerSkills(Vec2 unitPos) {
    const CommonBulletConfig& record = Record();
    // Rolled before the first-hit flag is claimed, so a failed roll leaves the chance to a later
    // hit.
    if (!RollFollowUp(record.mCanChangeSkilProbabilityByOther, record.mTriggerOtherSkilProbability)) return;
    if (record.mTriggerSkillsType == TriggerBulletsType::Hit) return CreateSkillByFirstNear(mPos.XY());
    if (record.mTriggerSkillsType != TriggerBulletsType::FirstAttackEnemy || std::exchange(mIsHaveAttackEnemy, true))
        return;

    const auto start = [this, unitPos] {
        CreateSkillByFirstNear(Record().mTriggerSkillChoosePosType == TriggerSkillChoosePosType::SelfPos ? mPos.XY()
                                                                                                         : unitPos);
    };
    if (record.mTriggerAnimationName.empty()) {
        start();
    } else if (const ViewPtr view = View()) {
        view->PlayAnim(record.mTriggerAnimationName, false, start);
    }
}

// The hero casts it, whichever side the bullet is on.
void BattleBulletObjectData::CreateSkillByFirstNear(Vec2 pos) const {
    if (BattleUnitObjectData* hero = ActiveHero()) {
        hero->StartAttack(hero->CreateBattleSkillData(Record().mTriggerSkillModelID), false,
                          {Param::MoveDir(0), Param::TargetPos(pos)});
    }
}

UnitList BattleBulletObjectData::ContagionCandidates() const {
    const BattleController* controller = ActiveController();
    if (!controller) return {};
    return controller->GetCanAttackBattleEnemyListInRangeWithoutTarget(
        mPos, Record().mContagionRange, *mAlreadyAttackUnit, BattleObjectCampType::ENEMY);
}

void BattleBulletObjectData::ContagionSelf() {
    const CommonBulletConfig& record = Record();
    // mAlreadyContagionNum counts generations, not copies: each copy holds one more than its
    // parent. With a limit of 3, generations 0, 1 and 2 may spread and generation 3 may not.
    if (!mIsActive || !record.mIsContagionMode || static_cast<float>(mAlreadyContagionNum) >= GetCurContagionNum())
        return;
    const int draw = DrawChance();
    // Below the minimum a draw of 0 stands in, which passes at any probability from 0 up. With a
    // minimum of 2, generations 0 and 1 are sure to pass and generation 2 depends on its draw.
    if (!Reaches(record.mContagionProbability, mAlreadyContagionNum < record.mCanContagionMinNum ? 0 : draw)) return;

    const UnitList candidates = ContagionCandidates();
    const int tries = std::min(record.mContagionTargetNum, static_cast<int>(candidates.size()));
    const std::vector<BulletConfigPtr>& entries = mSkillConfig_Common->mBullets;
    for (int i = 0; i < tries; ++i) {
        if (!Reaches(record.mContagionDivisionProbability, DrawChance())) continue;
        // Without entries in the skill, the bullet's own record places the copy. Otherwise a
        // target gets one copy per entry: two targets and three entries give six.
        if (entries.empty()) CreateContagionCopy(record, candidates[i]);
        for (const BulletConfigPtr& entry : entries) CreateContagionCopy(*entry, candidates[i]);
    }
}

// The copy has this bullet's record; `entry` only places and aims it.
void BattleBulletObjectData::CreateContagionCopy(const CommonBulletConfig& entry, UnitPtr target) {
    const SkillConfig_Common& skill = *mSkillConfig_Common;
    const auto view = BattleBulletObjectUnit::Create(mBattleHurtData, mCommonBulletConfig, mSkillConfig_Common, 0);
    if (!view) return;
    BattleBulletObjectData& copy = view->Bullet();
    const Vec2 offset = Vec2(entry.mOffsetX, entry.mOffsetY) + skill.mDefaultBulletStartPos;
    // Three starts: the offset from this bullet, the bare offset as a position, or, with
    // mIsBulletPosWithEnemy alone, the place Create gave it, from which AimAt may move it.
    if (skill.mIsStartWithCreater) {
        copy.SetPosWithOutZ(mPos.XY() + offset);
    } else if (!skill.mIsBulletPosWithEnemy) {
        copy.SetPosWithOutZ(offset);
    }
    copy.mCampType = mCampType;
    copy.mCreater = shared_from_this();
    copy.mAlreadyContagionNum = mAlreadyContagionNum + 1;
    // The same list, not a copy of it, so a unit hit by one bullet of the chain drops out of the
    // others' searches too.
    copy.mAlreadyAttackUnit = mAlreadyAttackUnit;

    if (entry.mIsAutoAimTarget || entry.mIsContagionAutoAimTarget) {
        // Replaces the target handed in. Each copy draws for itself, so two of them may pick the
        // same unit.
        if (Record().mIsContagionRandomAimTarget) target = RandomHelper::RandomItem(ContagionCandidates());
        if (target) copy.AimAt(*target, StartOnTarget(entry, offset));
        if (target && entry.mIsChainMode) copy.StretchToCreater(entry.mChainModeValue, entry.mChainOffsetX);
    }
    ActiveScene()->AddBattleUnit(view);

    if (auto* effect = skill.mIsOtherRes
                           ? ShowEffect(skill.mOtherRes, copy.mPos, GetCommonScaleNum(skill.mOtherResScale))
                           : nullptr) {
        effect->mNeedDisappearTime = skill.mOtherResTime;
        effect->mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
    }
}

}  // namespace keld
