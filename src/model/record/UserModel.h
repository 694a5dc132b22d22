#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/core/MessageManager.h"
#include "model/record/DataModel.h"

namespace keld {

/// The player record with everything that changes it. Anyone may read its fields; changes go through the mutators
/// below, which mark it for saving. They test none of the game's rules: the operations of `ApiHelper` do that first.
class UserModel : public DataModel, public IMessageHandler {
public:
    /// The one record, loaded or created on first use. The tables must be loaded by then.
    static UserModel& Instance();
    /// Replaces the content of the one record; references to it stay valid.
    static void SetInstance(DataModel record);

    // Loading, saving and repair.

    /// Becomes the saved record, else a new player's. A save that cannot be read is kept aside.
    void Load();
    /// Subscribes to the save and daily-reset routes and repairs the record; before the daily store's first check,
    /// which may announce a new day.
    void Init();
    /// After the daily store's first check: renews the daily things if the store began its latest day afresh without
    /// the record hearing it (in a run cut short in between, or in an older version), and counts the time away.
    void CatchUp();
    /// Completes what an older save lacks and settles what it holds inconsistently.
    void CheckSafeData();
    /// Writes the record if it has changed and the first tutorial group is finished (or the tutorial is off).
    void SaveData();
    /// As `SaveData`, then has `then` run on the main thread once the write is on disk or has failed: true when the
    /// record as it stood at the call is on disk. At once when nothing is left to write.
    void SaveData(std::function<void(bool isOnDisk)> then);
    void MessageCallbackHandler(const std::string& route, const Value& message) override;

    // Look-ups that change nothing.

    /// The held amount of a prop; 0 when it was never owned.
    int64_t PropCount(const std::string& propID) const;
    /// The owned piece of that id, or null.
    EquipRef FindEquip(int64_t equipUid) const;
    /// The entry of a gift among those of its kind, or null.
    const ShopGiftInfo* FindShopGift(ShopGiftType kind, const std::string& giftID) const;
    /// The first entry among the gifts of a kind, or null.
    const ShopGiftInfo* FirstShopGift(ShopGiftType kind) const;
    bool IsUnLockDrill(const std::string& drillID) const;
    /// The sum of the manor's strength levels.
    int ManorTotalLevel() const;
    /// Whether the card is held, has a table row and has not expired.
    bool IsVipCardRunning(VipType vipType) const;
    /// The rights of all running cards; one right may appear more than once.
    std::vector<VipEntryType> GetUnlockVipEntryType() const;

    // The passing of time, by the game's own time, which never runs back: time in play counts second by second, by
    // the game's ticks, and time away is what lies past the latest moment that has been counted (`mLastReflashTime`).

    /// How far ahead of the game's time a stamp of a save from before the game kept its own time may lie and still be
    /// waited for; one further ahead is taken as made at the next new day. A card's purchase is never waited for.
    static constexpr int64_t kFarFutureMs = int64_t{32} * 24 * 3600 * 1000;

    /// The daily reset; it follows the daily store's new day.
    void RefreshNextDayData();
    /// Draws new goods for the daily shop.
    void RefreshDailyShopGoodInfo();
    /// Credits the time away, if the game's time lies at least `shortestMs` past what has been counted, and answers
    /// whether it did.
    bool CountTimeAway(int64_t shortestMs);
    /// One second of play, counted whatever the clock says.
    void UpdateOneSecond();
    /// Applies `seconds` in which the game was not running; it leaves what has been counted as it is.
    void UpdateOffLineData(int64_t seconds);
    /// The speed-up trial's second of play, and its share of time away.
    void UpdateTimeMultTrail();
    void UpdateOfflineTimeMultTrail(int64_t seconds);
    /// The battle-pass step of the daily reset.
    void RefreshFund();
    /// Gives back the day's speed-up trials.
    void RefreshMultSpeedTrail();
    /// Makes today's check-in claimable again.
    void ClearSignInData();

    // Tutorial and settings.

    void UpdateGuide(int groupID, int guideIndx);
    void AddFinishedGuideGroupID(int groupID);
    void SetZhenDong(bool isOn);
    void SwitchLanguageCode(const std::string& languageCode);
    /// The player's choice of language, kept at once: in the record where it may be saved, and aside from it, so that
    /// a choice made before the first lesson ends, while no progress is saved, lasts too.
    void ChooseLanguage(const std::string& languageCode);
    /// The language last chosen, kept aside from the record; empty when none was.
    static std::string ChosenLanguage();
    /// Notes that the rating prompt has been shown.
    void ShowFiveStar();
    /// Notes that the player has given a rating.
    void OpenFiveStar();

