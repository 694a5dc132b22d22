#pragma once

#include <optional>

#include "battle/level/BattleStage.h"
#include "model/record/BattleRecords.h"

namespace keld {

class AllBrickCtr;
class BattleShowInfoManager;
class Camera;
class Canvas;
class CarCtr;
class CoinShower;
class DropGoodItem;
class Graphic;
class Label;
class LevelBackdrop;
class LevelController;
class Rig;
class SelfSkillItem;
class Sequence;
class SpeedButton;
class WaveStrip;
struct Static_BrickProp_t;

/// The visible side of a level, in either mode: it builds the hero, the car and the walls, drives the controller and
/// every view once a frame, takes the player's touches, flies the pickups and moves on from wall to wall.
///
/// It sits on the root of the scene's template. A mode derives from it and names its controller.
class LevelScene : public BattleStage {
public:
    void Describe(Fields& fields) override;

    // Set-up and the frame (LevelScene.cpp).

    virtual LevelController& Controller() const = 0;
    /// One step of the level; `dt` is battle time, so 0 in a pause.
    void BattleUpdate(float dt);
    void Pause();
    void Resume();

    /// Null while there is none.
    CarCtr* Car() const;
    /// The newest wall, shown or not; null before the first.
    AllBrickCtr* CurAllBrickCtr() const;
    /// The wall being pulled at, or null.
    AllBrickCtr* ActiveWall() const;
    IBrickWall* GetCurAllBrickCtr() const override;
    ICar* GetCar() const override;

    // Units, walls and the car (SceneUnits.cpp). What lacks its row, template or slot is logged and left out.

    void CreateEnemyUnit(const std::string& enemyID, int lv);
    /// Nothing when a robot of this prop is on the field.
    void CreateRobotUnit(const std::string& brickPropID);
    /// A drone or a sphere light. A drone takes the lowest free slot with `isZheng`, else the highest.
    void CreateNoPeopleFly(const std::string& brickPropID, bool isZheng);
    void CreateIceUAV(const std::string& brickPropID);
    /// Builds the next wall, and hides the one before.
    void CreateBrickUnit(const std::string& brickGroupID);
    /// Replaces the car.
    void CreateCarUnit(const std::string& templateName);

    // The camera and the way to the next wall (SceneTravel.cpp).

    void SetCommonCameraMsg();
    /// The world x of the screen's right edge.
    float GetCameraRightBord() const;
    bool JudegeIsInCamera(Vec3 pos) const override;
    /// Clears the field of a won level and sets off for the next.
    void GameLevelFinish();
    /// Ends the run and returns to the main scene.
    void GameChapterFinished();
    /// What the level shop needs to call back at a gas station.
    Bag ShopParameters();

    // Pickups (SceneDrops.cpp) and what they do on arrival (ScenePickups.cpp).

    const std::vector<Ref<DropGoodItem>>& DropGoodItems() const { return mDropGoodItems; }
    /// A random point of the skill's target area.
    Vec2 GetRandomBulletPos(const std::string& skillID) const;
    /// The hero casts the prop's skill where the skill's row says.
    void SpecailSkillAttack(const std::string& propID);

    // Touches and car skills (SceneInput.cpp).

    void OnPointerDown();
    /// Fires the car skill that is being aimed, or else records a tap for the car.
    void OnBattlefieldRelease();
    /// Starts aiming the car skill that the controller holds.
    void StarBrickDeal();
    /// Fires it at the pointer.
    void ExcuteCarSkill();
    /// Uses a star prop.
    void SpecialBrickDeal();
    /// Starts the execution of a car skill's or a special brick's asset. When there is none, the bag's
    /// callbacks are called and the answer is false.
    bool CreateExecution(const std::string& skillModel, Bag parameters);
    /// Rolls whether this use of a skill triggers twice.
    bool IsTriggerMultSkill() const;
    /// Runs the action now and, if the use triggers twice, again a moment later.
    void TriggerOnceOrTwice(const std::function<void()>& action);
    /// The second trigger: after a moment, a flash on the hero and the action, which may be empty.
    void TriggerAgain(std::function<void()> action);

    // The HUD (SceneHud.cpp).

    /// Gives the prop the first free button of the row, if any.
    void AddBattleSelfItem(const std::string& propID);
    void RefreshBattleSelfItem();
    void ShowDamage(BattleBaseObjectUnit& unit, int damage, bool isCrit) override;
    void ShowHpRecovery(BattleBaseObjectUnit& unit, int amount) override;
    /// The HUD's buttons, by action name.
    virtual void OnClick(const std::string& action);

