// The life of a timed offer in the record: armed, shown, counted down and removed.

#include "config/StaticDataInterface.h"
#include "model/record/UserModel.h"
#include "model/rules/PushGifts.h"
#include "model/rules/Rewards.h"
#include "model/rules/TimeTexts.h"

namespace keld {

namespace {

const Static_ShopGiftPush_t* PushRow(const std::string& giftID) {
    return StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
}

int64_t LifeSeconds(const Static_ShopGiftPush_t& push) { return int64_t{push.LimitDownTime} * 60; }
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

/// For an offer whose time is up: a looping one begins again, any other ends once its cool-down is over too.
bool EndsOrRestarts(GiftPushInfo& offer, const Static_ShopGiftPush_t* push) {
    if (!push || push->IsLoopTime != 1) return offer.coolTime <= 0;
    offer.limitTime = LifeSeconds(*push);
    return false;
}

}  // namespace

void UserModel::AddGiftPushInfo(const std::string& giftID) {
    const auto* push = PushRow(giftID);
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
    if (!push || !gift) return;
    GiftPushInfo* offer = mGiftPushInfos.Find(giftID);
    if (!offer) {
        offer = &AddOffer(*this, *push);
        offer->isNew = true;
    }
    offer->mGoodInfos = RollRewards(*gift);
    ++offer->pushTimes;
    offer->pushTimeSpan = 0;
    offer->coolTime = 0;
    UpdateGiftInitTime(giftID);
}

void UserModel::GiftPush(const std::string& giftID) {
    const auto* push = PushRow(giftID);
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
    if (!push || !gift) return;
    GiftPushInfo* offer = mGiftPushInfos.Find(giftID);
    if (!offer) {
        offer = &AddOffer(*this, *push);
        offer->mGoodInfos = RollRewards(*gift);
    }
    offer->isNew = false;
    ++offer->pushTimes;
    offer->pushTimeSpan = GameFunction::TimestampNow();
    offer->coolTime = push->PushCD;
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
