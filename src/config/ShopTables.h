#pragma once

#include "config/ConfigEnums.h"
#include "config/Table.h"

namespace keld {

/// A good that is bought with currency.
struct Static_Shop_t : TableRow {
    std::string GoodsID;               ///< good id
    int ShopType = 0;                  ///< 1 value store, 2 daily pool
    std::string GoodsName;             ///< display name
    std::string GoodsIcon;             ///< picture
    std::string BgIcon;                ///< unused
    int RewardType = 0;                ///< GoodsType of what is bought
    std::string RewardID;              ///< its id
    int64_t RewardCount = 0;           ///< its amount
    std::string CostGoodsID;           ///< item paid
    int64_t CostGoodsCount = 0;        ///< price
    int QuotaCount = 0;                ///< purchases per offer, 0 without limit
    float DiscountProbability = 0;     ///< chance of a discount in percent
    std::vector<float> Discounts;      ///< fractions taken off
    std::vector<int> DiscountWeights;  ///< weight of each
    int UnlockChapterID = 0;           ///< chapter from which it is offered
    std::string Remark;                ///< note for designers

    TABLE_COLUMNS(GoodsID, ShopType, GoodsName, GoodsIcon, BgIcon, RewardType, RewardID, RewardCount, CostGoodsID,
                  CostGoodsCount, QuotaCount, DiscountProbability, Discounts, DiscountWeights, UnlockChapterID, Remark)
};

/// Currency goods by id.
class StaticShop : public KeyedTable<Static_Shop_t, &Static_Shop_t::GoodsID> {
public:
    StaticShop() : KeyedTable("Shop", "GoodsID") {}

    const Static_Shop_t* GetShopGoodsData(const std::string& id) const { return Find(id); }
    const Rows<Static_Shop_t>& GetAllDatas() const { return All(); }
    Rows<Static_Shop_t> GetShopDataByShopType(int shopType) const;
};

/// A reward box.
struct Static_ShopBox_t : TableRow {
    std::string ID;                      ///< box id
    int BoxKind = 0;                     ///< ShopBoxKindType
    int Quality = 0;                     ///< opening animation
    std::string BgIcon;                  ///< background of its cell
    std::string Name;                    ///< display name
    std::vector<int> RewardTypes;        ///< GoodsType of each line
    std::vector<int> RewardTypeWeights;  ///< weight of each line
    std::vector<std::string> RewardIDs;  ///< ids
    std::vector<int64_t> RewardCounts;   ///< amounts
    int Minimum = 0;                     ///< openings that guarantee an epic piece
    std::string Remarks;                 ///< note for designers

    TABLE_COLUMNS(ID, BoxKind, Quality, BgIcon, Name, RewardTypes, RewardTypeWeights, RewardIDs, RewardCounts, Minimum,
                  Remarks)
};

/// Boxes by id.
class StaticShopBox : public KeyedTable<Static_ShopBox_t, &Static_ShopBox_t::ID> {
public:
    StaticShopBox() : KeyedTable("ShopBox", "ID") {}

    const Static_ShopBox_t* GetCardBox(const std::string& id) const { return Find(id); }
    std::vector<std::string> GetAllIds() const { return Keys(); }
    std::vector<std::string> GetShopBoxIdsByBoxKinds(const std::vector<ShopBoxKindType>& kinds) const;
};

/// The drop rates that a kind of box shows.
struct Static_ShopBoxRule_t : TableRow {
    int BoxKind = 0;                   ///< ShopBoxKindType
    std::vector<int> GoodTypes;        ///< GoodsType of each drop
    std::vector<std::string> GoodIDs;  ///< ids
    std::vector<int> EquipQualitys;    ///< quality shown
    std::vector<float> GoodWeights;    ///< rate shown

    TABLE_COLUMNS(BoxKind, GoodTypes, GoodIDs, EquipQualitys, GoodWeights)
};

/// Shown drop rates by box kind.
class StaticShopBoxRule : public KeyedTable<Static_ShopBoxRule_t, &Static_ShopBoxRule_t::BoxKind> {
public:
    StaticShopBoxRule() : KeyedTable("ShopBoxRule", "BoxKind") {}

    const Static_ShopBoxRule_t* GetShopBoxRuleData(int boxKind) const { return Find(boxKind); }
};

/// How a box or good may be paid.
struct Static_ShopBuyRule_t : TableRow {
    std::string GoodsID;                 ///< box or good
    int Type = 0;                        ///< 1 is a box opened with keys
    std::string Name;                    ///< note for designers
    int FreeTimes = 0;                   ///< free uses
    std::string ExclusivePropID;         ///< key item
    int64_t ExclusivePropCounts = 0;     ///< keys per opening
    int LimitUseExclusivePropCount = 0;  ///< uses of keys, -1 without limit
    int AdCount = 0;                     ///< openings by ad
    int64_t AdInterval = 0;              ///< seconds between ad openings
    std::string CommonPropID;            ///< currency
    int64_t CommonPropCount = 0;         ///< price