    /// A new level begins with no lightning pickup counted.
    void ResetLightningCount() { mLightBrickActiveCount = 0; }
    /// For the GM's pass: the camera travels at this many world units a second.
    void SetCameraSpeed(float speed) { mBattleCameraSpeed = speed; }

    bool mIsInitFinish = false;
    ViewPtr mPlayerUnit;

    /// Seconds of battle time for which the level stands still at its start.
    float mStaticTime = 0;
    /// World units a second.
    float mBattleCameraSpeed = 10;
    float mEnmeyWallInterval = 10;

    Ref<Camera> mBattleCameraControll;
    Ref<Node> mCarStartTran;
    /// The hook lets go of a brick left of this.
    Ref<Node> mCheckDropPointTran;
    /// Moves to a brick that the tutorial points at.
    Ref<Node> mGuid_2Tran;

    Ref<Canvas> mWorldCanvas;
    /// The chain counter with its button, its text, and the "+1" that pops up from it (a `Label` is below that).
    Ref<Node> mChainCountUIObj;
    Ref<Label> mOilCountText;
    Ref<Node> mOilAddAnimObj;
    Ref<Label> mScoreText;
    /// Shown while a car skill is aimed.
    Ref<Node> mClickMarkObj;
    /// The idle hint, and the hand over a good first brick.
    Ref<Node> mClickMarkObj2;
    Ref<Node> mSoftGuidObj;
    std::vector<Ref<SelfSkillItem>> mBattleSelfSkillItems;
    Ref<SelfSkillItem> mBattleEquipSkillItem;
    Ref<SelfSkillItem> mBattleCarSkillItem;

protected:
    /// Builds the level.
    virtual void InitBattle();
    /// Gives the new hero his attributes, skills and AI.
    virtual void InitHero(BattleUnitObjectData& hero);
    /// Puts back what a saved run held, once hero and car stand. Nothing unless the mode saves.
    virtual void RestoreRun() {}
    /// Gives the hero the props and skills of the worn equipment.
    virtual void GrantEquipment();
    /// Writes the heading above the wave strip, so that it follows a change of language.
    virtual void ShowChapterCount(Label& heading) const;
    /// Credits a pickup that has reached the hero.
    virtual void CreditPickup(const DropGoodInfo& pickup);
    virtual void SweepPool(float dt) { UpdateObjectPool(dt); }
    /// Seconds after which the first wall's special bricks come to life.
    virtual float FirstWallPropsDelay() const;
    /// Whether some pickups act only once a level, or once for a robot on the field, and the hero says so.
    virtual bool HasTurnLimits() const { return true; }
    /// Puts back the saved run's hit points, score, props and the bricks that act for the whole run.
    void RestoreSavedRun(const BattleSaveInfo& save);
    /// Gives back the saved equipment props, and the equipment's passive skills.
    void GrantSavedEquipment(const BattleSaveInfo& save);
    /// Gives the hero a passive equipment skill; with `withButtons` also the props that have a button.
    void GrantEquipmentProp(const std::string& propID, bool withButtons);

private:
    using SlotMap = OrderedMap<int, UnitPtr>;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void DescribeMarkers(Fields& fields);
    void DescribeHud(Fields& fields);
    void CreateChapterCar();
    void OpenFirstStop();

    void CreatePlayerUnit();
    /// Shows an initialised unit at a place; false, with the unit ended, when its template is missing.
    bool ShowUnit(const UnitPtr& unit, const std::string& model, Vec2 place);

    void SetMoveDownPanel();
    void PrepareWall();
    void PrepareStation(float distance);
    void CameraUpdate(float dt);
    void Arrive();
    void DismissFightRobots();
    void ClearField();
    /// The car drives up to its place; more can be appended.
    Sequence DriveIn();
    void PlayCarMoveAnim();
    void OpenStationDialog();
    void ThreeCallBack(const std::string& intensifyID, bool isGM);
    void ShopCallBack(const std::string& intensifyID, bool isGM);
    void ShopCloseCallBack();
    void ResetBrick();
    void PlayCarMoveAndHeroAnim();
    /// Fires the props of the wall that act when its level starts.
    void OpenWall();
    void EnterWall(float oldHeroX);
    void CarryBulletsOver(float distance);

