// Boxes, gifts, VIP cards and funds.

#include "app/core/ConstantFunctions.h"
#include "config/ShopTables.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/progress/Unlocks.h"
#include "model/rules/shop/ShopRules.h"
#include "model/rules/shop/Vip.h"

namespace keld {

namespace {

/// Whether the gift opens its kind's list and costs nothing.
bool IsLeadingFreeGift(ShopGiftType kind, const std::string& giftID) {
    const auto gifts = StaticDataInterface::ShopGift().GetShopGiftList(kind);
    // The test for an empty list must come first, since `front()` needs an element.
    return !gifts.empty() && gifts.front()->GiftID == giftID && gifts.front()->Price == 0;
}

// Enters the step with both rewards untaken if it is missing; an existing step keeps its flags.
// The result refers into the record, so writing to it changes the save data.
FundsInfo& FundStep(DataModel& record, FundsType type, const std::string& uniqID) {
    auto& steps = record.mFundsInfoDic[type];
    steps.Add(uniqID, {uniqID});
    return steps[uniqID];
}

}  // namespace

void UserModel::ChangeGoodRuleInfo(const std::string& goodID, GoodRuleType goodRuleType) {
    const auto* row = StaticDataInterface::ShopBuyRule().GetShopBuyRule(goodID);
    // A good without an entry gets its allowances from the table before one is used up. With
    // neither a row nor an entry, the call does nothing.
    if (row) mGoodRuleInfoDic.Add(goodID, GameFunction::GetGoodRuleInfo(*row));
    GoodRuleInfo* rule = mGoodRuleInfoDic.Find(goodID);
    if (!rule) return;
    if (goodRuleType == GoodRuleType::Free) {
        // `freeCount` and `adCount` hold what is left, `exclusivePropCount` what was used. From 3
        // ads left, an opening by ad leaves 2 and restarts the wait. Callers must have checked
        // that something is left. Payment by `CommonProp` touches no counter.
        --rule->freeCount;
    } else if (goodRuleType == GoodRuleType::ExclusiveProp) {
        ++rule->exclusivePropCount;
    } else if (goodRuleType == GoodRuleType::Ad) {
        --rule->adCount;
        rule->adCD = row ? row->AdInterval : 0;
    }
    mDataIsChanged = true;
}

void UserModel::RefreshDailyShopGoodCount() {
    ++mDailyFreeRefreshCount;
    mDataIsChanged = true;
}

void UserModel::BuyDailyShopGood(const std::string& shopID) {
    ShopGoodInfo* good = mDailyShopGoodInfoDic.Find(shopID);
    if (!good) return;
    ++good->buyCount;
    mDataIsChanged = true;
}

// Null when the kind or the gift has no entry. `Find` is used at both levels, so that a lookup
// adds nothing to the record.
const ShopGiftInfo* UserModel::FindShopGift(ShopGiftType kind, const std::string& giftID) const {
    const ShopGiftGroup* gifts = mShopGiftInfoDic.Find(kind);
    return gifts ? gifts->Find(giftID) : nullptr;
}

const ShopGiftInfo* UserModel::FirstShopGift(ShopGiftType kind) const {
    const ShopGiftGroup* gifts = mShopGiftInfoDic.Find(kind);
    // A kind can be present with no gifts in it, as `CheckSafeData` adds such empty groups.
    return gifts && !gifts->Empty() ? &gifts->First()->second : nullptr;
}

void UserModel::BuyShopGift(ShopGiftType shopGiftType, const std::string& shopGiftID) {
    ShopGiftGroup& gifts = mShopGiftInfoDic[shopGiftType];
    // A first purchase starts from an offer with count 0 and ends at 1; a later one only raises
    // the count.
    gifts.Add(shopGiftID, ShopGiftInfo::Offer(shopGiftID, shopGiftType));
    ++gifts[shopGiftID].buyCount;
    mDataIsChanged = true;
    // The purchase is already counted here; what follows is the extra bookkeeping of some kinds.
    // The daily, weekly and `RewardTrueGift` kinds need none, and so their free gifts do not raise
    // `mDailyFreeGetShopGiftCount`.
    switch (shopGiftType) {
        case ShopGiftType::ChapterGift: RemoveGiftPush(shopGiftID); break;
        case ShopGiftType::ThreeGift: BuyThreeDayGift(shopGiftID); break;
        case ShopGiftType::Fund: BuyFund(shopGiftID); break;
        case ShopGiftType::DialyGift:
        case ShopGiftType::WeekGift:
        case ShopGiftType::RewardTrueGift: break;
        default:
            if (IsLeadingFreeGift(shopGiftType, shopGiftID)) ++mDailyFreeGetShopGiftCount;
    }
}

// For these packs `buyCount` counts views. The entry may be created by this very call, which is
// why its id is written each time.
void UserModel::CountAdPackWatch(ShopGiftType kind, const std::string& giftID) {
    ShopGiftInfo& watched = mShopGiftInfoDic[kind][giftID];
    watched.shopID = giftID;
    ++watched.buyCount;
    mDataIsChanged = true;
}

void UserModel::ClaimAdPack(ShopGiftType kind, const std::string& giftID) {
    // Removing the entry also drops its views, so that the next `CountAdPackWatch` begins anew.
    mShopGiftInfoDic[kind].Remove(giftID);
    RemoveGiftPush(giftID);
    mDataIsChanged = true;
}

void UserModel::BuyThreeDayGift(const std::string& giftID) {
    // Starts at day 1 with nothing claimed. Buying the same gift again replaces the entry and
    // begins at day 1 once more.
    mThreeDayGiftInfos.Set(giftID, {giftID, 1, false});
    mDataIsChanged = true;
    RemoveGiftPush(giftID);
}

void UserModel::StartThreeDayWindow() {
    // Only the first call sets the moment; later ones must not push the window forward.
    if (mThreeDayTimeSpan != kNotStarted) return;
    mThreeDayTimeSpan = GameFunction::TimestampNow();
    mDataIsChanged = true;
}

void UserModel::ReceiveThreeDayGift(const std::string& giftID) {
    ThreeDayGiftInfo* gift = mThreeDayGiftInfos.Find(giftID);
    if (!gift) return;
    // `dayIndex` moves on to the next day to claim: after day 1 it is 2. Callers should look at
    // `isSigin` beforehand, as it is set here but not tested.
    ++gift->dayIndex;
    gift->isSigin = true;
    mDataIsChanged = true;
}

void UserModel::SetIsBuyShop() {
    // `std::exchange` hands back the old value, so only the first purchase raises the changed
    // mark.
    if (!std::exchange(mIsBuyShop, true)) mDataIsChanged = true;
}

// Only notes the id; the goods are not handed out here. A repeated id is not stored twice.
void UserModel::AddGrantedTransaction(const std::string& transactionID) {
    if (IsTransactionGranted(transactionID)) return;
    mGrantedTransactionIDs.push_back(transactionID);
    mDataIsChanged = true;
}

bool UserModel::IsTransactionGranted(const std::string& transactionID) const {
    return std::ranges::find(mGrantedTransactionIDs, transactionID) != mGrantedTransactionIDs.end();
}

void UserModel::BuyVip(VipType vipType) {
    // Replaces a card already held: its term counts from now, without adding days that were left,
    // and the daily rewards taken go back to 0.
    mVipInfoDic.Set(vipType, {vipType, GameFunction::TimestampNow(), 0});
    mDataIsChanged = true;
}

void UserModel::ReciveVipDayReward(VipType vipType) {
    VipInfo* card = mVipInfoDic.Find(vipType);
    if (!card) return;
    ++card->dayRewardSign;
    mDataIsChanged = true;
}

bool UserModel::IsVipCardRunning(VipType vipType) const {
    const VipInfo* card = mVipInfoDic.Find(vipType);
    const auto* row = card ? StaticDataInterface::ShopVip().GetShopVipData(vipType) : nullptr;
    // `row` is set only when a card was found, so testing it also guards `card`. A card whose type
    // has left the table counts as not running.
    return row && !GameFunction::IsVipTermOver(card->timeTap, row->DayCount);
}

std::vector<VipEntryType> UserModel::GetUnlockVipEntryType() const {
    std::vector<VipEntryType> rights;
    for (const auto& [type, card] : mVipInfoDic) {
        if (!IsVipCardRunning(type)) continue;
        // The row needs no null test, because `IsVipCardRunning` is true only if it exists. A
        // right that two running cards share is listed twice.
        for (int right : StaticDataInterface::ShopVip().GetShopVipData(type)->EntryTypes) {
            rights.push_back(static_cast<VipEntryType>(right));
        }
    }
    return rights;
}

void UserModel::BuyFund(const std::string& shopID) {
    // A fund that is already owned keeps its first purchase time.
    if (mBuyFundsDic.Add(shopID, {shopID, GameFunction::TimestampNow()})) mDataIsChanged = true;
}

void UserModel::RecieveFreeFund(FundsType fundsType, const std::string& uniqID) {
    if (!std::exchange(FundStep(*this, fundsType, uniqID).isGetFreeReward, true)) mDataIsChanged = true;
}

void UserModel::RecieveAdvanceFund(FundsType fundsType, const std::string& uniqID) {
    if (!std::exchange(FundStep(*this, fundsType, uniqID).isGetAdvancedReward, true)) mDataIsChanged = true;
}

void UserModel::StartBattlePassTime() {
    // Once unlocked, the start moment stays fixed. While locked, each call tests again and leaves
    // `kNotStarted`. The changed mark is left to the callers, `CheckSafeData` and
    // `StartFoundsTime`.
    if (mBattlePassIsUnlock) return;
    mBattlePassIsUnlock = GameFunction::IsUnlockFunction(Constant::Function_Key_FunctionBattlePass);
    mBattlePassTimeSpan = mBattlePassIsUnlock ? GameFunction::TimestampNow() : kNotStarted;
}

void UserModel::StartFoundsTime() {
    StartBattlePassTime();
    mDataIsChanged = true;
}

}  // namespace keld
