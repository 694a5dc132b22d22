/*
 * Builds the execution for a skill's asset and supplies the steps that the car skills share. The
 * first active update calls the subclass's `Release`, which schedules delayed steps; those spawn
 * the projectiles under the battle root. The steps hold the execution, so they may run after it
 * has finished.
 */
#include "battle/car/CarSkillExecution.h"

#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "engine/assets/DataAsset.h"

namespace keld {

ExecutionPtr CreateCarExecution(const std::string& model, Bag parameters) {
    const auto asset = LoadDataAsset<SpecialPropDataObject>(SkillAssetPath(model));
    const auto config = asset ? asset->SkillTemplateConfig : nullptr;
    const auto execution = CarRegistry::Instance().CreateExecution<BattleCarExecution>(config.get());
    // Reached both when the asset fails to load and when its record yields no execution; the error
    // is logged here only in the second case.
    if (!execution) {
        if (asset) LogError("The car skill \"{}\" has nothing to run", model);
        for (const auto* callback : {&Param::MastCallBack1, &Param::MastCallBack2, &Param::FinishedCallBack})
            InvokeIn(parameters, *callback);
        return nullptr;
    }
    config->Name = model;
    execution->InitByConfig(config, 1);
    execution->SetParameter(std::move(parameters));
    return execution;
}

void CarSkillExecution::OnWindUpOver() {
    PhasedExecution::OnWindUpOver();
    PlaySkillSound(Skill().mSkillAudioClip);
}

void CarSkillExecution::ExecuteUpdate(float /*dt*/) {
    // `Release` therefore runs once per use, and whatever should come later has to be scheduled
    // from there.
    if (mIsFirstActiveUpdate) Release();
}

void CarSkillExecution::Schedule(float seconds, std::function<void()> step) {
    // The steps capture a raw `this` and references into the record. `Kept` adds an owning
    // pointer, without which these could dangle by the time the step runs. With no active scene
    // the step is dropped.
    if (BattleStage* scene = ActiveScene()) scene->DelayActionInBattle(Kept(std::move(step)), seconds);
}

std::optional<Vec3> CarSkillExecution::PointParameter(const BagKey<Vec3>& key) const {
    const std::optional<Vec3> point = FindParameter(key);
    if (!point) LogWarn("\"{}\" was given no \"{}\"", Skill().Name, key.Name());
    return point;
}

Node* CarSkillExecution::SourceBrick() const { return GetParameter(Param::SourceBrick); }

Node* CarSkillExecution::Spawn(const ProjectileConfig& projectile, Vec3 pos) const {
    const BattleStage* scene = ActiveScene();
    if (!projectile.mBulletRes) LogWarn("A projectile of \"{}\" has no look", Skill().Name);
    // A missing template has been logged above, while a missing scene gives null silently. Callers
    // have to check the result.
    if (!projectile.mBulletRes || !scene) return nullptr;
    return projectile.mBulletRes.Instantiate(scene->mBattleRootObject, [&](Node& node) {
        node.SetLocalScale(projectile.mBulletScale);
        node.SetLocalPosition(pos);
    });
}

void CarSkillExecution::PlayCarAnim() const {
    if (ICar* car = Skill().mIsChangeAnim ? ActiveCar() : nullptr) car->PlayCarAnim(Skill().mActionName, false);
}

void CarSkillExecution::ClearCarAnim() {
    if (ICar* car = ActiveCar()) car->ClearAnim();
}

}  // namespace keld
