#pragma once

#include <deque>

#include "battle/level/BattleController.h"
#include "level/controller/BattlefieldEffects.h"
#include "level/controller/MyWaveData.h"
#include "level/controller/PickCallback.h"
#include "level/controller/PullPhase.h"

namespace keld {

class AllBrickCtr;
class CarCtr;
class LevelScene;
struct Static_Chapter_t;
struct Static_Intensify_t;

/// Where upgrades are offered.
enum class OfferKind { Ad = 1, Shop, ThreeChoose };

/// The rules of a running chapter, for both level modes: the pull phase and the fight of each level, waves, score,
/// upgrades, props, and the run's end. The scene shows it and calls `BattleUpdate`. It outlives its scenes.
///
/// What a mode may do differently is virtual.
class LevelController : public BattleController {
public:
    using PropCounts = OrderedMap<std::string, int>;

    // The run's beginning and its saved state (RunOpening.cpp).

    /// Starts a run, or resumes the saved one of that chapter, and makes this the active controller. Without
    /// `loadScene` the caller has loaded the scene, which must not have started yet.
    void OpenBattleScene(const BattleChapterData& data, bool loadScene = true);
    /// Prepares for a new scene, which this controller then serves.
    void Init(LevelScene& scene);
    /// The scene is gone. Unless another run has been opened meanwhile, the controller stops being active.
    void OnSceneClosed();
    /// The saved state of the running chapter, or null.
    virtual const BattleSaveInfo* SavedRun() const;
    virtual void SaveBattleInfo();
    /// Whether the run leaves its traces: analytics, the count of bricks pulled, the place that the end's rewards are
    /// booked to, and the skill used most.
    virtual bool IsRecorded() const { return true; }
    /// Gives the new hero of a resumed run the upgrades that changed the old one directly.
    void ReapplyHeroUpgrades();

    /// What the scene, the car, the wall and the HUD share while a wall is pulled at.
    PullPhase& Pull() { return mPull; }
    const PullPhase& Pull() const { return mPull; }
    /// Each is null while there is none.
    LevelScene* Scene() const;
    CarCtr* Car() const;
    AllBrickCtr* Wall() const;
    bool HasChains() const;

    // The frame step, score, pause and the idle hint (LevelController.cpp).

    /// `time` is in level time.
    void BattleUpdate(float time);
    /// -1 while undecided, 0 lost, 1 won.
    int CheckBattleOver() const;
    /// Queues a change; one is applied per frame.
    void ChangeScore(float amount) override { mScoreQueue.push_back(amount); }
    void ChangeScoreMast(float amount) { mAllScore += amount; }
    /// The score of a resumed run.
    void RestoreScore(float score) { mAllScore = score; }
    /// The score as the player reads it.
    int ShownScore() const;
    /// Pauses are not counted: one `Resume` ends any number.
    virtual void Pause();
    void Resume();
    float TimeScale() const { return mTimeScale * mBattleTimeRate; }
    /// Switches the speed-up on or off; on, level time runs `fastRate` times as fast.
    void SwitchFastFight(float fastRate);
    /// Counts real seconds played while level time runs.
    void CountPlayTime(float seconds) {
        if (TimeScale() != 0) mTotalTime += seconds;
    }
    /// Both hide the idle hint and wind its countdown up.
    void StartRemainCheck() { ResetRemainCheck(true); }
    void StopRemainCheck() { ResetRemainCheck(false); }
    /// The camera's half height: a narrow screen still shows the whole width.
    static float GetCurCameraOrthographicSize();

    // Walls and waves (Waves.cpp).

    void InitBattleProcessData();
    /// The next wall to build, which it counts. Empty for a chapter without walls.
    std::string GetBrickGroupID();
    /// The wall built last.
    std::string GetCurBrickGroupID() const;
    /// The wall that `GetBrickGroupID` gives next, without counting it. Empty for a chapter without walls.
    std::string PeekBrickGroupID() const;
    /// A gas station takes the place of a wall, so the next wall stands one place further on.
    void SkipWallPlace() { ++mBrickModPosIndex; }
    /// True only for the first wall filled since the run opened.
    bool TakeFirstEntryScene() { return std::exchange(mIsFirstEntryScene, false); }

