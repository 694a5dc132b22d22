/*
 * Shows the free daily reward with its countdown, and below it a cell for each VIP card that may
 * be listed. Opening the dialog fills the reward, sets its buttons, starts the countdown, creates
 * the cards and then animates them all. Which cards appear depends on what the player owns and on
 * the remote switches. Claiming the reward only switches the two reward buttons; the cards are not
 * rebuilt.
 */
#include "app/remote/RemoteConfigLoader.h"
#include "app/util/Utils.h"
#include "cells/GoodsItem.h"
#include "cells/VipItem.h"
#include "config/ShopTables.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

constexpr float kPopInTime = 0.15f;

bool Owns(VipType type) { return UserModel::Instance().mVipInfoDic.Contains(type); }

/// The ad-free cards are listed for their owners, and otherwise as the publisher's switches say.
bool IsListed(VipType type) {
    const RemoteConfigAdFreeCard& switches = RemoteConfigLoader::Instance()->mRemoteConfigAdFreeCard;
    const bool skipsAds = GameFunction::HasVipEntry(VipEntryType::InorgeAD);
    switch (type) {
        // The free type feeds the daily reward block, so it is never listed as a card.
        case VipType::Free: return false;
        case VipType::FreeAd:
            // Owning is asked before the switches, so a bought card stays listed when its sale is
            // turned off.
            if (Owns(VipType::FreeAd)) return true;
            // A weekly card hides the lifetime one only while ad skipping is in force; otherwise
            // the switches decide.
            if (Owns(VipType::FreeAdWeek) && skipsAds) return false;
            return !switches.RvSkipTicketEnable && switches.LifetimeAdFreeCardEnable;
        case VipType::FreeAdWeek:
            if (Owns(VipType::FreeAd)) return false;
            // While ads are skipped, the switches do not matter. Otherwise RvSkipTicketEnable
            // keeps the card out even if its own switch is on.
            return skipsAds || (!switches.RvSkipTicketEnable && switches.WeeklyAdFreeCardEnable);
        default: return true;
    }
}

}  // namespace

/// The VIP shop: the daily reward that everyone gets, and the cards on sale.
class ShopVipDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mTitleTran), FIELD(mDailyRewardTran), FIELD(mVipItemParentTran), FIELD(mVipItemPrefab);
        FIELD(mDayGoodItemList), FIELD(mDayDownTimeTxt), FIELD(mRecieveBtnObj), FIELD(mRecievedBtnObj);
        fields.Method("ButtonClick", [this](const Value& name) { ButtonClick(name.ToString()); });
    }

    void OnStart() override {
        DataAnalyticsManager::ShopShow("vip_shop");
        RefreshDayReward();
        RefreshDayState();
        mDayLeft.Start(*this, [this] { RefreshDayDownTime(); });
        // Must come before OpenAnim, which takes the new cells from mVipItems.
        RefreshVipItems();
        OpenAnim();
    }

    void RefreshDayReward() {
        const auto* free = StaticDataInterface::ShopVip().GetShopVipData(VipType::Free);
        if (!free) {
            SetShown(mDailyRewardTran, false);
            return ReportMissingRow("ShopVip", "of the free type");
        }
        FillGoodsCells(mDayGoodItemList, GameFunction::GetGoodsInfosNoRule(free->DayRewardTypes, free->DayRewardIDs,
                                                                           free->DayRewardCounts));
    }

    void RefreshDayState() {
        const VipInfo* free = UserModel::Instance().mVipInfoDic.Find(VipType::Free);
        // Without a record of the free type, both buttons keep the state they have.
        if (!free) return;
        SetShown(mRecieveBtnObj, free->dayRewardSign == 0);
        SetShown(mRecievedBtnObj, free->dayRewardSign != 0);
    }

    void RefreshDayDownTime() {
        if (mDayDownTimeTxt) ShowDayEndCountdown(*mDayDownTimeTxt);
    }

    void RefreshVipItems() {
        for (const auto* card : StaticDataInterface::ShopVip().All()) {
            if (!IsListed(static_cast<VipType>(card->Type))) continue;
            Node* cell = mVipItemPrefab.Instantiate(mVipItemParentTran);
            if (!cell) continue;
            cell->Get<VipItem>()->Init(card->VipID, 0);
            mVipItems.emplace_back(cell);
        }
    }

    /// Pops the blocks in one after another.
    void OpenAnim() {
        std::vector<Ref<Node>> blocks = {mTitleTran, mDailyRewardTran};
        blocks.insert(blocks.end(), mVipItems.begin(), mVipItems.end());
        const Sequence popIn(*this);
        for (Node* block : blocks) {
            // Each block is shrunk right away, while its tween only joins the queue, so later
            // blocks stay invisible until their turn. With three cards there are five blocks,
            // which take 5 * 0.15 = 0.75 seconds.
            block->SetLocalScale(0);
            popIn.Append(Tweens::Scale(*block, 1, kPopInTime));
        }
    }

    void ButtonClick(const std::string& name) {
        PlayClickSound();
        // The spelling has to match what the buttons pass. An unknown name plays the click and
        // does nothing more.
        if (name == "Recieve") {
            ApiHelper::RecieveShopVipDayReward(VipType::Free, ShowRewardsThen(*this, [this] { RefreshDayState(); }));
        } else if (name == "Recieved") {
            GameFunction::ShowTip("Recieved");
        } else if (name == "Close") {
            Close();
        }
    }

    Ref<Node> mTitleTran, mDailyRewardTran, mVipItemParentTran, mRecieveBtnObj, mRecievedBtnObj;
    Ref<Label> mDayDownTimeTxt;
    std::vector<Ref<GoodsItem>> mDayGoodItemList;
    Template mVipItemPrefab;
    std::vector<Ref<Node>> mVipItems;
    Countdown mDayLeft;
};

REGISTER_CLASS(ShopVipDialog);

}  // namespace keld
