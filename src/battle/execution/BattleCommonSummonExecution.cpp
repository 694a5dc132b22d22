/*
 * Summons the units listed in a skill's record, each at its own time and once at most. Execute()
 * compares the skill timer with every entry's due time, and Summon() works out the place and hands
 * the request to the controller. The flags in mIsAlreadySummonList are fixed in number, which also
 * limits how many entries can be summoned.
 */
#include "battle/execution/BattleCommonSummonExecution.h"

#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/core/Logging.h"

namespace keld {

REGISTER_CLASS(SkillConfig_CommonSummon);

void CommonSummonConfig::Describe(Fields& fields) {
    DescribeOffset(fields);
    FIELD(mDelayTime);
    FIELD(mSummonObj);
    FIELD(mSkillIDs);
    FIELD(mIsRoundEndClear);
}

void SkillConfig_CommonSummon::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    DescribeTiming(fields);
    FIELD(mSummonDelayTime);
    FIELD(mActionName);
    FIELD(mIsSetPosByCreater);
    FIELD(mSummons);
}

void BattleCommonSummonExecution::Init() {
    if (Config().mSummons.size() > mIsAlreadySummonList.size()) {
        LogWarn("\"{}\" summons only its first {} units", Config().Name, mIsAlreadySummonList.size());
    }
}

void BattleCommonSummonExecution::StartExecution() {
    UnitSkillOf::StartExecution();
    LogDebug("BattleSkillExecution StartExecution");
}

void BattleCommonSummonExecution::Execute(BattleUnitObjectData& caster, float /*dt*/) {
    const SkillConfig_CommonSummon& skill = Config();
    UpdateTrigger(caster, skill.mActionName);
    for (size_t i = 0; i < std::min(skill.mSummons.size(), mIsAlreadySummonList.size()); ++i) {
        // The two delays add up: 1 s for the skill and 0.5 s for the entry make it due at 1.5 s.
        // Entries do not wait for one another, so several may appear in one update.
        if (mIsAlreadySummonList[i] || mSkillTimer < skill.mSummonDelayTime + skill.mSummons[i].mDelayTime) continue;
        // Marked before the attempt, so an entry that finds no position or controller is dropped
        // rather than tried, and logged, on every update.
        mIsAlreadySummonList.set(i);
        Summon(caster, skill.mSummons[i]);
    }
}

void BattleCommonSummonExecution::Summon(BattleUnitObjectData& caster, const CommonSummonConfig& entry) const {
    // A missing target position gives no centre; the caster's own place is not used instead.
    const std::optional<Vec3> centre =
        Config().mIsSetPosByCreater ? FindParameter(Param::TargetPos) : std::optional(caster.mPos);
    if (!centre) return LogWarn("\"{}\" was given no \"{}\"", Config().Name, Param::TargetPos.Name());
    BattleController* controller = ActiveController();
    if (!controller) return;
    controller->CreateSummonUnitByConfig({Param::ChapterValueScale(1.0f), Param::SummonObj(entry.mSummonObj),
                                          Param::SummonSkillIDs(GetParameter(Param::SkillIDs, entry.mSkillIDs)),
                                          Param::OwnerSkillID(Config().Name),
                                          Param::Position(centre->XY() + entry.DrawOffset()),
                                          Param::Creater(caster.Self()), Param::IsSummon(entry.mIsRoundEndClear)});
}

}  // namespace keld
