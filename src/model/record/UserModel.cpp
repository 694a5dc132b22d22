// The record's life: loading, a new player's start, start-up and saving.

#include "model/record/UserModel.h"

#include "app/core/ConstantGoods.h"
#include "app/core/ConstantKeys.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/GameSettings.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/save/ReflashDataManager.h"
#include "app/util/DateTime.h"
#include "config/EventTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "model/rules/common/TimeTexts.h"

namespace keld {

using GameFunction::TimestampNow;

namespace {

struct CurrentRecord {
    UserModel record;
    bool isLoaded = false;
};

}  // namespace

UserModel& UserModel::Instance() {
    CurrentRecord& current = Global<CurrentRecord>();
    if (!current.isLoaded) [[unlikely]] {
        // A save file that cannot be opened at all must stop the game, not pass for a new player's.
        PlayerPrefsEx::Open();
        // Set before loading: the rules that fill a new player's shop read the record while it is being made.
        current.isLoaded = true;
        current.record.Load();
    }
    return current.record;
}

void UserModel::SetInstance(DataModel record) {
    CurrentRecord& current = Global<CurrentRecord>();
    current.isLoaded = true;
    static_cast<DataModel&>(current.record) = std::move(record);
    current.record.mDataIsChanged = true;
}

void UserModel::Load() {
    // The save sets aside, kept and told, a version whose record cannot be read, and an older version's file whose
    // record cannot: a record that is absent then is a new player's, and overwrites nothing that may yet be read.
    std::optional<DataModel> saved = PlayerPrefsEx::GetObject<DataModel>(Constant::KEY_USER_SAVE_DATA);
    static_cast<DataModel&>(*this) = saved ? std::move(*saved) : DataModel();
    if (!saved) InitGameStartData();
}

void UserModel::InitGameStartData() {
    const StaticConfig& configs = StaticDataInterface::Configs();
    mChapterID = 1;
    mIsOpenZhenDong = true;
    SetProp(Constant::Gold_ID, configs.GetLongDataById("StartGold"));
    SetProp(Constant::Diamond_ID, configs.GetLongDataById("StartDiamond"));
    SetProp(Constant::Physical_ID, configs.GetLongDataById("StartPhysical"));
    SetProp(Constant::Car_ID, 0);
    mPhysicalRecoveryDownTime = configs.GetLongDataById("RecovePhysicalTime");
    mOnWarCarID = configs.GetDataById("StartCarID");
    UpCarLv(mOnWarCarID, false);
    InitStartHero();
    InitEquip();
    InitShop();
    InitVip();
    mSignInIndex = 1;
    InitChallengeTaskData();
    mCreateRoleTimestamp = mLastReflashTime = mLoginReflashTime = TimestampNow();
    mDataIsChanged = true;
}

void UserModel::InitStartHero() {
    mOnWarHeroID = StaticDataInterface::Configs().GetDataById("StartHeroID");
    mHeroInfos.Set(mOnWarHeroID, {mOnWarHeroID, 1});
}

void UserModel::InitEquip() {
    static constexpr std::pair<EquipSlotType, EquipType> kSlots[] = {
        {EquipSlotType::First, EquipType::Weapon},     {EquipSlotType::Second, EquipType::Clothing},
        {EquipSlotType::Third, EquipType::Decoration}, {EquipSlotType::Fourth, EquipType::Decoration},
        {EquipSlotType::Fifth, EquipType::Tool},       {EquipSlotType::Sixth, EquipType::Tool}};
    for (const auto& [slot, type] : kSlots) {
        mEquipSlotInfoDic.Set(slot, {.equipSlotType = slot, .equipType = type, .level = 1});
    }
}

void UserModel::InitShop() {
    using enum ShopGiftType;
    for (ShopGiftType kind : {ChapterGift, DialyGift, WeekGift, GoodGift, ThreeGift, RewardTrueGift, RandomRewardGift,
                              PropNoEngoughGift, AdPack}) {
        mShopGiftInfoDic.Set(kind, {});
    }
    RefreshGoodRuleInfo();
    RefreshDailyShopGoodInfo();
    RefreshShopGiftInfo(DialyGift);
    RefreshShopGiftInfo(WeekGift);
}

void UserModel::InitVip() { mVipInfoDic.Set(VipType::Free, {VipType::Free}); }

void UserModel::InitChallengeTaskData() {
    if (int64_t* points = mProps.Find(Constant::ChallengeTaskRewardPoint)) *points = 0;
    mAllChallengeTaskInfos.Clear();
    CheckChallengeTaskData();
    mChallengeTaskRoundRewards.Clear();
    for (const auto* reward :
         StaticDataInterface::SevenDayTaskReward().GetTaskRewardByRound(mChallengeTaskRoundIndex)) {
        mChallengeTaskRoundRewards.Set(reward->Id, false);
    }
}

void UserModel::Init() {
    MessageManager::Instance().AddListener(Constant::MSG_SAVE_DATA, this);
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_REFLASH_DATA, this);
    UpdateGuide(0, 0);
    CheckSafeData();
}

void UserModel::CatchUp() {
    // A day missed before today is made up for by the store's next new day.
    const int64_t today = ReflashDataManager::DayOf(TimestampNow());
    const bool isRenewalMissed =
        ReflashDataManager::LastCheckDay() == today && ReflashDataManager::DayOf(mLoginReflashTime) != today;
    if (isRenewalMissed) {
        LogInfo("The daily store began the day afresh without the record, which renews it now");
        RefreshNextDayData();
    }
    CountTimeAway(kMsPerSecond);
}

void UserModel::SaveData() {
    if (!mDataIsChanged) return;
    const int firstGroup = StaticDataInterface::Guide().GetStartGuideGroupID();
    const bool isPastFirstGuide = std::ranges::count(mFinishedGuideGroupList, firstGroup) > 0;
    if (!isPastFirstGuide && !GameSettings::Instance()->GAME_GUIDE_OFF) return;
    if (!PlayerPrefsEx::SetObject<DataModel>(Constant::KEY_USER_SAVE_DATA, *this)) return;
    mDataIsChanged = false;
    // A write that fails is tried again at the next save.
    PlayerPrefsEx::WhenWritten([](bool isOnDisk) {
        if (!isOnDisk) Instance().mDataIsChanged = true;
    });
    LogDebug("用户信息保存成功");
}

void UserModel::SaveData(std::function<void(bool isOnDisk)> then) {
    SaveData();
    // Unchanged now: the record as it stands is on disk or on its way there.
    const bool isHanded = !mDataIsChanged;
    PlayerPrefsEx::WhenWritten([then = std::move(then), isHanded](bool isOnDisk) {
        if (then) then(isOnDisk && isHanded);
    });
}

void UserModel::MessageCallbackHandler(const std::string& route, const Value&) {
    if (route == Constant::MSG_SAVE_DATA) {
        SaveData();
    } else if (route == CommonEventType::COMMON_EVENT_REFLASH_DATA) {
        // Only a run cut short between the record's save and the store's could have the store begin the record's
        // day again.
        if (ReflashDataManager::DayOf(mLoginReflashTime) != ReflashDataManager::DayOf(TimestampNow())) {
            RefreshNextDayData();
        }
    }
}

}  // namespace keld