    // Between the pull phase and the fight (PhaseSwitch.cpp).

    /// Enters the state after a second.
    void ChangeState(BattleState battleState);
    void SetChangeState(BattleState battleState);
    /// Whether the chapter is late enough for ads.
    bool IsAdChapter() const;
    /// Whether this run offers chains, score, cards and a revive for ads.
    bool OffersAds() const;
    /// Opens the offer of one more chain for an ad; it does not pause.
    void OpenMorePullsDialog();
    /// Whether much of a well upgraded skill is still stuck in the wall.
    bool PopGetPullIsEnoughSkillConditional() const;
    void AdAddChainCountCallBack();
    void CloseAddChainCountCallBack();

    // The end of a level and of the run (LevelEnd.cpp).

    void GameFinish();
    void ShopCloseCallBack();
    void GameFinishedCallBack();
    /// Gives the run up.
    void GameLose();
    /// The run has ended, and its upgrades go with it.
    void ClearUpgrades();
    /// Wins a gas station's level.
    void ThreeChoosePass() { Decide(kWon); }
    void AdRebirdCallBack();
    void AdREbirdCloseCallBack() { Resume(); }
    void OpenShopAdDialog() override;
    void GM_PassLv();
    void GM_PassChapter();
    /// Tells analytics that `levelCount` levels have ended.
    void ReportLevelEnd(int levelCount, bool isWin);
    /// Whether a forced break may follow a level shop or the run's end, the publisher's gap aside: none in the first
    /// lesson (the run that began before the tutorial's first group was finished), and none after a run that was left
    /// before any fight began or any level was won.
    bool AllowsForcedBreak() const { return !mIsFirstLesson && mHasBeenPlayed; }

    // Which upgrades are offered (UpgradeOffers.cpp).

    std::vector<std::string> GetRandomIntensifyIDs(OfferKind kind, const std::string& guideID = {});
    /// A paid re-draw: the same plan's kinds of cards, its fixed slots drawn anew too, among the cards not `shown`.
    /// Empty when nothing else can be drawn.
    std::vector<std::string> RedrawIntensifyIDs(OfferKind kind, const std::vector<std::string>& shown);
    /// The one card offered for an ad; empty when there is none.
    std::string GetRandomIntensifyID();
    /// The skill systems that the run has upgrades of.
    std::vector<int> GetMyHaveSkillSystemType() const;
    int GetCurSkillChooseCount(const std::string& skillID) const;
    /// The skill that most was spent on; empty when there is none.
    std::string GetRandomSkillID() const;

    // Taking upgrades, and what they add up to (UpgradePicks.cpp).

    /// What the upgrade dialogs count: cards taken from a choice of three, shops left, score bought for an ad, and the
    /// showings and views of the card offered for an ad.
    void CountThreeChoose() { ++mThreeIndex; }
    void CountShopVisit() { ++mShopIndex; }
    void CountScoreAd() { ++mThreeChooseScoreAdCount; }
    void CountAdShopShown() { ++mOpenAdShopDialogCount; }
    void CountAdShopWatched() { ++mOpenADShopDialogWatchCount; }
    /// Applies an upgrade, saves the run and ends a pause.
    void ThreeChooseCallBack(const std::string& intensifyID, bool isGm = false);
    /// Pauses for an extra choice of three cards, as soon as no other one is open.
    void OpenExtraThreeChoose();
    AttributeMap GetIntensifyAttrDataByEffectArea(const std::string& effectArea) override;
    AttributeMap GetIntensifyDataBySkillID(const std::string& skillID, const std::string& effectArea,
                                           bool isNeedReCalute) override;
    /// Has the sums worked out anew.
    void ClearAllThreeIntenfence();
    /// The bricks that the upgrades put on each wall, by prop.
    PropCounts GetIntensifyDataByEffectArea(const std::string& effectArea) const;

    // Skill props and skill numbers (SkillProps.cpp).

