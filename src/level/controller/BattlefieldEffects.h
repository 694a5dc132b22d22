#pragma once

#include "battle/object/BattleTypes.h"

namespace keld {

enum class BattlefieldEffectType { UnitEffect = 1, BattlefieldExecution };

/// An effect on the whole field.
struct BattlefieldEffectData {
    std::string mBattlefieldEffectId;
    BattleObjectCampType mCampType{};
    BattlefieldEffectType mBattlefieldEffectType{};
    /// For an execution: the skill, and the id of the unit that owns it.
    std::string mSkill, mUnit;
};

/// The effects that lie on a level's whole field. Those of the execution type run a skill that no unit on the field
/// owns; the others are only listed.
class BattlefieldEffects {
public:
    void AddBattlefieldEffectById(std::string id);
    void AddBattlefieldEffect(const BattlefieldEffectData& effect);
    void AddBattlefieldExecution(const ExecutionPtr& execution);
    void UpdateBattlefieldExecutionList(float time);

    const std::vector<BattlefieldEffectData>& BattlefieldEffectDataList() const { return mBattlefieldEffectDataList; }

private:
    /// An owner that is not among the level's objects.
    BattleUnitObjectData& GetBattlefieldUnit(const BattlefieldEffectData& effect);

    std::vector<BattlefieldEffectData> mBattlefieldEffectDataList;
    std::vector<ExecutionPtr> mBattlefieldExecutionList;
    /// Executions do not keep their caster alive.
    UnitList mOwners;
};

}  // namespace keld
