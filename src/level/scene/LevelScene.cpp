/*
 * Sets up a level's battle when the scene starts and then steps it once a frame. The controller is
 * initialised first, because the HUD, the hero, the car and the first wall or gas station are all
 * built from what it holds. Only after that does mIsInitFinish let frame updates through to
 * BattleUpdate, which hands the scaled frame time to the controller, the units, the camera and the
 * views in a fixed order. The helpers that grant equipment and put back a saved run work through
 * the same controller and expect the hero to exist.
 */
#include "level/scene/LevelScene.h"

#include "app/audio/AudioManager.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Label.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/hud/WaveStrip.h"
#include "level/scene/LevelBackdrop.h"
#include "level/scene/PropRelease.h"
#include "level/wall/AllBrickCtr.h"

namespace keld {
namespace {

constexpr float kMusicVolume = 0.5f;
/// The first wall's random props appear after a second.
constexpr float kFirstWallPropsShown = 1.02f;

}  // namespace

// The cast gives null both when no scene is active and when the active one is of another kind, so
// the result has to be tested.
LevelScene* ActiveLevelScene() { return dynamic_cast<LevelScene*>(ActiveScene()); }

void LevelScene::Describe(Fields& fields) {
    BattleStage::Describe(fields);
    FIELD(mStaticTime);
    FIELD(mBattleCameraSpeed);
    FIELD(mEnmeyWallInterval);
    FIELD(mDropMoveSpeed);
    FIELD(mCarMoveTime);
    FIELD(mHeroToBigTime);
    FIELD(mHeroMoveTime);
    FIELD(mBattleCameraControll);
    FIELD(mBackdrop);
    FIELD(mPipe);
    FIELD(mStarPrefab);
    DescribeMarkers(fields);
    DescribeHud(fields);
}

void LevelScene::DescribeMarkers(Fields& fields) {
    FIELD(mCarStartTran);
    FIELD(mCheckDropPointTran);
    FIELD(mGuid_2Tran);
    FIELD(mPeopleHeroTran);
    FIELD(mBrickStartTran);
    FIELD(mOilStartTran);
    FIELD(mEnemyTran1);
    FIELD(mEnemyTran2);
    FIELD(mDropStartTran1);
    FIELD(mDropStartTran2);
    FIELD(mRandomStartTran);
    FIELD(mRandomEndTran);
    FIELD(mRandomStartTran_1);
    FIELD(mRandomEndTran_1);
    FIELD(mRobatStartTrans);
    FIELD(mNoPeopleFlyTrans);
    FIELD(mSphereLightTrans);
    FIELD(mBrickMoveTrans);
}

void LevelScene::OnStart() {
    // InitBattle reads the chapter row without a test, so a scene with no chapter, or whose
    // controller is not the active one, stops here. mIsInitFinish then stays false, which keeps
    // the battle from being stepped.
    if (ActiveController() != &Controller() || !Controller().mCurStaticChapterData) {
        return LogError("The level scene was loaded without a chapter to play");
    }
    InitBattle();
    mIsInitFinish = true;
    AudioManager::Instance()->PlayBgMusic("Sound/BattleBgm.mp3", true, kMusicVolume);
}

void LevelScene::OnDestroy() {
    // A scene that refused to start never initialised its controller, so there is no level to
    // report as closed.
    if (mIsInitFinish) Controller().OnSceneClosed();
}

// The order matters. The camera is set before OpenFirstStop, which places the wall by the screen's
// right edge, and hero and car stand before RestoreRun puts saved values on them.
void LevelScene::InitBattle() {
    LevelController& level = Controller();
    level.Init(*this);
    SetCommonCameraMsg();
    mWaveStrip->GenerateProcessItems(level.mCurStaticChapterData->levelEnemyGroupIds, level.mIntervalIndex);
    ShowChapterCount(*mChapterCountTxt);
    mBackdrop->Build(level.mCurStaticChapterData->Theme, mEnmeyWallInterval);
    CreatePlayerUnit();
    CreateChapterCar();
    if (level.mBattlePlayerObjectData) RestoreRun();
    OpenFirstStop();
    ReadAhead();
    BuildWallsAhead();
    // The hero can be null here. The two start events come after GrantEquipment so that the
    // passive skills it adds are already on him when they fire.
    if (const UnitPtr hero = level.mBattlePlayerObjectData) {
        GrantEquipment();
        hero->mEventComponent.TriggerEvent(EventTriggerBaseType::GameStart);
        hero->mEventComponent.TriggerEvent(EventTriggerBaseType::LevelStart);
    }
}

void LevelScene::CreateChapterCar() {
    LevelController& level = Controller();
    const std::string& carID = level.mCurBattleChapterData.carID;
    const Static_Car_t* row = StaticDataInterface::Car().GetCarData(carID);
    if (!row) return LogError("The Car table has no row {}", carID);
    CreateCarUnit(row->TemplateName);
    // mCarCtr is null when the car could not be built, and the score is then left alone. The start
    // score is cut to a whole number, so 30.8 counts as 30.
    if (mCarCtr) level.ChangeScoreMast(std::trunc(mCarCtr->GetCarAttributeValue(AttributeType::StartScore)));
}

// A run is saved just before every gas station, so a resumed one may begin at it.
void LevelScene::OpenFirstStop() {
    // This branch builds no wall, so the pull HUD and the pipe are hidden before the car drives up
    // to the station.
    if (Controller().mIsNextGoToTheGasStation) {
        ShowPullHud(false);
        mPipe->SetAlpha(0);
        PrepareStation(0);
        return PlayCarMoveAnim();
    }
    CreateBrickUnit(Controller().GetBrickGroupID());
    // ActiveWall gives null when CreateBrickUnit had to leave the wall out.
    if (AllBrickCtr* wall = ActiveWall()) wall->SetEmptyWallPos(GetCameraRightBord());
    // The base class answers 1.02, so the wall opens that much later. A mode that answers 0 or
    // less has it opened within this call.
    if (const float delay = FirstWallPropsDelay(); delay > 0) {
        DelayAction([this] { OpenWall(); }, delay);
    } else {
        OpenWall();
    }
}

float LevelScene::FirstWallPropsDelay() const { return kFirstWallPropsShown; }

void LevelScene::GrantEquipment() {
    for (const std::string& propID : Controller().mCurBattleChapterData.equipEntryPropIDs) {
        GrantEquipmentProp(propID, true);
    }
}

void LevelScene::RestoreSavedRun(const BattleSaveInfo& save) {
    LevelController& level = Controller();
    level.Hero().mAttributeComponent.SetAbilityByType(AttributeType::Hp, save.heroAttr.Get(AttributeType::Hp));
    level.RestoreScore(static_cast<float>(save.allScore));
    for (const auto& [propID, count] : save.heroPropSkillDic) level.AddSkillProp(propID, count);
    // Each counted use is replayed: a prop stored with a count of 3 is cast three times.
    for (const auto& [propID, count] : save.brickPropDic) {
        for (int i = 0; i < count; ++i) SpecailSkillAttack(propID);
    }
}

// Props with buttons come back with their saved counts, so GrantEquipmentProp is called without
// buttons and adds only the passive skills. Passing true here would count those props once more.
void LevelScene::GrantSavedEquipment(const BattleSaveInfo& save) {
    LevelController& level = Controller();
    for (const auto& [propID, count] : save.equipPropSkillDic) level.AddEquipSkillProp(propID, count);
    for (const std::string& propID : level.mCurBattleChapterData.equipEntryPropIDs) GrantEquipmentProp(propID, false);
}

// With `withButtons`, an active skill gives only a button prop, a shown passive one gives both
// skill and prop, and another passive one only the skill. An unknown prop, or one that names no
// skill, leaves `skill` null, and nothing is granted.
void LevelScene::GrantEquipmentProp(const std::string& propID, bool withButtons) {
    const Static_BrickProp_t* prop = StaticDataInterface::BrickProp().GetBrickPropData(propID);
    const Static_Skill_t* skill = prop ? SkillOf(*prop) : nullptr;
    // A skill that passes this test implies a prop row, which is why prop->Parameter needs no test
    // of its own.
    if (IsPassiveSkill(skill)) Controller().Hero().AddSkillById(prop->Parameter);
    if (withButtons && (IsActiveEquipSkill(skill) || IsShownPassiveSkill(skill))) {
        Controller().AddEquipSkillProp(propID, 1);
    }
}

void LevelScene::OnUpdate() {
    BattleStage::OnUpdate();
    // Also while the shop that asked for it closes over the scene.
    if (mWallToWake) CreateBrickUnit(*std::exchange(mWallToWake, std::nullopt));
    if (!mIsInitFinish || ActiveScene() != this) return;
    LevelController& level = Controller();
    // Play time ignores the time scale. At a scale of 2, a frame of 0.02 s adds 0.02 s of play
    // time but steps the battle by 0.04 s.
    level.CountPlayTime(Time::Delta());
    BattleUpdate(Time::Delta() * level.TimeScale());
}

void LevelScene::BattleUpdate(float dt) {
    // While the level stands still, none of the steps below run. The clamp lands on exactly 0,
    // which this test relies on: with 0.01 left and a step of 0.02 the wait ends at 0, and the
    // battle goes on with the next call. A step of 0 leaves the wait as it is.
    if (mStaticTime != 0) {
        mStaticTime = std::max(mStaticTime - dt, 0.0f);
        return;
    }
    // The controller steps ahead of the units and views, and the pool is swept last, once the
    // frame's other steps are done.
    Controller().BattleUpdate(dt);
    UpdateBattleUnits(dt);
    CameraUpdate(dt);
    mWaveStrip->UpdateBattleMsgPaint(dt);
    UpdatePlayerMsgPaint(dt);
    UpdateBrick();
    UpdateDropGoodMove(dt);
    UpdatePropSkillDrop();
    UpdateBrickDrop();
    UpdateDealyAction(dt);
    UpdateExecution(dt);
    UpdateBattleSpecialMove(dt);
    SweepPool(dt);
}

void LevelScene::Pause() { Controller().Pause(); }

void LevelScene::Resume() { Controller().Resume(); }

CarCtr* LevelScene::Car() const { return mCarCtr; }

ICar* LevelScene::GetCar() const { return mCarCtr; }

AllBrickCtr* LevelScene::CurAllBrickCtr() const { return mAllBrickCtrs.empty() ? nullptr : mAllBrickCtrs.back().Get(); }

// Only the newest wall is looked at, and a hidden one counts as none, although CurAllBrickCtr
// still returns it.
AllBrickCtr* LevelScene::ActiveWall() const {
    AllBrickCtr* wall = CurAllBrickCtr();
    return wall && wall->GetNode().IsActiveSelf() ? wall : nullptr;
}

// Callers that go through the stage's interface get null for a hidden wall.
IBrickWall* LevelScene::GetCurAllBrickCtr() const { return ActiveWall(); }

}  // namespace keld
