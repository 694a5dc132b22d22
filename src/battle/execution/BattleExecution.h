#pragma once

#include "battle/object/BattleKeys.h"
#include "battle/object/BattleTypes.h"
#include "combat/ConfigRegistry.h"
#include "engine/core/BlockPool.h"

namespace keld {

class CarConfigBase;
class SkillConfigBase;

/// One running use of a skill. Its owner, a unit or the scene, advances it every battle frame until it has finished.
class BattleExecution : public Execution, public std::enable_shared_from_this<BattleExecution> {
public:
    virtual void Init() {}
    /// Only for executions that an event fires; a unit's actions begin with their first update.
    virtual void StartExecution() {}
    virtual void BattleUpdate(float /*dt*/) {}
    /// Calls the bag's "finishedCallBack", marks the execution finished and calls `mFinishExecutionCallback`.
    virtual void FinishExecution();
    /// Ends it and tells nobody.
    virtual void BreakExecution() { mIsFinish = true; }

    bool IsFinish() const { return mIsFinish; }
    /// The entry of the bag, or nothing (or `fallback`) when the bag lacks it.
    template <class T>
    std::optional<T> FindParameter(const BagKey<T>& key) const {
        return key.Find(*parameters);
    }
    template <class T>
    T GetParameter(const BagKey<T>& key, T fallback = T()) const {
        return key.Get(*parameters, std::move(fallback));
    }
    Bag& GetParameter() const { return *parameters; }
    void SetParameter(Bag bag) { parameters = std::make_shared<Bag>(std::move(bag)); }

    bool mIsFinish = false;
    /// The caster; a car skill has none.
    std::weak_ptr<BattleUnitObjectData> mCreater;
    /// Never null. The skills that one event fires share theirs. From a pool, as a crowd makes one for each throw.
    std::shared_ptr<Bag> parameters = MakePooled<Bag>();
    std::function<void()> mFinishExecutionCallback;
};

/// Base of the executions that units run: what `BattleSkillData::CreateExecution` makes.
class BattleUnitExecution : public BattleExecution {
public:
    /// Keeps the record and the level, then calls `Init`. The caster and the parameters are set afterwards.
    void InitByConfig(std::shared_ptr<SkillConfigBase> config, int level);

    std::shared_ptr<SkillConfigBase> mSkillConfig;
    int mSkillLevel = 1;
    /// Keeps a one-off skill alive.
    SkillPtr mBattleSkillData;
};

/// Base of the executions that the scene runs for the car's skills and for special bricks.
class BattleCarExecution : public BattleExecution {
public:
    /// Keeps the record and the level, then calls `Init`. The parameters are set afterwards.
    void InitByConfig(std::shared_ptr<CarConfigBase> config, int level);

    std::shared_ptr<CarConfigBase> mCarConfig;
    int mSkillLevel = 1;
};

/// Advances the executions by index, so that those added meanwhile run too.
void UpdateExecutions(const std::vector<ExecutionPtr>& executions, float dt);
void DropFinishedExecutions(std::vector<ExecutionPtr>& executions);

}  // namespace keld