    void UpdateBrick();
    void ExchangeSpareChains();
    void UpdateDropGoodMove(float dt);
    void UpdatePropSkillDrop();
    void UpdateBrickDrop();
    Node* LaunchPickup(const std::string& templateName, DropGoodInfo info, std::vector<Ref<Node>> path);
    void DropMoveEndCallBack(Node& pickup);
    void DiscardLoads();

    void CastPickupSkill(const Static_BrickProp_t& prop);
    void CreditSupportProp(const Static_BrickProp_t& prop, int charges);
    void ChargeSummon(const std::string& propID, const std::string& unitPropID, int charges);
    void SayOncePerTurn(const Static_BrickProp_t& prop) const;

    /// Whether the battlefield is ready for a tap, the car aside.
    bool TakesTaps() const;
    void OnPointerUp();
    void SkillOnPointUp();
    void SkillDealFinished();
    Routine DealSpacilBrick();
    /// The templates of the chapter's walls, of the gas station and of the dialogs that a level may open.
    std::vector<std::string> AheadTemplates() const;
    /// Reads, over the level's first frames, the templates that its walls, stations and dialogs will need.
    Routine ReadAhead();
    /// Makes the chapter's next wall asleep, a block a frame, over the frames of the level that is playing, once the
    /// wall before it has woken.
    Routine BuildWallsAhead();
    /// The wall made ahead from this template, woken at `place` as a wall built now would be; null when there is none.
    AllBrickCtr* TakeWallAhead(const std::string& templateName, Vec3 place);

    void UpdatePlayerMsgPaint(float dt);
    /// The chain counter and the wall's percentage.
    void ShowPullHud(bool shown);
    void OpenPauseDialog();
    void ExitCallBack();
    void ContinueGameCallBack();

    std::vector<Ref<AllBrickCtr>> mAllBrickCtrs;
    /// The next wall, asleep while it is being made ahead, and the template that it is made from.
    Ref<AllBrickCtr> mWallAhead;
    std::string mWallAheadTemplate;
    /// The brick group of the next wall, which wakes in the scene's update once the frame's physics step is done.
    std::optional<std::string> mWallToWake;
    Ref<CarCtr> mCarCtr;
    std::vector<Ref<DropGoodItem>> mDropGoodItems;
    SlotMap mNoPeopleBattleBaseObjectDataDic;
    SlotMap mSphereLightBattleBaseObjectDataDic;
    Vec2 mCameraMoveEndPos;
    Vec3 mHeroMoveEndPos;
    /// Lightning pickups in this level.
    int mLightBrickActiveCount = 0;
    /// How far the hero has fallen behind over gas stations.
    float mHeroOffestX = 0;

    float mDropMoveSpeed = 10;
    float mCarMoveTime = 0.4f;
    float mHeroToBigTime = 0.02f;
    float mHeroMoveTime = 0.3f;

    Ref<LevelBackdrop> mBackdrop;
    /// The pipe that the brick pickups run through; it fades while the camera travels.
    Ref<Graphic> mPipe;
    Ref<Node> mPeopleHeroTran, mBrickStartTran, mOilStartTran;
    /// Each pair spans a rectangle: where enemies appear, where pickups start, and the two target areas of skills.
    Ref<Node> mEnemyTran1, mEnemyTran2;
    Ref<Node> mDropStartTran1, mDropStartTran2;
    Ref<Node> mRandomStartTran, mRandomEndTran;
    Ref<Node> mRandomStartTran_1, mRandomEndTran_1;
    std::vector<Ref<Node>> mRobatStartTrans, mNoPeopleFlyTrans, mSphereLightTrans;
    /// The way-points of a brick pickup.
    std::vector<Ref<Node>> mBrickMoveTrans;
    Template mStarPrefab;

    Ref<Label> mChapterCountTxt;
    Ref<WaveStrip> mWaveStrip;
    Ref<SpeedButton> mSpeedButton;
    Ref<Label> mBrickPercentageTxt;
    Ref<Graphic> mBrickPercentageImg;
    /// Tells what to do at the first wall, until the first tap.
    Ref<Node> mBrickMsgObj;
    Ref<Rig> mAmazingSkeletonG;
    Ref<CoinShower> mCoinShower;
    Ref<BattleShowInfoManager> mShowInfo;
};

/// A random point of the rectangle between two markers.
Vec2 RandomPointBetween(const Node& corner, const Node& otherCorner);

/// The scene of the running level; null outside one.
LevelScene* ActiveLevelScene();

}  // namespace keld
