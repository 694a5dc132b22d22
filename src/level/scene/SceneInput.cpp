// LevelScene: touches on the battlefield, the car's skills and the star rain.

#include "app/core/ConstantProps.h"
#include "app/util/RandomHelper.h"
#include "battle/car/CarSkillExecution.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "model/rules/rewards/Popups.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

// Turns touches on the battlefield into recorded wall taps or car skill shots, and runs the star
// rain. The pull phase picks the route: during an aim, a release ends the aim and fires the held
// skill, otherwise it has to pass the tap checks. Beginning an aim stops the controller's remain
// check, and the end of a shot starts it again. Second triggers go through the scheduler and
// repeat the same action a moment later.
constexpr float kSecondTriggerDelay = 0.5f;
// The roll starts here and must lie strictly below the hero's chance, so a chance of 0.01 or less
// never triggers a second time.
constexpr float kLeastTriggerRoll = 0.01f;
constexpr float kStarInterval = 0.2f;

}  // namespace

// Shared by press and release. A tap counts only with no car skill held, no point click under way,
// no battle coming next, a resting camera and the wall percentage on show.
bool LevelScene::TakesTaps() const {
    const LevelController& level = Controller();
    return !level.Pull().IsHoldingCarSkill() && !level.Pull().IsPointClick() &&
           level.mNextBattleState != BattleState::Battle && !mIsMoveCamera &&
           mBrickPercentageTxt->GetNode().Parent()->IsActiveSelf();
}

void LevelScene::OnPointerDown() {
    if (TakesTaps() && Controller().Pull().IsAddForce()) GameFunction::ShowTip("Pulling Bricks...");
}

void LevelScene::OnBattlefieldRelease() { Controller().Pull().IsChooseSkillState() ? SkillOnPointUp() : OnPointerUp(); }

void LevelScene::OnPointerUp() {
    LevelController& level = Controller();
    const PullPhase& pull = level.Pull();
    // A release while force is being applied is ignored; the press has already shown the tip for
    // that case. The tap also needs the NONE state and a wall that can still be pulled.
    if (!TakesTaps() || pull.IsAddForce() || level.mBattleState != BattleState::NONE || !pull.IsCanPull()) return;
    if (!mCarCtr || mCarCtr->GetCarAttributeValue(AttributeType::ChainCount) <= 0) return;
    mBrickMsgObj->SetActive(false);
    // Nothing is pulled here. The pull phase merely receives the screen position of the release.
    level.Pull().RecordTap(Input::PointerPosition());
}

void LevelScene::StarBrickDeal() {
    Controller().Pull().BeginAim();
    if (mCarCtr) mCarCtr->PlayZunBeiAnim();
    mClickMarkObj->SetActive(true);
    Controller().StopRemainCheck();
}

void LevelScene::SkillOnPointUp() {
    // The mark goes off before the shot, because SkillDealFinished later reads it to tell whether
    // a new aim has begun.
    mClickMarkObj->SetActive(false);
    Controller().Pull().EndAim();
    if (Controller().Pull().IsHoldingCarSkill()) ExcuteCarSkill();
}

void LevelScene::ExcuteCarSkill() {
    LevelController& level = Controller();
    const std::string propID = level.Pull().CurReleaseSkillID();
    const Static_BrickProp_t* prop = StaticDataInterface::BrickProp().GetBrickPropData(propID);
    const Static_Skill_t* skill = StaticDataInterface::Skill().GetSkillData(level.mCurBattleChapterData.carSkillID);
    // The prop is paid for before the rows are checked. If a row is missing, the shot ends at once
    // through SkillDealFinished, which restarts the remain check.
    level.RemoveSkillProp(propID, 1);
    if (!prop || !skill) return SkillDealFinished();
    const bool twice = IsTriggerMultSkill();
    LogWarn("技能替换{} TO {}", prop->Parameter, skill->SkillID);
    // The target is fixed now, since the pointer may have moved by the time the delayed shot runs.
    // A second shot uses the same target.
    const Vec3 target(mBattleCameraControll->ScreenToWorldPoint(Input::PointerPosition()),
                      mStarTrans.front()->Position().z);
    const std::function<void()> finished = WhileAlive(this, [this] { SkillDealFinished(); });
    const auto shot = [this, skill, target, finished] {
        CreateExecution(skill->SkillModel,
                        {Param::TapX(target.x), Param::CarSkillTarget(target), Param::FinishedCallBack(finished)});
    };
    // The shot goes through the scheduler, so it lands in the next frame, after the tap that fired it.
    DelayAction(shot, 0);
    // Both shots carry the same finished callback, so SkillDealFinished can run twice for one tap
    // and has to bear that.
    if (twice) TriggerAgain(shot);
}

void LevelScene::SkillDealFinished() {
    Controller().StartRemainCheck();
    // A visible mark means that the player began another aim while the shot was running. The held
    // skill then belongs to that aim and must stay.
    if (!mClickMarkObj->IsActiveSelf()) Controller().Pull().DropCarSkill();
}

bool LevelScene::CreateExecution(const std::string& skillModel, Bag parameters) {
    const ExecutionPtr execution = CreateCarExecution(skillModel, std::move(parameters));
    if (execution) mBattleExecution.push_back(execution);
    return execution != nullptr;
}

// Rolls anew on each call, so callers ask once per action and keep the answer. A missing or fallen
// hero never triggers twice.
bool LevelScene::IsTriggerMultSkill() const {
    const UnitPtr hero = Controller().mBattlePlayerObjectData;
    return hero && hero->GetCurHp() > 0 &&
           RandomHelper::RandomRange(kLeastTriggerRoll, 1.0f) < hero->Stat(AttributeType::ProbabilitySkillReleasesTwo);
}

// The repeat is scheduled first but runs later: the action happens at once and, if the roll
// succeeds, again after 0.5 seconds.
void LevelScene::TriggerOnceOrTwice(const std::function<void()>& action) {
    if (IsTriggerMultSkill()) TriggerAgain(action);
    action();
}

// The action moves into the closure because it must outlive this call. The effect appears where
// the hero stands when the delay ends, and an empty action leaves just the effect.
void LevelScene::TriggerAgain(std::function<void()> action) {
    const auto again = [this, action = std::move(action)] {
        CreateEffectUnit("DoubleEffect", Controller().Hero().BodyPos(), 1, 1);
        if (action) action();
    };
    DelayAction(again, kSecondTriggerDelay);
}

void LevelScene::SpecialBrickDeal() {
    Controller().RemoveSkillProp(Constant::StarProp_ID, 1);
    DealSpacilBrick();
}

Routine LevelScene::DealSpacilBrick() {
    const Ref<AllBrickCtr> wall = ActiveWall();
    const StaticConfig& config = StaticDataInterface::Configs();
    for (int i = 0; wall && i < config.GetIntDataById("StarCount"); ++i) {
        const float x = wall->GetStarRandomPosX();
        const Vec3 place(x, RandomPointBetween(*mStarTrans.front(), *mStarTrans.back()).y,
                         mStarTrans.front()->Position().z);
        mStarPrefab.Instantiate(mBattleRootObject, [&](Node& star) {
            star.SetPosition(place);
            // The star's mass follows the wall, so it keeps its relative weight as walls change:
            // an mSmallMass of 2 at a rate of 1.5 gives 3.
            star.Get<RigidBody2D>()->SetMass(wall->mSmallMass * config.GetFloatDataById("StarMassRate"));
        });
        co_await WaitSeconds(kStarInterval);
    }
}

}  // namespace keld