    void AddSkillProp(const std::string& propID, int count, bool isCarSkill = false);
    void AddCarSkillProp(const std::string& propID, int count);
    void AddEquipSkillProp(const std::string& propID, int count);
    /// What a button shows: the first positive count of the equipment, the car and the hero.
    int GetSkillPropCount(const std::string& propID) const;
    /// Spends from that same count.
    void RemoveSkillProp(const std::string& propID, int count) override;
    /// From the lowest quality to the highest.
    static std::vector<std::string> SortPropByQuality(std::vector<std::string> propIDs);
    float GetSkillDamage(const std::string& skillID, const Static_Skill_t& row) override;
    SkillAttrMap GetSkillBaseAttr(const std::string& skillID) override;
    int GetSkillExtraTriggerCount() override;

    static constexpr int kUndecided = -1, kLost = 0, kWon = 1;

    bool mIsInitFinish = false;
    bool mIsPause = false;
    /// 0 in a pause, else 1.
    float mTimeScale = 1;
    /// The speed-up, which lasts from run to run.
    bool mIsFastFight = false;
    float mBattleTimeRate = 1;
    /// Real seconds played in this scene.
    float mTotalTime = 0;

    BattleState mNextBattleState = BattleState::NONE;
    int mBattleResult = kUndecided;
    const Static_Chapter_t* mCurStaticChapterData = nullptr;
    /// The level's place on the wave strip, and among the backdrops of this scene.
    int mIntervalIndex = 0;
    int mEnemyIntervalIndex = 0;
    /// The walls built in this run, and the places for a wall used in this scene.
    int mBrickModIndex = 0;
    int mBrickModPosIndex = 0;
    /// The scene's first wall has not been filled yet.
    bool mIsFirstEntryScene = true;
    float mAllScore = 0;

    bool mWaveFinished = false;
    /// The current level is a gas station, of one of two kinds.
    bool mIsNextGoToTheGasStation = false;
    bool mIsShop = false;
    bool mIsThreeChoose = false;

    int mChangeCarIndex = 0;
    /// The robots on the field, by the prop that brought them.
    OrderedMap<std::string, UnitPtr> mBattleRobatObjectDatas;

    BattlefieldEffects mBattlefieldEffects;

    /// The run's ads: watched for chains, for a revive and for score; the card offer's showings and views.
    int mGetPullAdCount = 0;
    int mAdRebirthCount = 0;
    int mThreeChooseScoreAdCount = 0;
    int mOpenAdShopDialogCount = 0;
    int mOpenADShopDialogWatchCount = 0;

    /// Every upgrade taken, and the records of those that last.
    std::vector<std::string> mAllIntensifyIDs;
    std::vector<IntensifyData> mIntensifyDatas;
    /// How many choices of three and shops have been closed.
    int mThreeIndex = 0;
    int mShopIndex = 0;
    /// The skill props of the hero, the car and the equipment.
    PropCounts mDropPropIDDic, mCarPropIDDic, mEquipPropIDDic;

protected:
    virtual std::string SceneName() const = 0;
    /// What a mode sets up for a new scene, just before its pull phase begins.
    virtual void PrepareScene() {}
    /// Plays a step of an opening that holds the rest of the frame back; false while none does.
    virtual bool UpdateOpening(float) { return false; }
    /// Sends the enemies that are due.
    virtual void BattleProcessUpdate(float time);
    /// What follows a won level that is not the last; the level has been counted.
    virtual void OnLevelWon();
    void ReportLevelStart();
    /// Whether a saved run of another chapter is taken up rather than thrown away.
    virtual bool IsResumable(const BattleSaveInfo& save) const { return save.chapterID == mCurChapterID; }
    /// Whether any ad may be offered before the run has ended.
    virtual bool HasInLevelAds() const { return IsAdChapter(); }
    /// Whether the player's progress and loadout allow the upgrade.
    virtual bool IsOffered(const Static_Intensify_t& row, OfferKind kind) const;
    /// The part of that which every mode shares: where it appears, repeats, locks, the skills on the field and the
    /// upgrades it needs first.
    bool IsAllowed(const Static_Intensify_t& row, OfferKind kind) const;
    /// What taking any card does first, before the card is known.
    virtual void BeginPick();
    /// What a lasting upgrade does at once.
    virtual void AfterPick(const Static_Intensify_t& row);
    virtual void ResetRemainCheck(bool isRunning);
    virtual void UpdateCheckRemian(float time);

