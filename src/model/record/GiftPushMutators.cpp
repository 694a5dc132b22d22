// The life of a timed offer in the record: armed, shown, counted down and removed.

#include "app/util/DateTime.h"
#include "config/ShopTables.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/rewards/Rewards.h"
#include "model/rules/shop/PushGifts.h"

namespace keld {

namespace {

const Static_ShopGiftPush_t* PushRow(const std::string& giftID) {
    return StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
}

int64_t LifeSeconds(const Static_ShopGiftPush_t& push) { return int64_t{push.LimitDownTime} * kSecondsPerMinute; }
bool IsEndless(const Static_ShopGiftPush_t* push) { return push && push->LimitDownTime == -1; }
bool IsAdPack(const Static_ShopGiftPush_t* push) {
    return push && push->GiftType == static_cast<int>(PayShopGiftType::AdPack);
}

GoodsList RollRewards(const Static_ShopGift_t& gift) {
    return GameFunction::GetGoodsInfos(gift.RewardTypes, gift.RewardIDs, gift.RewardCounts);
}

GiftPushInfo& AddOffer(DataModel& record, const Static_ShopGiftPush_t& push) {
    if (IsAdPack(&push)) {
        // One ad pack runs at a time; its entry counts the ads watched for it.
        record.mShopGiftInfoDic.Set(ShopGiftType::AdPack,
                                    {{push.ID, ShopGiftInfo::Offer(push.ID, ShopGiftType::AdPack)}});
    }
    return record.mGiftPushInfos.Set(push.ID, {.giftID = push.ID, .limitTime = LifeSeconds(push)});
}

/// An offer that both of its tables describe, with its entry in the record.
struct ArmedOffer {
    const Static_ShopGiftPush_t* push = nullptr;
    const Static_ShopGift_t* gift = nullptr;
    GiftPushInfo* entry = nullptr;
    /// Whether the entry was added just now.
    bool isNew = false;
};

/// The offer with its entry, added when the record had none; without an entry when a table lacks its row.
ArmedOffer ArmOffer(DataModel& record, const std::string& giftID) {
    ArmedOffer offer{PushRow(giftID), StaticDataInterface::ShopGift().GetShopGiftData(giftID)};
    if (!offer.push || !offer.gift) return {};
    offer.entry = record.mGiftPushInfos.Find(giftID);
    offer.isNew = !offer.entry;
    if (offer.isNew) offer.entry = &AddOffer(record, *offer.push);
    return offer;
}

/// For an offer whose time is up: a looping one begins again, any other ends once its cool-down is over too.
bool EndsOrRestarts(GiftPushInfo& offer, const Static_ShopGiftPush_t* push) {
    if (!push || push->IsLoopTime != 1) return offer.coolTime <= 0;
    offer.limitTime = LifeSeconds(*push);
    return false;
}

}  // namespace

void UserModel::AddGiftPushInfo(const std::string& giftID) {
    const ArmedOffer offer = ArmOffer(*this, giftID);
    if (!offer.entry) return;
    if (offer.isNew) offer.entry->isNew = true;
    offer.entry->mGoodInfos = RollRewards(*offer.gift);
    ++offer.entry->pushTimes;
    offer.entry->pushTimeSpan = 0;
    offer.entry->coolTime = 0;
    UpdateGiftInitTime(giftID);
}

void UserModel::GiftPush(const std::string& giftID) {
    const ArmedOffer offer = ArmOffer(*this, giftID);
    if (!offer.entry) return;
    if (offer.isNew) offer.entry->mGoodInfos = RollRewards(*offer.gift);
    offer.entry->isNew = false;
    ++offer.entry->pushTimes;
    offer.entry->pushTimeSpan = GameFunction::TimestampNow();
    offer.entry->coolTime = offer.push->PushCD;
    mDataIsChanged = true;
}

void UserModel::UpdateGiftInitTime(const std::string& giftID) {
    mGifthPushInitTimeDic.Set(giftID, GameFunction::TimestampNow());
    mDataIsChanged = true;
}

void UserModel::RemoveGiftPush(const std::string& giftID) {
    if (mGiftPushInfos.Remove(giftID)) mDataIsChanged = true;
}

void UserModel::ClearGiftPushInfo() {
    for (auto& [giftID, offer] : mGiftPushInfos) offer.pushTimeSpan = offer.pushTimes = offer.coolTime = 0;
    mDataIsChanged = true;
}

void UserModel::UpdateGiftPushInfoDownTime() {
    std::vector<std::string> ended;
    for (auto& [giftID, offer] : mGiftPushInfos) {
        const auto* push = PushRow(giftID);
        if (offer.coolTime > 0) --offer.coolTime;
        if (offer.limitTime > 0) --offer.limitTime;
        const bool isTimeUp = offer.limitTime <= 0;
        if (isTimeUp && IsEndless(push)) continue;
        if ((isTimeUp && EndsOrRestarts(offer, push)) || GameFunction::IsGiftPushPointless(offer)) {
            ended.push_back(giftID);
        }
    }
    EndGiftPushes(ended);
}

void UserModel::UpdateOffLineGiftPushInfoDownTime(int64_t seconds) {
    std::vector<std::string> ended;
    for (auto& [giftID, offer] : mGiftPushInfos) {
        const auto* push = PushRow(giftID);
        offer.coolTime = std::max<int64_t>(0, offer.coolTime - seconds);
        offer.limitTime -= seconds;
        if (offer.limitTime < 0 && !IsEndless(push) && EndsOrRestarts(offer, push)) ended.push_back(giftID);
    }
    EndGiftPushes(ended);
}

void UserModel::EndGiftPushes(const std::vector<std::string>& giftIDs) {
    for (const std::string& giftID : giftIDs) {
        RemoveGiftPush(giftID);
        if (IsAdPack(PushRow(giftID))) mShopGiftInfoDic.Remove(ShopGiftType::AdPack);
    }
}

}  // namespace keld
