/*
 * Lists the field's effects and, for those of the execution type, casts a skill from an owner made
 * for that purpose. Executions that come of it are started, advanced by each update and dropped
 * once finished.
 */
#include "level/controller/BattlefieldEffects.h"

#include "battle/execution/BattleExecution.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/core/Logging.h"

namespace keld {

// The type stays 0, which is neither enumerator, so an effect added by id alone is listed but
// casts nothing.
void BattlefieldEffects::AddBattlefieldEffectById(std::string id) {
    BattlefieldEffectData effect;
    effect.mBattlefieldEffectId = std::move(id);
    AddBattlefieldEffect(effect);
}

void BattlefieldEffects::AddBattlefieldEffect(const BattlefieldEffectData& effect) {
    mBattlefieldEffectDataList.push_back(effect);
    if (effect.mBattlefieldEffectType != BattlefieldEffectType::BattlefieldExecution) return;
    LogInfo("cData.CampType ==== {}", static_cast<int>(effect.mCampType));
    BattleUnitObjectData& owner = GetBattlefieldUnit(effect);
    const SkillPtr skill = owner.CreateBattleSkillData(effect.mSkill);
    if (const ExecutionPtr execution = owner.Cast(*skill, std::make_shared<Bag>())) AddBattlefieldExecution(execution);
}

BattleUnitObjectData& BattlefieldEffects::GetBattlefieldUnit(const BattlefieldEffectData& effect) {
    // The reference is to the shared object, not to the list's slot, so it outlasts any regrowth
    // of the list.
    BattleUnitObjectData& owner = *mOwners.emplace_back(std::make_shared<BattleUnitObjectData>());
    owner.Init();
    owner.mUnitId = effect.mUnit;
    owner.mCampType = effect.mCampType;
    return owner;
}

void BattlefieldEffects::AddBattlefieldExecution(const ExecutionPtr& execution) {
    execution->StartExecution();
    mBattlefieldExecutionList.push_back(execution);
}

void BattlefieldEffects::UpdateBattlefieldExecutionList(float time) {
    UpdateExecutions(mBattlefieldExecutionList, time);
    DropFinishedExecutions(mBattlefieldExecutionList);
}

}  // namespace keld
