// LevelScene: touches on the battlefield, the car's skills and the star rain.

#include "app/core/Constant.h"
#include "app/util/RandomHelper.h"
#include "battle/car/CarSkillExecution.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/StaticDataInterface.h"
#include "engine/core/Logging.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "model/rules/Popups.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

constexpr float kSecondTriggerDelay = 0.5f;
constexpr float kLeastTriggerRoll = 0.01f;
constexpr float kStarInterval = 0.2f;

}  // namespace

bool LevelScene::TakesTaps() const {
    const LevelController& level = Controller();
    return level.mCurReleaseSkillID.empty() && !mIsPointClick && level.mNextBattleState != BattleState::Battle &&
           !mIsMoveCamera && mBrickPercentageTxt->GetNode().Parent()->IsActiveSelf();
}

void LevelScene::OnPointerDown() {
    if (TakesTaps() && Controller().mIsAddForce) GameFunction::ShowTip("Pulling Bricks...");
}

void LevelScene::OnBattlefieldRelease() {
    RunningManager::Instance()->mIsChooseSkillState ? SkillOnPointUp() : OnPointerUp();
}

void LevelScene::OnPointerUp() {
    const LevelController& level = Controller();
    if (!TakesTaps() || level.mIsAddForce || level.mBattleState != BattleState::NONE || !level.mIsCanPull) return;
    if (!mCarCtr || mCarCtr->GetCarAttributeValue(AttributeType::ChainCount) <= 0) return;
    mBrickMsgObj->SetActive(false);
    mIsPointClick = true;
    mInputMousePos = Input::PointerPosition();
}

void LevelScene::StarBrickDeal() {
    RunningManager::Instance()->mIsChooseSkillState = true;
    if (mCarCtr) mCarCtr->PlayZunBeiAnim();
    mClickMarkObj->SetActive(true);
    Controller().StopRemainCheck();
}

void LevelScene::SkillOnPointUp() {
    mClickMarkObj->SetActive(false);
    RunningManager::Instance()->mIsChooseSkillState = false;
    if (!Controller().mCurReleaseSkillID.empty()) ExcuteCarSkill();
}

void LevelScene::ExcuteCarSkill() {
    LevelController& level = Controller();
    const Static_BrickProp_t* prop = StaticDataInterface::BrickProp().GetBrickPropData(level.mCurReleaseSkillID);
    const Static_Skill_t* skill = StaticDataInterface::Skill().GetSkillData(level.mCurBattleChapterData.carSkillID);
    level.RemoveSkillProp(level.mCurReleaseSkillID, 1);
    if (!prop || !skill) return SkillDealFinished();
    LogInfo("技能替换{} TO {}", prop->Parameter, skill->SkillID);
    const Vec3 target(mBattleCameraControll->ScreenToWorldPoint(Input::PointerPosition()),
                      mStarTrans.front()->Position().z);
    const std::function<void()> finished = WhileAlive(this, [this] { SkillDealFinished(); });
    TriggerOnceOrTwice([this, skill, target, finished] {
        CreateExecution(skill->SkillModel,
                        {{"x", target.x}, {"moveTargetPos", target}, {"finishedCallBack", finished}});
    });
}

void LevelScene::SkillDealFinished() {
    Controller().StartRemainCheck();
    if (!mClickMarkObj->IsActiveSelf()) Controller().mCurReleaseSkillID.clear();
}

bool LevelScene::CreateExecution(const std::string& skillModel, Bag parameters) {
    const ExecutionPtr execution = CreateCarExecution(skillModel, std::move(parameters));
    if (execution) mBattleExecution.push_back(execution);
    return execution != nullptr;
}

bool LevelScene::IsTriggerMultSkill() const {
    const UnitPtr hero = Controller().mBattlePlayerObjectData;
    return hero && hero->GetCurHp() > 0 &&
           RandomHelper::RandomRange(kLeastTriggerRoll, 1.0f) < hero->Stat(AttributeType::ProbabilitySkillReleasesTwo);
}

void LevelScene::TriggerOnceOrTwice(const std::function<void()>& action) {
    if (IsTriggerMultSkill()) TriggerAgain(action);
    action();
}

void LevelScene::TriggerAgain(std::function<void()> action) {
    const auto again = [this, action = std::move(action)] {
        CreateEffectUnit("DoubleEffect", Controller().mBattlePlayerObjectData->BodyPos(), 1, 1);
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
            star.Get<RigidBody2D>()->SetMass(wall->mSmallMass * config.GetFloatDataById("StarMassRate"));
        });
        co_await WaitSeconds(kStarInterval);
    }
}

}  // namespace keld
