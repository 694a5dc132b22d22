/*
 * Keeps the unit's list of skills and turns a skill into a running execution. The base attack, the
 * ace skill and the special skill are extra pointers to entries of that list. The start methods go
 * through Use, which begins the cooldown and lets Cast build an execution around the parameter
 * bag, and then hand the result to the unit's actions. When no execution comes about, the finish
 * callback in the bag is run at once, so that a caller waiting for it can go on. UpdateAlwaysSkill
 * takes a shorter way and calls Cast itself for skills that need no order.
 */
#include "battle/execution/BattleExecution.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "combat/SkillDataObject.h"
#include "engine/core/Logging.h"

namespace keld {

// The new skill is not in the list yet; that is left to the caller.
SkillPtr BattleUnitObjectData::CreateBattleSkillData(const std::string& skillId, int level) {
    const auto skill = std::make_shared<BattleSkillData>();
    skill->Init(skillId, Self());
    skill->mLevel = level;
    return skill;
}

// Whether a skill is unique is known only once it has been created. If the unit already has it,
// the returned skill is a separate object that never joined the list.
SkillPtr BattleUnitObjectData::AddSkillById(const std::string& skillId, int level) {
    const SkillPtr skill = CreateBattleSkillData(skillId, level);
    if (!skill->mIsUnique || !IsHaveSkillById(skillId)) mBattleSkillDataList.push_back(skill);
    PresetSpecialSkill();
    return skill;
}

// Refuses a second copy whatever the skill's own unique flag says, and tells the caller so with
// null.
SkillPtr BattleUnitObjectData::AddUniqueSkillById(const std::string& skillId) {
    return IsHaveSkillById(skillId) ? nullptr : AddSkillById(skillId);
}

// Does not look anything up: each call creates a skill and appends it, even if the list has one
// with the same id. GetSkillDataById is the one that searches.
SkillPtr BattleUnitObjectData::GetBattleSkillByID(const std::string& skillId) {
    return mBattleSkillDataList.emplace_back(CreateBattleSkillData(skillId));
}

void BattleUnitObjectData::AddBaseAttackSkillById(const std::string& skillId) {
    if (skillId.empty()) return;
    mBaseAttackSkill = GetBattleSkillByID(skillId);
    mBaseAttackSkill->mIsBaseAttack = true;
    mBaseAttackSkill->ChangeCheckRangeByAttackRange(Stat(AttributeType::AttackRange));
}

void BattleUnitObjectData::ChangeBaseAttackSkillById(const std::string& skillId) {
    // Must come before the new skill is added, since that one carries the same flag and would be
    // erased with the old.
    std::erase_if(mBattleSkillDataList, [](const SkillPtr& skill) { return skill->mIsBaseAttack; });
    AddBaseAttackSkillById(skillId);
}

// The list and mAceSkill share one object, so the list's frame updates reach the ace skill too.
void BattleUnitObjectData::AddSuperSkillById(const std::string& skillId) { mAceSkill = GetBattleSkillByID(skillId); }

// Has to run after the list changes. If several skills are of the active kind, the one added last
// wins; if none is left, the pointer ends up empty.
void BattleUnitObjectData::PresetSpecialSkill() {
    mSpecialSkill.reset();
    for (const SkillPtr& skill : mBattleSkillDataList) {
        if (skill->mTriggerType == EventTriggerBaseType::ActiveUseSkill) mSpecialSkill = skill;
    }
}

// Searches from the back, so of several skills with the same id the newest is found. Gives null if
// there is none.
SkillPtr BattleUnitObjectData::GetSkillDataById(std::string_view skillId) const {
    for (size_t i = mBattleSkillDataList.size(); i-- > 0;) {
        if (mBattleSkillDataList[i]->mSkillId == skillId) return mBattleSkillDataList[i];
    }
    return nullptr;
}

// The index must lie within the list. A skill may have a unit tied to it, with -1 for none, and
// its key has to be read before the entry is erased.
void BattleUnitObjectData::DropSkill(size_t index) {
    const int relatedUnit = mBattleSkillDataList[index]->mRelationUnitKey;
    if (BattleController* controller = ActiveController(); controller && relatedUnit != -1)
        controller->DestroyUnitByKey(relatedUnit);
    mBattleSkillDataList.erase(mBattleSkillDataList.begin() + static_cast<ptrdiff_t>(index));
}

void BattleUnitObjectData::RemoveAllSkill() {
    while (!mBattleSkillDataList.empty()) DropSkill(mBattleSkillDataList.size() - 1);
}

// Id and level must both match, and only the newest match goes. With levels 1, 2 and 1 in the
// list, removing level 1 takes the third entry and keeps the first.
void BattleUnitObjectData::RemoveSkillById(const std::string& skillId, int level) {
    for (size_t i = mBattleSkillDataList.size(); i-- > 0;) {
        if (mBattleSkillDataList[i]->mSkillId != skillId || mBattleSkillDataList[i]->mLevel != level) continue;
        DropSkill(i);
        PresetSpecialSkill();
        return;
    }
}

// Hands the ids out in the order they were queued, each once, and an empty string when none is
// left.
std::string BattleUnitObjectData::GetSkillPropID() {
    if (mSkillPropIDs.empty()) return {};
    std::string oldest = std::move(mSkillPropIDs.front());
    mSkillPropIDs.pop_front();
    return oldest;
}

ExecutionPtr BattleUnitObjectData::Cast(BattleSkillData& skill, std::shared_ptr<Bag> parameters) {
    // The empty bag holds no callback, so on failure the finish callback runs once, from the real
    // parameters below.
    const ExecutionPtr execution = Cast(skill, Bag());
    if (!execution) {
        InvokeIn(*parameters, Param::FinishedCallBack);
        return nullptr;
    }
    // The execution takes the caller's own bag, not a copy, so later changes by either side are
    // seen by both. The pointer must not be null.
    execution->parameters = std::move(parameters);
    return execution;
}

ExecutionPtr BattleUnitObjectData::Cast(BattleSkillData& skill, Bag parameters) {
    const ExecutionPtr execution = skill.CreateExecution();
    if (!execution) {
        InvokeIn(parameters, Param::FinishedCallBack);
        return nullptr;
    }
    execution->mCreater = Self();
    // Into the bag that a new execution comes with, which nothing else holds yet.
    *execution->parameters = std::move(parameters);
    return execution;
}

ExecutionPtr BattleUnitObjectData::Use(const SkillPtr& skill, Bag parameters) {
    if (!skill) {
        LogWarn("The unit \"{}\" lacks the skill that it was told to use", mUnitId);
        InvokeIn(parameters, Param::FinishedCallBack);
        return nullptr;
    }
    // The cooldown begins even if no execution can be created afterwards.
    skill->CoolDown();
    return Cast(*skill, std::move(parameters));
}

void BattleUnitObjectData::CountSkillUse(const std::string& name) const {
    if (BattleController* controller = ActiveController())
        controller->AddDpsParameter(name, 1, mCampType, StatisticKind::Use);
}

void BattleUnitObjectData::StartAttack(const SkillPtr& skill, Bag parameters) {
    // Listeners hear of the attack before it is known whether the skill can be carried out; the
    // use is counted only if it was.
    mEventComponent.TriggerEvent(EventTriggerBaseType::Attack);
    if (ExecutionPtr action = Use(skill, std::move(parameters))) {
        StartNewAction(std::move(action));
        CountSkillUse(skill->StatisticsName());
    }
}

void BattleUnitObjectData::StartAttack(const SkillPtr& skill, bool /*isNeedClear*/, Bag parameters) {
    mEventComponent.TriggerEvent(EventTriggerBaseType::Attack);
    if (ExecutionPtr action = Use(skill, std::move(parameters))) {
        // Joins the actions already running, where the other overload ends the current one and
        // takes its place.
        StartNewCurActionList(std::move(action));
        CountSkillUse(skill->StatisticsName());
    }
}

void BattleUnitObjectData::StartBaseAttack(Bag parameters) {
    mEventComponent.TriggerEvent(EventTriggerBaseType::Attack);
    // Use copes with a unit that has no base attack, so the pointer is followed only after an
    // execution exists.
    if (ExecutionPtr action = Use(mBaseAttackSkill, std::move(parameters))) {
        StartNewAction(std::move(action));
        CountSkillUse(mBaseAttackSkill->mSkillData->Id);
    }
}

// Unlike the attacks, this raises no Attack event and counts no use.
void BattleUnitObjectData::StartSkillById(const std::string& skillId, Bag parameters) {
    if (ExecutionPtr action = Use(GetSkillDataById(skillId), std::move(parameters))) StartNewAction(std::move(action));
}

void BattleUnitObjectData::StartSuperSkill(const Bag& parameters) {
    const BattleController* controller = ActiveController();
    if ((controller && controller->mIsGameOver) || !CanSuperskill()) return;
    SetMoveStatus(false);
    ChangeDirectionByAngle(0);
    // Only the direction and the target position are passed on. Anything else in the caller's bag,
    // such as a finish callback, does not reach the skill.
    Bag aim{Param::MoveDir(Param::MoveDir.Get(parameters)), Param::TargetPos(Param::TargetPos.Get(parameters))};
    if (ExecutionPtr action = Use(mAceSkill, std::move(aim))) {
        StartNewAction(std::move(action));
        CountSkillUse(mAceSkill->mSkillData->Id);
    }
}

void BattleUnitObjectData::UpdateAlwaysSkill() {
    // The AI rests between fights, and leaves the last enemy that fell locked.
    if (mIsDead || mIsHide || !mCurLockOnTarget || !mCurLockOnTarget->mIsActive) return;
    // Starting an execution runs skill code that may add skills. An index checked against the
    // current size survives a list that grows, while an iterator would not.
    for (size_t i = 0; i < mBattleSkillDataList.size(); ++i) {
        BattleSkillData& skill = *mBattleSkillDataList[i];
        if (skill.mTriggerType != EventTriggerBaseType::Always || !skill.CanUse()) continue;
        Bag aim{Param::MoveDir(Heading(mPos, mCurLockOnTarget->mPos)), Param::TargetEnemy(mCurLockOnTarget)};
        if (const ExecutionPtr execution = Cast(skill, std::make_shared<Bag>(std::move(aim))))
            AddBattleExecution(execution);
        // Cast does not touch the cooldown, so it is started here, also after a failed cast, which
        // keeps the skill from being tried again at once.
        skill.CoolDown();
    }
}

}  // namespace keld
