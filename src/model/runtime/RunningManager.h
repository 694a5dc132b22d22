#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/core/CustomBehaviour.h"
#include "config/ConfigEnums.h"
#include "engine/core/Value.h"
#include "model/record/RecordTypes.h"

namespace keld {

/// Which level mode runs. `None` is the main one, the hero's fight; `HeroFight` is never assigned.
enum class BattleType { None, PullBrick, HeroFight };

/// The screen that the hub opens on arrival.
enum class OpenDialogType { None, Talent, Car, NewSkill, Equip };

/// The hub's current tab.
enum class BottomUI { Shop, Skill, Main, Talent, Car, Other };

/// What several parts of the game share while it runs and nobody saves. It also drives the player record's clock,
/// keeps the ad service in step with what the player has bought, watches the network, and holds the dialogs that wait
/// for a quiet moment on the main page.
class RunningManager : public SceneSingleton<RunningManager, CustomBehaviour> {
public:
    /// A dialog that waits to be opened.
    struct DelayDialogInfo {
        std::string dialogRes;
        Bag parameters;
    };

    /// Reads the stamina limits; call it once the tables are loaded.
    void InitStaticData();
    /// Starts the timers; call it once the player record is initialised.
    void Init();

    /// The name of the loaded scene.
    std::string CurScene() const;

    bool IsConnectNetwork() const { return mIsConnectNetwork; }
    /// Asks the platform once more, for the retry button of the no-network dialog.
    void TryCheckNetwork();
    /// Switches the ad service's premium mode to what the player's cards give.
    void RefreshAdState();
    /// Removes interstitial ads for the rest of the run once the player has earned that.
    void RefreshIntervalAdState();

    /// Queues a dialog, unless one of that path is waiting already.
    void AddDelayDialog(const std::string& dialogRes, Bag parameters = {}, int priorityLevel = 0);
    /// Opens one waiting dialog of the highest priority, if the main page is in front and nothing else is going on.
    void OpenDelayDialog();
    void RemoveDelayDialog(const std::string& dialogName);
    /// Queues the rating prompt if the player has never seen it.
    void ShowFiveStarDialog();

    /// Seconds per stamina point, and the stamina at which recovery stops.
    int64_t PhysicalRecoveryDownTime = 0;
    int64_t MaxPhysical = 0;
    /// Language code to the language's own name, in menu order.
    OrderedMap<std::string, std::string> mLanguageDic;

    // The hub.
    keld::OpenDialogType OpenDialogType = keld::OpenDialogType::None;
    BottomUI mBottomUI = BottomUI::Main;
    /// True until the hub has handled its first arrival.
    bool mIsFirstLoginGame = true;
    /// Seconds until the main page may open a waiting car event by itself.
    int mEventCD = 1;
    /// How many car events the main page last saw waiting.
    int mOldEventCount = 0;
    /// The waiting dialogs by priority; no list is empty.
    std::map<int, std::vector<DelayDialogInfo>> mDelayDialog;

    // The shop.
    /// Where the shop page should go when it next opens; the page clears it.
    Bag mOpenShopDialogParam;
    bool mIsOpenShopDialog = false;
    /// The box being opened right now, and how many at once.
    ShopBoxKindType mOpenBoxKindType = ShopBoxKindType::None;
    int mOpenBoxCount = 0;
    /// A high-quality skill picked at the last unlock; offers sell its cards.
    std::string mHightQualitySkillID;

    // The running chapter.
    BattleType mBattleType = BattleType::None;
    /// The units that count as the player's robots and drones.
    static inline const std::vector<std::string> mAllRobatIDs = {"prop25", "prop25_1", "prop25_2",
                                                                 "propS",  "IceUAV",   "DuYeFire"};
    /// The pickups that have reached the hero in this run; a resumed run starts from its saved count.
    int BrickCount() const { return mBrickCount; }
    void CountPulledBrick() { ++mBrickCount; }
    void RestoreBrickCount(int count) { mBrickCount = count; }
    /// The car's pull force as the level began, and after its last change.
    int MinForce() const { return mMinForce; }
    int MaxForce() const { return mMaxForce; }
    void RecordStartForce(int force) { mMinForce = force; }
    void RecordFinalForce(int force) { mMaxForce = force; }
    /// Under which placement the chapter's rewards are reported.
    PropPosType mChapterEndPosType = PropPosType::chapter_reward;

    // Developer switches.
    float mZhendongCount = 1;
    bool mIsOpenBattleUI = true;
    bool mIsOpenBattleGreenBg = false;
    bool mIsOpenBattleGM = false;

    /// The no-network dialog is open; it clears this when it closes.
    bool mIsOpenConnentRemainDialog = false;

private:
    /// Seconds without a network before the player is told.
    static constexpr int kCheckNetworkTime = 5;

    void OnCreate() override;
    void StartTimeScheduler();
    void TickPlayer();
    void CheckNetwork();

    bool mIsConnectNetwork = false;
    int mCheckNetworkTimer = kCheckNetworkTime;
    bool mIsSetIntervalAdState = false;
    int mBrickCount = 0;
    int mMinForce = 0;
    int mMaxForce = 0;
};

}  // namespace keld