    // Props.

    /// Adds `count`, unchecked. Spent diamonds count for the tasks.
    void UpdateProps(const std::string& propsID, int64_t count);
    void SetProp(const std::string& propsID, int64_t count);
    /// The description a GM save slot is kept under.
    void SetSaveDataDes(const std::string& description);
    void AddPhysical(int64_t count);

    // Chapters and battles.

    /// Counts one more start of the chapter.
    void UpdateChallengeChapterCount(int chapterID);
    /// Raises the highest level reached in the current chapter; never lowers it.
    void UpdateChapterLevelID(int levelID);
    /// Finishes the current chapter and moves on to the next.
    void EndBattle();
    /// Goes back one chapter, never below `firstChapter` (a GM tool).
    void StepBackChapter(int firstChapter);
    void UpdateBattleSaveInfo(std::optional<BattleSaveInfo> battleSaveInfo);
    void RecieveChapterLevelBox(int chapterID, const std::string& levelBoxID);
    void BattleMultReward(int count);
    void SetInBattleMaxUseSkillID(const std::string& skillID);

    // Talents, cars and heroes.

    void UnlockDrill(const std::string& drillID);
    /// Raises an owned car by one level, or adds it at level 1 with the given flag.
    void UpCarLv(const std::string& carID, bool isNew);
    void OnWarCar(const std::string& carID);
    void CancleCarRed(const std::string& carID);
    void OnWarHero(const std::string& heroID);
    void UpHeroLv(const std::string& heroID);

    // Skills.

    /// Raises an owned skill by one level.
    void UpSkillLv(const std::string& skillID);
    void ResetSkillLv(const std::string& skillID);
    /// Adds a skill that cannot be used yet.
    void IncompleteUnlockingSkill(const std::string& skillID);
    /// Makes an owned skill usable.
    void CompleteUnlockingSkill(const std::string& skillID);
    void CancleSkillIsNew(const std::string& skillID);
    /// Puts the skill on the field, or takes it off when it is there.
    void OnWarSkill(const std::string& skillID);

    // Equipment.

    void OnWarEquip(EquipSlotType equipSlotType, int64_t equipUid);
    void OffWarEquip(EquipSlotType equipSlotType);
    void EquipSlotUpLv(EquipSlotType equipSlotType);
    void EquipSlotUpStage(EquipSlotType equipSlotType);
    void EquipCancleNew(int64_t equipUid);
    /// Toggles the lock.
    void EquipLock(int64_t equipUid);
    /// Raises a piece by one quality step and removes what the merge consumes.
    void EquipSyna(int64_t equipUid, const std::vector<int64_t>& consumeEquipUids);
    void ResetEquipSmallStage(int64_t equipUid);
    /// Adds a piece unless its id is present.
    void GetEquip(const EquipRef& equipInfo);
    /// Creates and adds a new piece; null when `equipID` has no table row.
    EquipRef GetEquip(const std::string& equipID, const std::string& quality);
    /// Adds to the stack of a material.
    void GetSpecialEquip(const std::string& equipID, int count);
    void SetEquipSuitID(const std::string& suitID);
    void SetEquipSuitTime(int64_t time);
    /// Counts one opened equipment box towards the guarantees.
    void OpenEquipShopBox();
    void ClearEquipShopBox();
    void ClearSEquipShopBox();
    /// Spends the openings that one piece of the player's choice costs.
    void ClearAutoEquipShopBox();
    /// Moves on in the list of fixed first pieces.
    void UpdateFixEquipOpenBox();

    // Shop, gifts, cards and funds.

    /// Counts one opening of a box, paid in the given way.
    void ChangeGoodRuleInfo(const std::string& goodID, GoodRuleType goodRuleType);
    void RefreshDailyShopGoodCount();
    void BuyDailyShopGood(const std::string& shopID);
    void BuyShopGift(ShopGiftType shopGiftType, const std::string& shopGiftID);
    /// Counts one ad watched toward an ad pack.
    void CountAdPackWatch(ShopGiftType kind, const std::string& giftID);
    /// Forgets an ad pack and its timed offer once its prize is claimed.
    void ClaimAdPack(ShopGiftType kind, const std::string& giftID);
    void BuyThreeDayGift(const std::string& giftID);
    /// Opens the three-day gift's window now, the first time only.
    void StartThreeDayWindow();
    void ReceiveThreeDayGift(const std::string& giftID);
    void SetIsBuyShop();
    /// Notes that the goods of the store's sale of this id have been granted.
    void AddGrantedTransaction(const std::string& transactionID);
    bool IsTransactionGranted(const std::string& transactionID) const;
    /// Starts the card's term now.
    void BuyVip(VipType vipType);
    void ReciveVipDayReward(VipType vipType);
    void BuyFund(const std::string& shopID);
    void RecieveFreeFund(FundsType fundsType, const std::string& uniqID);
    void RecieveAdvanceFund(FundsType fundsType, const std::string& uniqID);
    /// Begins the first battle-pass season if its feature has opened.
    void StartFoundsTime();

