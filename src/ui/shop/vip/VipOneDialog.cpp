#include "cells/VipItem.h"
#include "config/ShopTables.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"

namespace keld {

/// Offers the one card "vipID". When "isNotifyPushGift" is given, with any value, that id is a push offer's, and the
/// card comes at its price and with its countdown. Closing runs "callBack".
class VipOneDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mVipItem), FIELD(mDownTimeTxt);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void OnStart() override {
        mVipID = GetParameter("vipID").ToString();
        if (!GetParameter().Contains("isNotifyPushGift")) return mVipItem->Init(mVipID, 0);

        DataAnalyticsManager::ShopAutoShow("limit_shop");
        ApiHelper::GiftPushInfo(mVipID);
        mTimeLeft.Start(*this, [this] { RefreshTime(); });
        const auto* offer = StaticDataInterface::ShopGift().GetShopGiftData(mVipID);
        mVipItem->Init(offer && !offer->RealGiftID.empty() ? offer->RealGiftID : mVipID, 1);
    }

    void RefreshTime() {
        const GiftPushInfo* offer = UserModel::Instance().mGiftPushInfos.Find(mVipID);
        const bool hasEnd = offer && offer->limitTime >= 0;
        SetParentShown(mDownTimeTxt, hasEnd);
        if (hasEnd) mDownTimeTxt->SetText(GameFunction::ShowRuleTimeSpan(offer->limitTime));
    }

    void ButtonClick() {
        if (const auto onClose = GetParameter("callBack").To<std::function<void()>>()) onClose();
        Close();
    }

    Ref<VipItem> mVipItem;
    Ref<Label> mDownTimeTxt;
    std::string mVipID;
    Countdown mTimeLeft;
};

REGISTER_CLASS(VipOneDialog);

}  // namespace keld