    TABLE_COLUMNS(GoodsID, Type, Name, FreeTimes, ExclusivePropID, ExclusivePropCounts, LimitUseExclusivePropCount,
                  AdCount, AdInterval, CommonPropID, CommonPropCount)
};

/// Payment rules by box or good.
class StaticShopBuyRule : public KeyedTable<Static_ShopBuyRule_t, &Static_ShopBuyRule_t::GoodsID> {
public:
    StaticShopBuyRule() : KeyedTable("ShopBuyRule", "GoodsID") {}

    const Static_ShopBuyRule_t* GetShopBuyRule(const std::string& id) const { return Find(id); }
    const Rows<Static_ShopBuyRule_t>& GetAllShopBuyRule() const { return All(); }
};

/// A store product or gift pack.
struct Static_ShopGift_t : TableRow {
    std::string GiftID;                  ///< gift id
    std::string RealGiftID;              ///< id that a purchase is recorded under, if another
    std::string ProductionId;            ///< store product id
    int GiftKind = 0;                    ///< ShopGiftType
    std::string Icon;                    ///< picture
    std::string CommonName;              ///< unused
    std::string Name;                    ///< display name
    int Price = 0;                       ///< price, 0 is free
    int OrigonPrice = 0;                 ///< former price
    int BuyCount = 0;                    ///< purchases allowed (-1 without limit), or ads to watch
    int UnlockType = 0;                  ///< 1 is offered from a chapter on
    std::string UnlockID;                ///< that chapter
    std::string ShowDiscount;            ///< value label
    std::vector<int> RewardTypes;        ///< GoodsType of each reward
    std::vector<std::string> RewardIDs;  ///< ids
    std::vector<int64_t> RewardCounts;   ///< amounts
    int FirstRewardType = 0;             ///< extra of the first purchase, GoodsType
    std::string FirstRewardID;           ///< its id
    int64_t FirstRewardCount = 0;        ///< its amount
    int64_t RefreshDayCount = 0;         ///< days until a pass starts over

    TABLE_COLUMNS(GiftID, RealGiftID, ProductionId, GiftKind, Icon, CommonName, Name, Price, OrigonPrice, BuyCount,
                  UnlockType, UnlockID, ShowDiscount, RewardTypes, RewardIDs, RewardCounts, FirstRewardType,
                  FirstRewardID, FirstRewardCount, RefreshDayCount)
};

/// Store products by gift id.
class StaticShopGift : public KeyedTable<Static_ShopGift_t, &Static_ShopGift_t::GiftID> {
public:
    StaticShopGift() : KeyedTable("ShopGift", "GiftID") {}

    const Static_ShopGift_t* GetShopGiftData(const std::string& id) const { return Find(id); }
    const Rows<Static_ShopGift_t>& GetAllData() const { return All(); }
    std::vector<std::string> GetAllIds() const { return Keys(); }
    const Static_ShopGift_t* GetShopGiftDataByRealGiftID(const std::string& realGiftID) const;
    const Static_ShopGift_t* GetShopGiftDataByProductionId(const std::string& productionId) const;
    Rows<Static_ShopGift_t> GetShopGiftList(ShopGiftType kind) const;
    /// The latest chapter gift that is open and not yet bought; failing that the next to open, or the last.
    const Static_ShopGift_t* GetNewShopGiftByChapterIDAndCanBuy(int chapterID) const;
};

/// When a gift is pushed as a limited offer.
struct Static_ShopGiftPush_t : TableRow {
    std::string ID;                          ///< the gift
    int GiftType = 0;                        ///< PayShopGiftType
    int GroupType = 0;                       ///< only one offer of a group runs at a time
    int CommonGiftTypePushTime = 0;          ///< seconds before it is created again
    std::vector<int> InitType;               ///< GiftInitType events that create it
    std::vector<std::string> InitContionue;  ///< condition of each, -1 for any
    int PushPriority = 0;                    ///< the highest is shown first
    std::vector<int> PushType;               ///< GiftPushType events that show it
    std::vector<std::string> PushContionue;  ///< condition of each
    int IsPop = 0;                           ///< 1 opens its window at once
    int PushCD = 0;                          ///< seconds between showings
    int LimitDownTime = 0;                   ///< minutes it lasts, -1 for ever
    int IsLoopTime = 0;                      ///< 1 restarts the countdown

    TABLE_COLUMNS(ID, GiftType, GroupType, CommonGiftTypePushTime, InitType, InitContionue, PushPriority, PushType,
                  PushContionue, IsPop, PushCD, LimitDownTime, IsLoopTime)
};

/// Push rules by gift id.
class StaticShopGiftPush : public KeyedTable<Static_ShopGiftPush_t, &Static_ShopGiftPush_t::ID> {
public:
    StaticShopGiftPush() : KeyedTable("ShopGiftPush", "ID") {}