    // Timed offers.

    /// Arms an offer and rolls its rewards.
    void AddGiftPushInfo(const std::string& giftID);
    /// Notes that the offer was shown, which starts its cool-down.
    void GiftPush(const std::string& giftID);
    void RemoveGiftPush(const std::string& giftID);
    /// Forgets every showing and cool-down.
    void ClearGiftPushInfo();

    // Sign-in, idle rewards and the seven-day challenge.

    void SignIn();
    void HookAd(int count);
    void RececiveOnHookReward();
    void ReceiveChallengeTaskReward(const std::string& taskID);
    void ReceiveChallengeTaskRoundReward(const std::string& taskRewardID);
    /// Adds `number` to every open task of that type whose condition is "-1" or `condition`.
    void UpdateChallengeTaskInfoByTimes(TaskType taskType, const std::string& condition, int64_t number);
    void UpdateTaskInfo(TaskType taskType, const std::string& condition, int64_t count);

    // Manor.

    void ManorStrengthUp(ManorStrengthType manorStrengthType);
    void ManorStageUp();
    void ManorBuildUp(ManorBuildType manorBuildType);
    void ManorBuildUpClear();

    // Car events and ads.

    /// Draws one more waiting event for the current chapter.
    void AddTrainEvent();
    void UpdateTrainPoint(int value);
    /// Removes a waiting event; -1 removes them all.
    void RemoveTrainEvent(int64_t eventID);
    void AddTrainEventAdsTimes(int times);
    /// Counts an ad watched today for an event point; new events stop for the day at the remote limit.
    void AddEventWatchAdCount();
    void RecievePropReward(AdRewardType rewardType, RewardRecieveType recieveType);
    void WatchAd();
    /// Begins a speed-up trial.
    void AddMultSpeedTrail();

    /// Set by every change, cleared by a successful save.
    bool mDataIsChanged = false;

private:
    // A new player.
    void InitGameStartData();
    void InitStartHero();
    void InitEquip();
    void InitShop();
    void InitVip();
    void InitChallengeTaskData();

    void AddNewEquip(const EquipRef& piece);

    // Repair.
    void ClampDamagedValues();
    void GiveWhatEveryPlayerHas();
    void InitManorStrength();
    void CheckEquipData();
    void CheckManorData();
    void RebuildManor();
    void CheckChallengeTaskData();
    void CheckGoodRuleInfo();
    bool JudgeIsBuyedShop() const;
    void StartBattlePassTime();

    // The daily reset.
    void RefreshShopGiftInfo(ShopGiftType kind);
    void RefreshWeekGifts();
    void RefreshGoodRuleInfo();
    void RefreshVip();
    void RefreshThreeDayGift();
    void RefreshChallengeDayIndex();
    void RefreshBattlePass();
    void ForgetTheFarFuture();

    // Every second, and after time away.
    /// Notes that time has been counted up to `moment`.
    void CountUpTo(int64_t moment);
    /// A second of play: the count moves on to now.
    void UpdateReflashTime();
    void UpdateGoodRuleInfo(int64_t seconds);
    void UpdatePhysicalRecoveryDownTime();
    void UpdateOffLinePhysicalRecovery(int64_t seconds);
    void UpdateOnHookCumulativeTime();
    void UpdateOffLineOnHookCumulativeTime(int64_t seconds);
    void TrainEventPointDownTime();
    void TrainEventTriggerDownTime();
    void UpdateOffLineTrainEventPoints(int64_t seconds);
    void UpdateOffLineTrainEventTriggers(int64_t seconds);
    void RefreshEquipSuitID();

    // Timed offers.
    void UpdateGiftInitTime(const std::string& giftID);
    void UpdateGiftPushInfoDownTime();
    void UpdateOffLineGiftPushInfoDownTime(int64_t seconds);
    void EndGiftPushes(const std::vector<std::string>& giftIDs);
};

}  // namespace keld
