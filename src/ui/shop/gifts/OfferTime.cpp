/*
 * Answers the questions that the offer popups and rows share: whether an offer ends, how long it
 * still runs, whether it can be bought, and how its old price reads.
 */
#include "ui/shop/gifts/OfferTime.h"

#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

/// The currency that the offers' former prices are given in, as cents.
constexpr std::string_view kFormerCurrency = "USD";

}  // namespace

bool OfferHasEnd(const std::string& giftID) {
    const auto* push = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
    // A limit of 0 still counts as an end; a negative limit or a missing row means none.
    return push && push->LimitDownTime >= 0;
}

void ShowOfferTimeLeft(Label* label, const std::string& giftID) {
    const GiftPushInfo* offer = UserModel::Instance().mGiftPushInfos.Find(giftID);
    if (!label || !offer) return;
    const bool hasEnd = OfferHasEnd(giftID);
    SetParentShown(label, hasEnd);
    // A limitTime of -3 is written as 0, so an expired offer shows no negative time.
    if (hasEnd) label->SetText(GameFunction::ShowRuleTimeSpan(std::max<int64_t>(offer->limitTime, 0)));
}

bool IsOfferSoldOut(const Static_ShopGift_t& gift) {
    const bool hasRolledContents = static_cast<ShopGiftType>(gift.GiftKind) == ShopGiftType::RandomRewardGift;
    // Other gift kinds return false here even when their offer is gone, since their contents do
    // not depend on it.
    if (!hasRolledContents || UserModel::Instance().mGiftPushInfos.Contains(gift.GiftID)) return false;
    GameFunction::ShowTip("Sold Out");
    return true;
}

std::string FormerPrice(int cents) {
    return Figures::Current().Price(cents, kFormerCurrency, Figures::Cents::UnlessWhole);
}

}  // namespace keld