    const Static_ShopGiftPush_t* GetShopGiftPushData(const std::string& id) const { return Find(id); }
    const Rows<Static_ShopGiftPush_t>& GetAllData() const { return All(); }
    std::vector<std::string> GetAllIds() const { return Keys(); }
};

/// A VIP card.
struct Static_ShopVip_t : TableRow {
    std::string VipID;                       ///< card id
    std::string Name;                        ///< display name
    int Type = 0;                            ///< VipType
    int Quality = 0;                         ///< picture set
    int Price = 0;                           ///< unused
    std::string Discount;                    ///< value label
    std::vector<int> MastRewardTypes;        ///< at purchase, GoodsType of each reward
    std::vector<std::string> MastRewardIDs;  ///< at purchase, ids
    std::vector<int64_t> MastRewardCounts;   ///< at purchase, amounts
    std::vector<int> DayRewardTypes;         ///< daily, GoodsType of each reward
    std::vector<std::string> DayRewardIDs;   ///< daily, ids
    std::vector<int64_t> DayRewardCounts;    ///< daily, amounts
    int BuyLimitCount = 0;                   ///< unused
    int DayCount = 0;                        ///< days it lasts, -1 for ever
    std::vector<int> EntryTypes;             ///< VipEntryType of each right
    std::vector<std::string> EntryDes;       ///< description of each right

    TABLE_COLUMNS(VipID, Name, Type, Quality, Price, Discount, MastRewardTypes, MastRewardIDs, MastRewardCounts,
                  DayRewardTypes, DayRewardIDs, DayRewardCounts, BuyLimitCount, DayCount, EntryTypes, EntryDes)
};

/// VIP cards by id.
class StaticShopVip : public KeyedTable<Static_ShopVip_t, &Static_ShopVip_t::VipID> {
public:
    StaticShopVip() : KeyedTable("ShopVip", "VipID") {}

    const Static_ShopVip_t* GetShopVipData(const std::string& id) const { return Find(id); }
    /// The last card of a type.
    const Static_ShopVip_t* GetShopVipData(VipType type) const;
    std::vector<std::string> GetAllIds() const { return Keys(); }
};

/// A step of a fund or of the pass.
struct Static_ShopFunds_t : TableRow {
    std::string UniqID;                          ///< step id
    std::string ShopID;                          ///< gift that buys the fund
    int FundsType = 0;                           ///< FundsType
    int UnlockType = 0;                          ///< unused
    int UnlockConditional = 0;                   ///< progress needed (for the pass, beyond the earlier steps)
    std::vector<int> FreeRewardTypes;            ///< free track, GoodsType of each reward
    std::vector<std::string> FreeRewardIDs;      ///< free track, ids
    std::vector<int64_t> FreeRewardCounts;       ///< free track, amounts
    std::vector<int> AdvancedRewardTypes;        ///< paid track, GoodsType of each reward
    std::vector<std::string> AdvancedRewardIDs;  ///< paid track, ids
    std::vector<int64_t> AdvancedRewardCounts;   ///< paid track, amounts

    TABLE_COLUMNS(UniqID, ShopID, FundsType, UnlockType, UnlockConditional, FreeRewardTypes, FreeRewardIDs,
                  FreeRewardCounts, AdvancedRewardTypes, AdvancedRewardIDs, AdvancedRewardCounts)
};

/// The steps of all funds. A type may list several funds, among which the remote configuration chooses.
class StaticShopFunds : public KeyedTable<Static_ShopFunds_t, &Static_ShopFunds_t::UniqID> {
public:
    StaticShopFunds() : KeyedTable("ShopFunds", "UniqID") {}

    const Static_ShopFunds_t* GetShopFunds(const std::string& uniqID) const { return Find(uniqID); }
    /// The steps of the fund in force for a FundsType.
    Rows<Static_ShopFunds_t> GetShopFundListByFundType(int fundType) const;
    /// The product of the type's first fund; empty when the type has none.
    std::string GetShopIDByFundType(int fundType) const;
    /// The step at the same position in the type's other fund; empty when there is none.
    std::string GetChangeUniqID(const std::string& uniqID, int fundType) const;

private:
    Rows<Static_ShopFunds_t> StepsOfType(int fundType) const;
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticShop& Shop();
const StaticShopBox& ShopBox();
const StaticShopGift& ShopGift();
const StaticShopBuyRule& ShopBuyRule();
const StaticShopVip& ShopVip();
const StaticShopGiftPush& ShopGiftPush();
const StaticShopFunds& ShopFunds();
const StaticShopBoxRule& ShopBoxRule();
}  // namespace StaticDataInterface

}  // namespace keld
