// LevelScene: the camera, and the way from one level to the next.

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantProps.h"
#include "app/core/ConstantScenes.h"
#include "app/dialog/DialogManager.h"
#include "app/resource/SceneHelper.h"
#include "battle/bullet/BattleBulletObjectData.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "config/LevelTables.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Label.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/controller/SkillFiring.h"
#include "level/dialogs/DialogKeys.h"
#include "level/hud/WaveStrip.h"
#include "level/scene/LevelBackdrop.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "level/wall/DropGoodItem.h"
#include "model/operations/Battle.h"

namespace keld {
namespace {

/// Screen units by which a point may lie past the right edge and count as in view.
constexpr float kViewMargin = 8;
constexpr float kPipeFadeTime = 0.25f;
constexpr const char* kDriveClip = "2";

/// The bullet that the view shows, unless it is none or has ended.
BattleBulletObjectData* LiveBullet(const BattleBaseObjectUnit& view) {
    auto* bullet = dynamic_cast<BattleBulletObjectData*>(view.mBaseObjectData.get());
    return bullet && bullet->mIsActive ? bullet : nullptr;
}

}  // namespace

void LevelScene::SetCommonCameraMsg() {
    mBattleCameraControll->SetOrthographicSize(LevelController::GetCurCameraOrthographicSize());
}

float LevelScene::GetCameraRightBord() const { return mBattleCameraControll->ViewportToWorldPoint({1, 1}).x; }

bool LevelScene::JudegeIsInCamera(Vec3 pos) const {
    return mBattleCameraControll->WorldToScreenPoint(pos.XY()).x - kViewMargin <= Screen::kWidth;
}

void LevelScene::GameLevelFinish() {
    mWaveStrip->Advance(Controller().mCurLevelID);
    SetMoveDownPanel();
    if (mCarCtr) mCarCtr->ResetCardAttr();
    DiscardLoads();
    ClearField();
}

void LevelScene::ClearField() {
    for (const ViewPtr& view : mBattleUnitList) {
        if (auto* bullet = LiveBullet(*view); bullet && !bullet->mIsNeedSave) bullet->End();
        if (BattleUnitObjectData* unit = view->Unit()) {
            unit->mIsTriggerBeHurt = false;
            unit->mContinueAttackTimer = 0;
            if (unit->mUnitId == Constant::IceUAV_ID) unit->End();
        }
    }
}

void LevelScene::SetMoveDownPanel() {
    mIsMoveCamera = true;
    mCameraMoveEndPos = mBattleCameraControll->GetNode().XY() + Vec2(mEnmeyWallInterval, 0);
    ShowPullHud(false);
    mBrickMsgObj->SetActive(false);
    Tweens::Fade(*mPipe, 0, kPipeFadeTime);
    if (!Controller().mIsNextGoToTheGasStation) return PrepareWall();
    mHeroOffestX += mEnmeyWallInterval;
    PrepareStation(mEnmeyWallInterval);
}

// The old wall goes at once, so that none of its bricks falls into the pit on the way. The next one wakes in the
// scene's update, after this frame's physics step, or once an ad break that the click opened is over: a wall's first
// step is the dearest of its life, and it then falls in the next frame that steps the world instead of in the frame of
// the click that ends the level, which also closes the shop, saves the run and may open an ad break.
void LevelScene::PrepareWall() {
    if (AllBrickCtr* old = CurAllBrickCtr()) old->GetNode().SetActive(false);
    mWallToWake = Controller().GetBrickGroupID();
    if (mCarCtr) mCarCtr->LimitStatic();
    if (const UnitPtr hero = Controller().mBattlePlayerObjectData) {
        hero->mIsEnableUpdatePos = false;
        mHeroMoveEndPos = hero->mPos + Vec3(mEnmeyWallInterval + std::exchange(mHeroOffestX, 0), 0, 0);
    }
}

void LevelScene::PrepareStation(float distance) {
    mBackdrop->HideWallBackdrop(Controller().mEnemyIntervalIndex);
    mBrickMsgObj->SetActive(false);
    Controller().SkipWallPlace();
    if (Node* station = Instantiate(BattleTemplatePath("Petrolstation"), mBattleRootObject)) {
        station->SetPosition(mOilStartTran->Position() + Vec3(distance, 0, 0));
    }
}

void LevelScene::CameraUpdate(float dt) {
    if (!mIsMoveCamera) return;
    Node& camera = mBattleCameraControll->GetNode();
    if (camera.XY() == mCameraMoveEndPos) return Arrive();
    Controller().StopRemainCheck();
    camera.SetXY(MoveTowards(camera.XY(), mCameraMoveEndPos, mBattleCameraSpeed * dt));
}

void LevelScene::Arrive() {
    DismissFightRobots();
    mIsMoveCamera = false;
    DiscardLoads();
    ShowChapterCount(*mChapterCountTxt);
    if (Controller().mIsNextGoToTheGasStation) return PlayCarMoveAnim();
    if (AllBrickCtr* wall = ActiveWall()) wall->SetEmptyWallPos(GetCameraRightBord());
    Tweens::Fade(*mPipe, 1, kPipeFadeTime);
    Controller().ChangeState(BattleState::NONE);
    PlayCarMoveAndHeroAnim();
}

// A robot whose prop names no skill follows the player from wall to wall.
void LevelScene::DismissFightRobots() {
    auto& robots = Controller().mBattleRobatObjectDatas;
    for (const auto& [propID, robot] : OrderedMap(robots)) {
        const Static_BrickProp_t* prop = StaticDataInterface::BrickProp().GetBrickPropData(robot->mUnitId);
        if (!prop || prop->Parameter.empty()) continue;
        robot->End();
        robots.Remove(propID);
    }
}

Sequence LevelScene::DriveIn() {
    const Sequence drive(*this);
    if (!mCarCtr) return drive;
    mCarCtr->PlayCarAnim(kDriveClip, true);
    return drive.Append(Tweens::Move(mCarCtr->GetNode(), mCarStartTran->Position(), mCarMoveTime))
        .AppendCallback([this] {
            if (mCarCtr) mCarCtr->PlayCarAnim("", true);
        });
}

void LevelScene::PlayCarMoveAnim() {
    DriveIn().AppendCallback([this] {
        OpenStationDialog();
        ResetBrick();
    });
}

void LevelScene::OpenStationDialog() {
    DialogManager& dialogs = *DialogManager::Instance();
    if (Controller().mIsThreeChoose) {
        const PickCallback pick = WhileAlive(this, std::bind_front(&LevelScene::ThreeCallBack, this));
        dialogs.CreateDialog(Constant::ThreeChooseDialog,
                             {DialogParam::IsThree(true), DialogParam::PickCallBack(pick)});
    } else if (Controller().mIsShop) {
        Bag parameters = ShopParameters();
        DialogParam::IsShop.Put(parameters, true);
        dialogs.CreateDialog(Constant::BattleShopDialog, std::move(parameters));
    }
}

Bag LevelScene::ShopParameters() {
    const PickCallback buy = WhileAlive(this, std::bind_front(&LevelScene::ShopCallBack, this));
    const std::function<void()> close = WhileAlive(this, [this] { ShopCloseCallBack(); });
    return {DialogParam::PickCallBack(buy), DialogParam::CloseCallBack(close)};
}

void LevelScene::ThreeCallBack(const std::string& intensifyID, bool isGM) {
    Controller().ThreeChooseCallBack(intensifyID, isGM);
    Controller().ThreeChoosePass();
}

void LevelScene::ShopCallBack(const std::string& intensifyID, bool isGM) {
    Controller().ThreeChooseCallBack(intensifyID, isGM);
}

void LevelScene::ShopCloseCallBack() { Controller().ThreeChoosePass(); }

void LevelScene::ResetBrick() {
    if (mAllBrickCtrs.size() == 1) {
        if (AllBrickCtr* wall = CurAllBrickCtr()) wall->GetNode().Destroy();
        mAllBrickCtrs.clear();
    }
    for (DropGoodItem* pickup : std::exchange(mDropGoodItems, {})) {
        if (pickup) pickup->GetNode().Destroy();
    }
    DiscardLoads();
}

// The hero, left behind off the screen and hidden, appears on the car, grows to full size and hops down.
void LevelScene::PlayCarMoveAndHeroAnim() {
    if (mPlayerUnit) mPlayerUnit->SetViewScale(0);
    const Sequence arrival = DriveIn();
    if (!mPlayerUnit) return;
    Node& hero = *mPlayerUnit->mObj;
    const float oldHeroX = hero.XY().x;
    const ViewPtr heroView = mPlayerUnit;
    arrival
        .AppendCallback([this] {
            if (mCarCtr) mPlayerUnit->mObj->SetXY(mCarCtr->mHeroTran->XY());
        })
        .Append(Tweens::Number(*this, 0, 1, mHeroToBigTime, [heroView](float share) { heroView->SetViewScale(share); }))
        .Append(Tweens::Move(hero, mHeroMoveEndPos, mHeroMoveTime).SetEase(Ease::InQuad))
        .AppendCallback([this, oldHeroX] { EnterWall(oldHeroX); });
}

// Also for a hero who has fallen on the way: a revive must find the wall open.
void LevelScene::EnterWall(float oldHeroX) {
    LevelController& level = Controller();
    BattleUnitObjectData& hero = level.Hero();
    level.SetChangeState(BattleState::NONE);
    hero.SetPosWithOutZ(mPlayerUnit->GetRelityPos().XY());
    hero.mIsEnableUpdatePos = true;
    ShowPullHud(true);
    CarryBulletsOver(hero.mPos.x - oldHeroX);
    level.StartRemainCheck();
    OpenWall();
    hero.mEventComponent.TriggerEvent(EventTriggerBaseType::LevelStart);
}

void LevelScene::OpenWall() {
    if (AllBrickCtr* wall = ActiveWall()) wall->ShowSpecialBrickDeal();
}

void LevelScene::CarryBulletsOver(float distance) {
    BattleUnitObjectData& hero = Controller().Hero();
    // A copy, as the new bullets join the list.
    for (const ViewPtr& view : std::vector(mBattleUnitList)) {
        auto* bullet = LiveBullet(*view);
        if (!bullet) continue;
        Vec2 place = bullet->mPos.XY() + Vec2(distance, 0);
        if (place.x - hero.mPos.x > distance / 2) place.x -= distance / 2;
        Bag parameters = PlacedAt(place);
        Param::MoveTargetPos.Put(parameters, place);
        FireSkill(hero, bullet->mBelongSkill, std::move(parameters));
        bullet->End();
    }
}

void LevelScene::GameChapterFinished() {
    for (const ViewPtr& view : mBattleUnitList) {
        if (BattleUnitObjectData* unit = view->Unit()) unit->End();
    }
    mDropGoodItems.clear();
    Controller().ClearUpgrades();
    ApiHelper::UpdateBattleSaveInfo(std::nullopt);
    DialogManager::Instance()->DestroyAllDialog();
    SceneHelper::Instance()->LoadSceneAsync(Constant::MainScene);
}

}  // namespace keld
