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
        if (mIsAlreadySummonList[i] || mSkillTimer < skill.mSummonDelayTime + skill.mSummons[i].mDelayTime) continue;
        mIsAlreadySummonList.set(i);
        Summon(caster, skill.mSummons[i]);
    }
}

void BattleCommonSummonExecution::Summon(BattleUnitObjectData& caster, const CommonSummonConfig& entry) const {
    const Value centre = Config().mIsSetPosByCreater ? GetParameter("TargetPos") : Value(caster.mPos);
    if (centre.IsAbsent()) return LogWarn("\"{}\" was given no \"TargetPos\"", Config().Name);
    BattleController* controller = ActiveController();
    if (!controller) return;
    const Value givenSkills = GetParameter("SkillIDs");
    controller->CreateSummonUnitByConfig({{"ChapterValueScale", 1.0f},
                                          {"summonObj", entry.mSummonObj},
                                          {"skillIDs", givenSkills.IsAbsent() ? Value(entry.mSkillIDs) : givenSkills},
                                          {"ownerSkillID", Config().Name},
                                          {"Position", centre.ToVec2() + entry.DrawOffset()},
                                          {"Creater", caster.Self()},
                                          {"IsSummon", entry.mIsRoundEndClear}});
}

}  // namespace keld
