/*
 * Arms timed offers and brings up their popups. InitGiftPush draws one of the offers that
 * PushEligibility lets through, records it as running and passes it to NotifyGiftPush. That one
 * goes on to AutoOpenGiftPush only if some offer is due, and the popup is then opened at once or
 * queued.
 */
#include "model/rules/shop/PushGifts.h"

#include "app/core/ConstantDialogs.h"
#include "app/dialog/DialogManager.h"
#include "app/util/RandomHelper.h"
#include "config/ShopTables.h"
#include "model/GuideState.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/PushEligibility.h"
#include "model/runtime/RunningManager.h"

namespace keld::GameFunction {

namespace {

using PushRow = Static_ShopGiftPush_t;

/// Any one of the offers that share the highest priority. `offers` is not empty.
const std::string& DrawMostUrgent(Rows<PushRow> offers) {
    // `offers` is a copy, so thinning it leaves the caller's list alone. Of the priorities 3, 5
    // and 5, the two offers with 5 stay in the draw. The returned reference points into the table
    // row, not into this list.
    const int highest = std::ranges::max(offers, {}, &PushRow::PushPriority)->PushPriority;
    std::erase_if(offers, [&](const PushRow* offer) { return offer->PushPriority < highest; });
    return RandomHelper::RandomItem(offers)->ID;
}

/// Null for a kind that has none.
const char* PopupOf(PayShopGiftType kind) {
    switch (kind) {
        case PayShopGiftType::ThreeDay: return Constant::ThreeDayDialog;
        case PayShopGiftType::Chapter:
        case PayShopGiftType::CarGift:
        case PayShopGiftType::NewCard:
        case PayShopGiftType::HighQualityCard:
        case PayShopGiftType::StrengthOnWarCard:
        case PayShopGiftType::OneSEquip: return Constant::ShopLimitGiftDialog;
        case PayShopGiftType::AdPack: return Constant::ShopAdGiftDialog;
        case PayShopGiftType::VipRandom: return Constant::VipOneDialog;
        case PayShopGiftType::SixSEquip: return Constant::SixSEquipGiftPushDialog;
        default: return nullptr;
    }
}

}  // namespace

void InitGiftPush(GiftInitType trigger) {
    const auto candidates =
        StaticDataInterface::ShopGiftPush().Where([&](const PushRow& row) { return CanCreateGiftPush(row, trigger); });
    if (candidates.empty()) return;
    const std::string& giftID = DrawMostUrgent(candidates);
    // Must come before the notification: GiftIsDuringPush finds an offer due only when it is among
    // the running ones.
    UserModel::Instance().AddGiftPushInfo(giftID);
    NotifyGiftPush(GiftPushType::GiftInit, {giftID});
}

void NotifyGiftPush(GiftPushType trigger, const std::vector<std::string>& giftIDs) {
    const auto due = StaticDataInterface::ShopGiftPush().Where(
        [&](const PushRow& row) { return GiftIsDuringPush(row.ID, trigger); });
    if (!due.empty()) AutoOpenGiftPush(giftIDs.empty() ? DrawMostUrgent(due) : giftIDs.front());
}

void AutoOpenGiftPush(const std::string& giftID) {
    const auto* push = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
    // During a tutorial step the popup is dropped, not queued; the offer itself keeps running.
    if (!push || IsGuideStepRunning()) return;
    const auto kind = static_cast<PayShopGiftType>(push->GiftType);
    const char* popup = PopupOf(kind);
    if (!popup || !HasScreen(popup)) return;
    // The VIP dialog takes the same ID under another key.
    const Bag parameters{{kind == PayShopGiftType::VipRandom ? "vipID" : "giftID", giftID}, {"isNotifyPushGift", true}};
    // Any value other than 1 leaves the popup to the delayed dialogs.
    if (push->IsPop == 1) {
        DialogManager::Instance()->CreateDialog(popup, parameters);
    } else {
        RunningManager::Instance()->AddDelayDialog(popup, parameters);
    }
}

int GetPushGiftPriority(const std::string& giftID) {
    const auto* push = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
    // Ranks an unknown offer no higher than any known one.
    return push ? push->PushPriority : std::numeric_limits<int>::min();
}

}  // namespace keld::GameFunction
