/*
 * Keeps the pointer to the running level's controller and derives the scene, hero, wall, car and
 * bonuses from it or from the model's active run. The pointer counts only while the model still
 * names the same run, so each lookup compares the two first.
 */
#include "battle/level/ActiveLevel.h"

#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

/// Only to be trusted while `run` is the model's active run, which notices when it is destroyed.
struct Active {
    BattleController* controller = nullptr;
    // The same object as `controller`, kept as the model's type so that the comparison never
    // touches a controller that may be gone.
    const IRun* run = nullptr;
};

}  // namespace

BattleController* ActiveController() {
    const Active& active = Global<Active>();
    return active.run == ActiveRun() ? active.controller : nullptr;
}

// Both records must change together: if only one did, `ActiveController` would find a mismatch and
// return null.
void SetActiveController(BattleController* controller) {
    SetActiveRun(controller);
    Global<Active>() = {controller, controller};
}

BattleStage* ActiveScene() {
    const BattleController* controller = ActiveController();
    return controller ? controller->mScene.Get() : nullptr;
}

BattleUnitObjectData* ActiveHero() {
    const BattleController* controller = ActiveController();
    return controller ? controller->mBattlePlayerObjectData.get() : nullptr;
}

IBrickWall* ActiveWall() { return ActiveScene() ? ActiveScene()->GetCurAllBrickCtr() : nullptr; }

ICar* ActiveCar() { return ActiveScene() ? ActiveScene()->GetCar() : nullptr; }

// Asks the run and not the controller, so it needs no scene; without a run the bonus is 0.
float EquipEffect(AttributeType type) {
    const IRun* run = ActiveRun();
    return run ? run->mCurBattleChapterData.specialEquipEntryAttrDic.Get(type) : 0;
}

float SystemEffect(AttackType system, AttributeType type) {
    return GameFunction::GetCommonSystemSkillEffectValue(static_cast<int>(system), type);
}

}  // namespace keld
