#pragma once

#include <optional>

#include "battle/car/CarConfigs.h"
#include "battle/execution/BattleExecution.h"
#include "battle/execution/PhasedExecution.h"
#include "battle/level/WallInterfaces.h"

namespace keld {

/// A running use of the car skill or special brick with this model name, for the scene's list. Null, with an error in
/// the log, when its asset has nothing to run; the bag's callbacks have then been called, so that nobody waits.
///
/// The skill button gives "x", "moveTargetPos" and "finishedCallBack". A special brick gives "startPos", "obj" (its
/// node, as a `Ref<Node>`), "mastCallBack1" (it has gone off) and "mastCallBack2" (the blast is over).
ExecutionPtr CreateCarExecution(const std::string& model, Bag parameters);

/// What the skills that act on the wall and the car share. Their projectiles and delayed steps belong to the scene,
/// and keep the execution alive after it has finished.
class CarSkillExecution : public PhasedExecution<BattleCarExecution> {
protected:
    /// The first update of the active phase.
    virtual void Release() = 0;
    void ExecuteUpdate(float dt) override;

    /// Runs the step after that much battle time.
    void Schedule(float seconds, std::function<void()> step);
    /// The step, made to keep this execution, and with it its record, alive.
    template <class Step>
    auto Kept(Step step) {
        return [self = shared_from_this(), step](auto&&... arguments) { step(arguments...); };
    }
    /// None, with a warning, when the bag lacks the point.
    std::optional<Vec3> PointParameter(const BagKey<Vec3>& key) const;
    /// The special brick that set the skill off; null when there is none, or no longer.
    Node* SourceBrick() const;
    /// A new projectile under the battle root; null without a template or a scene.
    Node* Spawn(const ProjectileConfig& projectile, Vec3 pos) const;

    void PlayCarAnim() const;
    static void ClearCarAnim();

private:
    const CarSkillConfig& Skill() const { return static_cast<const CarSkillConfig&>(*mCarConfig); }
    const SkillTiming& Timing() const override { return Skill(); }
    void OnWindUpOver() override;
};

/// The execution of car skills whose record is a `ConfigClass`, as the registry sees to.
template <class ConfigClass>
class CarSkillOf : public CarSkillExecution {
protected:
    const ConfigClass& Config() const { return static_cast<const ConfigClass&>(*mCarConfig); }
};

}  // namespace keld
