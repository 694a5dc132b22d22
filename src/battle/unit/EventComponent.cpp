/*
 * Offers an event raised on a unit to its skills and then to the unit itself. A listed skill must
 * pass the checks on trigger type, cooldown, source, key and count before its chance is rolled and
 * it is cast, at once or through delayed repeats. One bag travels the whole way: the checks read
 * it, the cast adds direction and target, and the execution goes on sharing it.
 */
#include "battle/unit/EventComponent.h"

#include "battle/execution/BattleExecution.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/object/SpareBag.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/SkillTables.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

constexpr float kRepeatSpacing = 0.2f;

/// Names the empty bag of an event raised without parameters, lent to the next one: each hit in a crowd raises a few.
struct EventWithoutParameters {};

bool IsInGroup(const BattleSkillData& skill, const std::string& groupId) {
    return skill.Row() && skill.Row()->GroupID == groupId;
}

/// A skill answers the normal attack and the skill that heads its group, but never its own hits.
bool AnswersSource(const BattleSkillData& skill, const Bag& bag) {
    // A poison named in the bag narrows the choice to its group, and the source test below still
    // applies.
    const std::string* poison = TextIn(bag, Param::BufferSkillID);
    if (poison && !IsInGroup(skill, *poison)) return false;
    const std::string* source = TextIn(bag, Param::SkillID);
    if (!source) return true;
    const std::string& sourceId = *source;
    return sourceId == kNormalAttackSkillId || (sourceId != skill.mSkillId && IsInGroup(skill, sourceId));
}

bool RollChance(const BattleSkillData& skill) {
    if (!skill.mIsEffectByOtherTriggerProbability) return RollTriggerChance(skill.mTriggerProbability);
    const float bonus = GameFunction::GetSkillEffectValue(skill.mSkillId, AttributeType::PassiveTriggerProbabilityPct);
    return RollFraction(bonus, skill.mTriggerProbability);
}

}  // namespace

void EventComponent::TriggerEvent(EventTriggerBaseType event, const TriggerData& data) {
    CheckTriggerSkillList(event, data);
    mOwner.CheckTrigger(event, data);
}

void EventComponent::TriggerEvent(EventTriggerBaseType event) {
    TriggerData data(SpareSharedBag<EventWithoutParameters>::Take());
    TriggerEvent(event, data);
    // Kept only while no skill has written to it, so that the next event gets it as new.
    if (data.mParameters->Size() == 0) SpareSharedBag<EventWithoutParameters>::GiveBack(std::move(data.mParameters));
}

void EventComponent::CheckTriggerSkillList(EventTriggerBaseType event, const TriggerData& data) {
    const Bag& bag = *data.mParameters;
    // The size is read anew and the pointer copied, so a skill that changes the list while it
    // fires does not break the loop.
    for (size_t i = 0; i < mOwner.mBattleSkillDataList.size(); ++i) {
        const SkillPtr skill = mOwner.mBattleSkillDataList[i];
        if (skill->mTriggerType != event || !skill->CanUse() || !AnswersSource(*skill, bag)) continue;
        if (event == EventTriggerBaseType::Key && Param::Key.Get(bag) != skill->mTriggerKey) continue;
        // Asking also counts the event, so this stays the last check: events during the cooldown
        // or from a wrong source do not count.
        if (skill->mIsNeedCount && !skill->IsFinishNeedCount(1)) continue;
        if (skill->mIsTriggerCountEffectByOther) {
            TriggerRepeatedly(skill, data);
        } else {
            TriggerSkill(skill, data);
        }
    }
}

void EventComponent::TriggerRepeatedly(const SkillPtr& skill, const TriggerData& data) {
    BattleStage* scene = ActiveScene();
    if (!scene) return;
    const int extra = ActiveController()->GetSkillExtraTriggerCount();
    // Holds the owner and the bag until the last repeat. With 2 extra triggers it fires at 0, 0.2
    // and 0.4 seconds, each time with a roll of its own. The cooldown is not checked again, or the
    // first use would block the rest.
    const auto fire = [owner = mOwner.Self(), skill, data] { owner->mEventComponent.TriggerSkill(skill, data); };
    for (int i = 0; i <= extra; ++i) scene->DelayActionInBattle(fire, static_cast<float>(i) * kRepeatSpacing);
}

void EventComponent::TriggerSkill(const SkillPtr& skill, const TriggerData& data) {
    // A failed roll or an empty cast leaves the cooldown untouched, so the next event can try
    // again.
    if (!RollChance(*skill)) return;
    if (const UnitPtr& target = mOwner.mCurLockOnTarget) {
        Param::MoveDir.AddTo(*data.mParameters, Heading(mOwner.mPos, target->mPos));
        Param::TargetEnemy.AddTo(*data.mParameters, target);
    }
    const ExecutionPtr execution = mOwner.Cast(*skill, data.mParameters);
    if (!execution) return;
    mOwner.AddBattleExecution(execution);
    mOwner.CountSkillUse(skill->StatisticsName());
    skill->CoolDown();
}

}  // namespace keld
