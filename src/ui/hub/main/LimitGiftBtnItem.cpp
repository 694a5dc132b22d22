/*
 * Shows one offer as a button and opens the dialog that suits its kind. Init finds the offer's
 * rows, keeps its kind and starts the countdown, whose refresh looks the offer up in the player's
 * record each time. LookOf serves both the drawing and the press, so a new kind of offer is added
 * there once.
 */
#include "ui/hub/main/LimitGiftBtnItem.h"

#include "app/core/ConstantDialogs.h"
#include "config/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

/// How a kind of offer is shown: its icon, its dialog, and the parameter under which that takes the gift.
struct OfferLook {
    // A place in mGiftSprites, from 0 to 3, so the order of that list must match the cases below.
    int icon;
    const char* dialog;
    const char* idKey = "giftID";
};

std::optional<OfferLook> LookOf(PayShopGiftType kind) {
    using enum PayShopGiftType;
    switch (kind) {
        case CarGift: return OfferLook{0, Constant::ShopLimitGiftDialog};
        case NewCard:
        case HighQualityCard:
        case StrengthOnWarCard: return OfferLook{1, Constant::ShopLimitGiftDialog};
        // This dialog takes the ID as vipID; under the default key it would not find it.
        case VipRandom: return OfferLook{2, Constant::VipOneDialog, "vipID"};
        case SixSEquip: return OfferLook{3, Constant::SixSEquipGiftPushDialog};
        case OneSEquip: return OfferLook{3, Constant::ShopLimitGiftDialog};
        // Other kinds keep the picture they have, and a press on them only makes the click sound.
        default: return std::nullopt;
    }
}

}  // namespace

REGISTER_CLASS(LimitGiftBtnItem);

void LimitGiftBtnItem::Describe(Fields& fields) {
    FIELD(mGiftImg), FIELD(mGiftSprites), FIELD(mNameTxt), FIELD(mDownTimeTxt);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void LimitGiftBtnItem::Init(std::string giftID) {
    mGiftID = std::move(giftID);
    const auto* push = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(mGiftID);
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(mGiftID);
    // Both rows are needed, the push row for the kind and the time limit, the gift row for the
    // name. If both are absent, ShopGiftPush is the one reported.
    if (!push || !gift) {
        SetShown(this, false);
        return ReportMissingRow(push ? "ShopGift" : "ShopGiftPush", mGiftID);
    }
    mKind = static_cast<PayShopGiftType>(push->GiftType);
    if (const auto look = LookOf(mKind)) ShowListedPicture(*mGiftImg, mGiftSprites, look->icon);
    mNameTxt->SetKey(gift->Name);
    // Started last, since RefreshTime looks the offer up by mGiftID.
    mTimeLeft.Start(*this, [this] { RefreshTime(); });
}

void LimitGiftBtnItem::RefreshTime() {
    const GiftPushInfo* offer = UserModel::Instance().mGiftPushInfos.Find(mGiftID);
    // An offer without end keeps its button and shows no countdown.
    const auto* push = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(mGiftID);
    // A negative LimitDownTime marks an offer without end, whose limitTime is then ignored. An
    // offer with an end is hidden once limitTime is down to 0, and one that has left the record is
    // hidden in either case.
    const bool hasEnd = push && push->LimitDownTime >= 0;
    if (!offer || (hasEnd && offer->limitTime <= 0)) return SetShown(this, false);
    // The label's parent is switched, so that whatever surrounds the time goes with it.
    SetParentShown(mDownTimeTxt, hasEnd);
    if (hasEnd) mDownTimeTxt->SetText(GameFunction::ShowRuleTimeSpan(offer->limitTime));
}

void LimitGiftBtnItem::ButtonClick() {
    PlayClickSound();
    if (const auto look = LookOf(mKind))
        GameFunction::OpenScreen(look->dialog, {{look->idKey, mGiftID}, {"isNotifyPushGift", false}});
}

}  // namespace keld
