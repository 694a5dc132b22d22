/*
 * Answers what the offer buttons of the main page show, working from the player's running offers,
 * the purchase records, the shop tables and the remote settings. Nothing is kept between calls, so
 * the answers follow the record and can be asked for again on every refresh. An offer's kind comes
 * from its push row, and offers without a row match no kind. The two three-day tiers are told
 * apart by ID and left out of both the ad pack and the offer list.
 */
#include "ui/hub/main/MainOffers.h"

#include "app/remote/RemoteConfigLoader.h"
#include "app/util/DateTime.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld::MainOffers {
namespace {

// The first tier's push row supplies the window length and the loop flag for the whole gift; the
// second tier matters only for exclusion and purchase.
constexpr const char* kFirstTier = "ThreeDayGift1";
constexpr const char* kSecondTier = "ThreeDayGift2";

/// The push gift kinds that get a button of their own.
constexpr PayShopGiftType kLimitKinds[] = {
    PayShopGiftType::CarGift,           PayShopGiftType::NewCard,   PayShopGiftType::HighQualityCard,
    PayShopGiftType::StrengthOnWarCard, PayShopGiftType::VipRandom, PayShopGiftType::OneSEquip,
    PayShopGiftType::SixSEquip,
};

bool IsThreeDayTier(const std::string& giftID) { return giftID == kFirstTier || giftID == kSecondTier; }

std::optional<PayShopGiftType> KindOf(const std::string& giftID) {
    const auto* push = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
    if (!push) return std::nullopt;
    return static_cast<PayShopGiftType>(push->GiftType);
}

/// The first running ad pack offer, other than the three-day gift; null when none runs.
const GiftPushInfo* FirstAdPackOffer() {
    for (const auto& [giftID, offer] : UserModel::Instance().mGiftPushInfos) {
        // An empty kind never equals AdPack, so offers without a push row are passed over. The
        // result points into the player's record and should be used at once, not stored.
        if (!IsThreeDayTier(giftID) && KindOf(giftID) == PayShopGiftType::AdPack) return &offer;
    }
    return nullptr;
}

bool IsAdGiftOpen() { return RemoteConfigLoader::Instance()->mRemoteConfigAdPackShow.IsOpenAdGift; }

/// The push row of the three-day gift, once its window has begun.
const Static_ShopGiftPush_t* StartedThreeDayRow() {
    if (UserModel::Instance().mThreeDayTimeSpan == kNotStarted) return nullptr;
    return StaticDataInterface::ShopGiftPush().GetShopGiftPushData(kFirstTier);
}

}  // namespace

bool IsLimitGift(const std::string& giftID) {
    const auto kind = KindOf(giftID);
    return kind && std::ranges::find(kLimitKinds, *kind) != std::end(kLimitKinds);
}

// Wider than IsLimitGift: a kind missing from `kLimitKinds` still counts here, as long as it is
// not an ad pack.
bool IsShowLimitGiftObj() {
    return std::ranges::any_of(UserModel::Instance().mGiftPushInfos.Keys(), [](const std::string& giftID) {
        const auto kind = KindOf(giftID);
        return !IsThreeDayTier(giftID) && kind && *kind != PayShopGiftType::AdPack;
    });
}

bool IsShowAdPackLimit() { return IsAdGiftOpen() && FirstAdPackOffer(); }

std::string GetAdPackDownTime() {
    const GiftPushInfo* offer = IsAdGiftOpen() ? FirstAdPackOffer() : nullptr;
    return offer ? GameFunction::ShowRuleTimeSpan(offer->limitTime) : "";
}

bool IsAdPackRed() {
    if (!IsAdGiftOpen()) return false;
    const UserModel& user = UserModel::Instance();
    const ShopGiftInfo* pack = user.FirstShopGift(ShopGiftType::AdPack);
    // The pack must still be among the running offers; a full count on an expired one shows no
    // dot.
    if (!pack || !user.mGiftPushInfos.Find(pack->shopID)) return false;
    const auto* row = StaticDataInterface::ShopGift().GetShopGiftData(pack->shopID);
    // With a `BuyCount` of 3, the dot appears at 3 and not at 2. ClaimableAdPack in MainScene.cpp
    // applies the same rule and should change with it.
    return row && pack->buyCount >= row->BuyCount;
}

std::string GetThreeDayDownTime() {
    const auto* row = StartedThreeDayRow();
    if (!row) return "";
    // `LimitDownTime` is in minutes and is turned into days: 4320 gives 3.
    return GameFunction::ShowDayIntervalTimeSpan(UserModel::Instance().mThreeDayTimeSpan,
                                                 row->LimitDownTime / kMinutesPerDay);
}

bool IsThreeDayWindowOver() {
    const auto* row = StartedThreeDayRow();
    if (!row || row->IsLoopTime == 1) return false;
    // A three-day window is over as soon as DaysSince reaches 3.
    return GameFunction::DaysSince(UserModel::Instance().mThreeDayTimeSpan) >= row->LimitDownTime / kMinutesPerDay;
}

bool IsThreeDayGiftBought() {
    return GameFunction::IsBuyThreeDayGift(kFirstTier) || GameFunction::IsBuyThreeDayGift(kSecondTier);
}

}  // namespace keld::MainOffers
