#pragma once

#include "battle/execution/BattleExecution.h"
#include "battle/execution/PhasedExecution.h"

namespace keld {

/// What the executions of all unit skills share: the phases, the caster, its animation, effect and line.
class UnitSkillExecution : public PhasedExecution<BattleUnitExecution> {
public:
    void FinishExecution() override;

protected:
    /// One update of the active phase.
    virtual void Execute(BattleUnitObjectData& caster, float dt) = 0;

    // Each of these acts once, when its time has come.

    void UpdateTrigger(const BattleUnitObjectData& caster, const std::string& trigger) const;
    void UpdateSelfEffect(const BattleUnitObjectData& caster, const SkillSelfEffect& effect);
    void UpdateTalk(const BattleUnitObjectData& caster, const SkillTalk& talk);

    static void SendTrigger(const BattleUnitObjectData& caster, const std::string& trigger);
    /// Turns the caster and moves it for one update.
    static void Dash(BattleUnitObjectData& caster, float angle, float distance);

private:
    void ExecuteUpdate(float dt) final;

    bool mIsAlreadySelfEffect = false;
    bool mIsAlreadyTalk = false;
};

/// The execution of skills whose record is a `ConfigClass`, as the registry sees to.
template <class ConfigClass>
class UnitSkillOf : public UnitSkillExecution {
protected:
    const ConfigClass& Config() const { return static_cast<const ConfigClass&>(*mSkillConfig); }
    const SkillTiming& Timing() const override { return Config(); }
};

}  // namespace keld
