/*
 * Builds one row for each listed offer when the dialog opens, then lets the rows grow in one after
 * another. The set of rows is fixed at that point; each row keeps its own countdown and handles
 * its own purchase.
 */
#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/assets/Template.h"
#include "engine/tween/Tween.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/record/UserModel.h"
#include "ui/shop/gifts/LimitGiftItem.h"

namespace keld {
namespace {

constexpr float kGrowTime = 0.2f;
// The gap is shorter than the growth, so neighbours overlap: row 0 grows from 0 to 0.2 seconds,
// row 1 from 0.1 to 0.3, row 2 from 0.2 to 0.4.
constexpr float kGrowGap = 0.1f;

// An offer without a push row is left out too, as its type cannot be told.
bool IsListed(const std::string& giftID) {
    if (giftID == "ThreeDayGift1" || giftID == "ThreeDayGift2") return false;
    const auto* push = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
    return push && static_cast<PayShopGiftType>(push->GiftType) != PayShopGiftType::AdPack;
}

}  // namespace

/// Lists every running offer but the three-day gift and the ad pack, each row with its own buy button.
class ShopLimitGiftListDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mGiftPrefabItem), FIELD(mContentTran);
        CloseOnAction(fields, "ButtonClick", *this);
    }

    void OnStart() override {
        DataAnalyticsManager::ShopShow("limit_shop");
        mGiftTranList.clear();
        if (!mGiftPrefabItem || !mContentTran) return;
        for (const std::string& giftID : UserModel::Instance().mGiftPushInfos.Keys()) {
            if (!IsListed(giftID)) continue;
            Node* row = mGiftPrefabItem.Instantiate(mContentTran.Get());
            // Rows start at scale 0 and stay invisible until PlayAnim grows them, so each one has
            // to be added to mGiftTranList.
            row->SetLocalScale(0);
            if (auto* item = row->Get<LimitGiftItem>()) item->Init(giftID);
            mGiftTranList.emplace_back(row);
        }
        PlayAnim();
    }

    void PlayAnim() {
        Sequence grow(*this);
        for (size_t i = 0; i < mGiftTranList.size(); ++i) {
            if (mGiftTranList[i])
                grow.Insert(kGrowGap * static_cast<float>(i), Tweens::Scale(*mGiftTranList[i], 1, kGrowTime));
        }
    }

    Template mGiftPrefabItem;
    Ref<Node> mContentTran;
    std::vector<Ref<Node>> mGiftTranList;
};

REGISTER_CLASS(ShopLimitGiftListDialog);

}  // namespace keld
