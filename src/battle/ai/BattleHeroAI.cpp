/*
 * Drives the hero's attacks as a small state machine, stepped once per update. While the fight is
 * settled, an update first advances a running volley; then, unless an action is executing, it
 * locks on to the nearest enemy and either casts the queued prop or runs the clock towards the
 * next volley. `UpdateVolleyClock` fixes the shot count and the targets, `NoNormalAttack` works
 * through them and `EndVolley` restarts the clock. A cast prop holds the volley back until its
 * callback arrives.
 */
#include "battle/ai/BattleHeroAI.h"

#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "battle/view/BattleUnitConfig.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "model/record/UserModel.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

const std::string& HeroId() { return UserModel::Instance().mOnWarHeroID; }

float ShotSpacing() {
    const auto* hero = StaticDataInterface::Hero().GetHeroData(HeroId());
    return hero ? hero->AttackInterval : 0;
}

}  // namespace

void BattleHeroAI::BattleUpdate(float dt) {
    if (!IsFightSettled()) return;
    // This stands before the check for an executing action, so a volley goes on during one; only
    // an unfinished prop skill holds it.
    if (mIsExcuteNormal && mIsFinishedSkill) NoNormalAttack(dt);
    if (mOwner.IsHaveExecuteAction()) return;

    mOwner.mCurLockOnTarget = NearestEnemyAlongX();
    if (!mOwner.mCurLockOnTarget) return;
    if (const auto* prop = StaticDataInterface::BrickProp().GetBrickPropData(mOwner.GetSkillPropID())) {
        CastProp(*prop);
    } else {
        UpdateVolleyClock(dt);
    }
}

void BattleHeroAI::CastProp(const Static_BrickProp_t& prop) {
    if (prop.Parameter.empty()) return;
    if (BattleUnitConfig* config = mOwner.Config()) config->PlayStartSkillAnim(prop.Id);
    const SkillPtr skill = mOwner.CreateBattleSkillData(prop.Parameter);
    // Cleared before `StartAttack`, so that a skill which finishes within that call does not have
    // its `true` overwritten.
    mIsFinishedSkill = false;
    ActiveController()->RemoveSkillProp(prop.Id, 1);

    // The weak pointer turns a callback that comes after the owner's end of life into nothing.
    // Using `this` behind that check relies on the owner keeping this AI as long as it lives.
    const std::function<void()> finished = [this, owner = mOwner.weak_from_this()] {
        if (!owner.expired()) FinishedCallBack();
    };
    Bag bag = AttackBag();
    Param::MoveTargetPos.Put(bag, mOwner.mCurLockOnTarget->BodyPos());
    Param::FinishedCallBack.Put(bag, finished);
    mOwner.StartAttack(skill, std::move(bag));
}

void BattleHeroAI::FinishedCallBack() {
    // The clock resumes from a configured value instead of 0: with a volley interval of 3 and a
    // value of 2, the next volley is one second away.
    mIntervalTime = StaticDataInterface::Configs().GetFloatDataById("OnceAttackInterval");
    mIsFinishedSkill = true;
    mIsExcuteNormal = false;
}

void BattleHeroAI::UpdateVolleyClock(float dt) {
    mIntervalTime += dt;
    if (mIsExcuteNormal || mIntervalTime < GameFunction::GetOnceAttackInterval(HeroId())) return;
    const int shots =
        GameFunction::GetOnceAttackCount(HeroId()) + TruncToInt(mOwner.Stat(AttributeType::OnceThrowCount));
    // The bricks in stock cap the volley: 3 shots from the hero, 2 from the bonus and 4 bricks
    // make 4.
    mOnceBulletCount = std::min(shots, ActiveController()->GetAllBrickCount());
    mIntervalTime = 0;
    mIntervalOnceTime = kDue;
    mIsExcuteNormal = true;
    mExcuteIndex = 0;
    const UnitList targets = GetWillLockOnTargets(kAnyRange);
    // Held weakly, so the volley keeps no enemy alive; one that has gone is noticed when its turn
    // comes.
    mLockEnemyUnitObjectData.assign(targets.begin(), targets.end());
}

void BattleHeroAI::NoNormalAttack(float dt) {
    mIntervalOnceTime += dt;
    if (mIntervalOnceTime < ShotSpacing()) return;
    mIntervalOnceTime = 0;
    if (mExcuteIndex >= std::ssize(mLockEnemyUnitObjectData)) return EndVolley();

    const UnitPtr target = mLockEnemyUnitObjectData[mExcuteIndex].lock();
    if (const ViewPtr view = target ? target->View() : nullptr; !view || !view->mObj) {
        // A lost target uses up its place and a full spacing, as the timer has already been reset.
        // With 3 shots planned and the second target gone, only the first and third are fired.
        ++mExcuteIndex;
        return;
    }
    const auto* brick = StaticDataInterface::BrickProp().GetBrickPropData(BattleController::GetFirstBrickID());
    if (!brick) return;
    Shoot(target, brick->Parameter);
    if (++mExcuteIndex >= mOnceBulletCount) EndVolley();
}

void BattleHeroAI::Shoot(const UnitPtr& target, const std::string& skillId) {
    const SkillPtr skill = mOwner.CreateBattleSkillData(skillId);
    skill->mIsBaseAttack = true;
    if (!mOwner.IsTargetInAttackRange(*skill, target->mBattleBodyComponent)) return;
    mOwner.mCurLockOnTarget = target;
    mOwner.StartAttack(skill, mExcuteIndex == 0, AttackBag());
}

void BattleHeroAI::EndVolley() {
    mIntervalTime = 0;
    mIsExcuteNormal = false;
}

UnitList BattleHeroAI::GetWillLockOnTargets(float range) const {
    UnitList targets = Enemies(range);
    std::ranges::stable_sort(targets, {}, [this](const UnitPtr& enemy) { return GetDis(*enemy); });
    return targets;
}

}  // namespace keld
