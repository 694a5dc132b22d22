/*
 * Shows the equipment offer with its price and time left, and sells it. OnStart resolves each
 * reward of the gift's table row to a piece of equipment and puts it in the cell of the same
 * index. The running offer is needed for the popup to be filled, but the pieces come from the
 * table. A completed purchase opens the reward dialog and closes the popup.
 */
#include "app/dialog/BaseDialog.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/record/EquipInfo.h"
#include "model/record/UserModel.h"
#include "ui/shop/gifts/OfferTime.h"

namespace keld {
namespace {

/// The equipment that reward `i` of the gift stands for; empty when its row is missing.
std::string EquipIDOf(const Static_ShopGift_t& gift, size_t i) {
    // The index must be valid for both RewardIDs and RewardTypes; the caller limits it to the
    // shorter list.
    const std::string& id = gift.RewardIDs[i];
    if (gift.RewardTypes[i] == static_cast<int>(GoodsType::Props)) {
        const auto* prop = StaticDataInterface::Props().GetProps(id);
        if (!prop) ReportMissingRow("Prop", id);
        // For a prop, the equipment ID is in its Parameter. Any other reward type is looked up
        // directly as equipment below.
        return prop ? prop->Parameter : "";
    }
    const auto* equip = StaticDataInterface::Equip().GetEquipData(id);
    if (!equip) ReportMissingRow("Equip", id);
    return equip ? equip->Id : "";
}

}  // namespace

/// The popup of the six-piece equipment offer: every piece shown as the S piece it is.
class SixSEquipGiftPushDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mGoodsItems), FIELD(mDownTimeTxt), FIELD(mBuyPriceText);
        fields.Method("BuyBtnClick", [this](const Value&) { BuyBtnClick(); });
        fields.Method("CloseBtnClick", [this](const Value&) {
            PlayClickSound();
            Close();
        });
    }

    void OnStart() override {
        // Read without a check for its presence, so whoever opens the popup has to pass it.
        mGiftID = GetParameter("giftID").ToString();
        DataAnalyticsManager::ShopAutoShow("limit_shop");
        if (GetParameter().Contains("isNotifyPushGift")) ApiHelper::GiftPushInfo(mGiftID);
        if (!UserModel::Instance().mGiftPushInfos.Contains(mGiftID)) return;
        const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(mGiftID);
        if (!gift) return ReportMissingRow("ShopGift", mGiftID);
        ShowOfferTimeLeft(mDownTimeTxt.Get(), mGiftID);
        if (mBuyPriceText) ShowShopPrice(*mBuyPriceText, gift->ProductionId);
        // The shortest of the three lists sets the count. With 6 types, 6 IDs and 5 cells, 5
        // pieces are filled and the sixth is dropped.
        const size_t count = std::min({gift->RewardTypes.size(), gift->RewardIDs.size(), mGoodsItems.size()});
        for (size_t i = 0; i < count; ++i) {
            const std::string equipID = EquipIDOf(*gift, i);
            // A piece whose row is missing leaves its cell as it was, and the remaining pieces are
            // still filled.
            if (equipID.empty() || !mGoodsItems[i]) continue;
            // The quality is fixed here and not taken from the reward.
            mGoodsItems[i]->Init(GoodsInfo::OfShownEquip(equipID, kSEquipQuality));
        }
        mTimeLeft.Start(*this, [this] { ShowOfferTimeLeft(mDownTimeTxt.Get(), mGiftID); });
    }

    void BuyBtnClick() {
        PlayClickSound();
        ApiHelper::BuyShopGift(mGiftID, "shop_pushgift",
                               [self = Ref<SixSEquipGiftPushDialog>(this)](int code, const GoodsList& goods) {
                                   if (code != ResultCode::kDone) return;
                                   // Opened before self is tested, so the player sees the rewards
                                   // even if the popup was closed while the purchase ran.
                                   GameFunction::OpenRewardDialog(goods);
                                   if (self) self->Close();
                               });
    }

    std::vector<Ref<GoodsItem>> mGoodsItems;
    Ref<Label> mDownTimeTxt, mBuyPriceText;
    std::string mGiftID;
    Countdown mTimeLeft;
};

REGISTER_CLASS(SixSEquipGiftPushDialog);

}  // namespace keld