    /// The "callBack" for a dialog whose pick is simply applied.
    PickCallback PickTaker();
    bool HasNextLevel() const;
    /// Whether the level has enemy groups; one without is never won by fighting.
    bool HasWaves() const { return !mBattleWaveDataList.empty(); }
    /// Empty when the chapter has no walls.
    std::string BrickGroupAt(int index) const;

    /// The idle hint's countdown, in level time.
    bool mIsStartRemainCheck = false;
    float mCurRemainCheckTime = 0;

private:
    /// How far the steps after a decided result have got.
    enum class OverStep { Decided, Finishing };

    void ResetRun(const BattleChapterData& data);
    void ReadPlayer();
    void RestoreRun(const BattleSaveInfo& save);

    void UpdateState(float time);
    void Decide(int result);
    void UpdateWin();
    void UpdateLoss(float time);
    void UpdateScore(float time);

    void UpdateWaitChangeState(float time);
    /// True while the offer holds the fight back.
    bool UpdateMorePullsOffer(float time, bool isWallStill);
    bool IsMorePullsWorthOffering() const;
    void UpdateChangeState(float time);

    void BeginNextLevel();
    void OpenEndDialog(int levelCount, bool isWin);
    bool CanOfferRevive() const;
    void OfferRevive();
    void Revive();

    std::vector<const Static_Intensify_t*> Candidates(OfferKind kind) const;
    /// The draw plan's offer among the candidates not `left`; without `keepsFixedSlots` the fixed slots draw freely.
    std::vector<std::string> DrawPlannedOffer(OfferKind kind, const std::vector<std::string>& left,
                                              bool keepsFixedSlots);
    /// The price of the upgrades taken for each skill on the field that has any.
    OrderedMap<std::string, int> ScoreBySkill() const;

    void UpdateExtraThreeChoose();
    bool IsChoosing() const;
    void GrantProp(const Static_Intensify_t& row);
    void ApplyToHero(const Static_Intensify_t& row);
    void ApplyToCar(const Static_Intensify_t& row);
    void FirePermanentProp(const std::string& propID);

    PullPhase mPull;
    OverStep mBattleOverState = OverStep::Decided;
    float mBattleOverTimer = 0;
    /// Where a revived hero goes on: a stray shot or poison can also fell him between two fights.
    BattleState mStateBeforeResult = BattleState::Battle;
    /// The end dialog has been opened.
    bool mIsRunEnded = false;
    /// This run is the tutorial's first lesson.
    bool mIsFirstLesson = false;
    /// A fight has begun, or a level has been won, since the run opened.
    bool mHasBeenPlayed = false;

    float mChangeStateTimer = 0;
    /// Seconds for which the wall has stood still.
    float mWaitChangeTimer = 0;
    bool mIsHaveAddScore = false;
    /// The offer of more chains has been considered in this level, and is open.
    bool mAdAddChainWaveCount = false;
    bool mIsPopAd = false;

    std::deque<float> mScoreQueue;
    float mScoreScaleAnimTimer = 0;

    std::vector<MyWaveData> mBattleWaveDataList;
    float mWaveTimer = 0;

    int mWaitingThreeChooseCount = 0;
    OrderedMap<std::string, AttributeMap> mIntensifyAttrDataByEffectAreaDic, mIntensifyDataBySkillIDDic;
    OrderedMap<std::string, SkillAttrMap> mSkillBaseAttrCacheDic;
    OrderedMap<std::string, float> mSkillCaluteDemageDic;
    std::vector<float> mSkillExtraTriggerCountProprity;
};

/// The controller of the run being played, whichever its mode; null outside a level.
LevelController* ActiveLevelController();

}  // namespace keld
