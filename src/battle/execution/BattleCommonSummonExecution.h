#pragma once

#include <bitset>

#include "battle/bullet/SpawnOffset.h"
#include "battle/execution/UnitSkillExecution.h"
#include "combat/SkillDataObject.h"

namespace keld {

/// One summoned unit.
struct CommonSummonConfig : SpawnOffset {
    float mDelayTime = 0;
    Template mSummonObj;
    std::vector<std::string> mSkillIDs;
    /// It leaves when the level ends.
    bool mIsRoundEndClear = true;

    void Describe(Fields& fields);
};

/// The record of a skill that summons units. It has no recovery, and `mNeedTime` must cover every delay.
class SkillConfig_CommonSummon : public SkillConfigBase, public SkillTiming {
public:
    static constexpr size_t kMostSummons = 10;

    void Describe(Fields& fields) override;

    float mSummonDelayTime = 0;
    std::string mActionName;
    /// Summons around "TargetPos" instead of the caster.
    bool mIsSetPosByCreater = false;
    std::vector<CommonSummonConfig> mSummons;
};

/// Summons each unit of the record when its delay has passed. The bag's "SkillIDs" replace the units' own skills.
class BattleCommonSummonExecution : public UnitSkillOf<SkillConfig_CommonSummon> {
public:
    void Init() override;
    void StartExecution() override;

private:
    void Execute(BattleUnitObjectData& caster, float dt) override;
    void OnActiveTimeOver() override { FinishExecution(); }
    void Summon(BattleUnitObjectData& caster, const CommonSummonConfig& entry) const;

    std::bitset<SkillConfig_CommonSummon::kMostSummons> mIsAlreadySummonList;
};

}  // namespace keld
