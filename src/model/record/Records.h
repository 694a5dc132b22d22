#pragma once

// The small records that the player record keeps in its maps. Their field names are the save format.

#include <cstdint>
#include <string>

#include "config/ConfigEnums.h"
#include "model/record/GoodsInfo.h"
#include "model/record/RecordTypes.h"

namespace keld {

struct CarInfo {
    std::string carID;
    int level = 0;
    bool isNew = false;

    void Describe(Fields& fields);
};

struct SkillInfo {
    std::string skillID;
    int level = 0;
    bool isNew = false;
    /// False while the skill is still being unlocked.
    bool isCanUse = false;

    void Describe(Fields& fields);
};

struct HeroBaseInfo {
    std::string heroID;
    int level = 0;

    void Describe(Fields& fields);
};

/// A place for equipment. The level and stage belong to the slot, not to the piece in it.
struct EquipSlotInfo {
    EquipSlotType equipSlotType = EquipSlotType::None;
    EquipType equipType = EquipType::None;
    int level = 0;
    int stage = 0;
    int64_t equipUid = kNoEquipUid;

    void Describe(Fields& fields);
};

struct TaskInfo {
    std::string taskID;
    int64_t times = 0;
    TaskStatus taskStatus = TaskStatus::None;

    void Describe(Fields& fields);
};

struct ShopGoodBaseInfo {
    std::string shopID;
    int buyCount = 0;
    /// 0 means none.
    float discount = 0;

    void Describe(Fields& fields);
};

/// One of today's goods in the daily shop.
struct ShopGoodInfo : ShopGoodBaseInfo {
    int shopType = 0;

    void Describe(Fields& fields);
};

/// A gift pack that is on offer or has been bought.
struct ShopGiftInfo : ShopGoodBaseInfo {
    ShopGiftType giftType = ShopGiftType::None;

    /// The entry of a gift that has not been bought yet.
    static ShopGiftInfo Offer(std::string giftID, ShopGiftType kind);

    void Describe(Fields& fields);
};

/// What is left today of the ways to pay for one shop box.
struct GoodRuleInfo {
    std::string shopID;
    /// Openings already paid with the box's key.
    int exclusivePropCount = 0;
    int freeCount = 0;
    int adCount = 0;
    /// Seconds until the next opening by ad.
    int64_t adCD = 0;

    void Describe(Fields& fields);
};

struct VipInfo {
    VipType vipType = VipType::None;
    /// When the card was last bought.
    int64_t timeTap = 0;
    /// Daily rewards taken today.
    int dayRewardSign = 0;

    void Describe(Fields& fields);
};

struct ThreeDayGiftInfo {
    std::string giftID;
    /// The next day to claim, from 1.
    int dayIndex = 0;
    bool isSigin = false;

    void Describe(Fields& fields);
};

/// A timed offer that is running.
struct GiftPushInfo {
    std::string giftID;
    /// How often the offer was armed or shown.
    int64_t pushTimes = 0;
    /// Seconds until it may be shown again.
    int64_t coolTime = 0;
    /// Seconds of life left; negative for an offer without a limit.
    int64_t limitTime = 0;
    /// When it was last shown.
    int64_t pushTimeSpan = 0;
    bool isNew = false;
    /// The rewards, rolled when the offer was armed.
    GoodsList mGoodInfos{};

    void Describe(Fields& fields);
};

struct ManorStrengthInfo {
    ManorStrengthType strengthType = ManorStrengthType::None;
    int level = 0;

    void Describe(Fields& fields);
};

struct ManorBuildInfo {
    ManorBuildType buildType = ManorBuildType::None;
    int level = 0;

    void Describe(Fields& fields);
};

/// Which rewards of one fund step have been taken.
struct FundsInfo {
    std::string uniqID;
    bool isGetFreeReward = false;
    bool isGetAdvancedReward = false;

    void Describe(Fields& fields);
};

struct FundsBuyInfo {
    std::string shopID;
    int64_t buyTimeSpan = 0;

    void Describe(Fields& fields);
};

/// Today's claims of the stamina offer, by the way they were paid.
struct AdRewardInfo {
    int freeCount = 0;
    int adCount = 0;
    int propChangeCount = 0;

    void Describe(Fields& fields);
};

/// A car event that waits for the player.
struct EventAdInfo {
    int64_t eventUID = 0;
    /// The `BubbleId` of its table row.
    int eventID = 0;
    int rewardType = 0;
    bool isNew = false;

    void Describe(Fields& fields);
};

}  // namespace keld
