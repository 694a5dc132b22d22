/*
 * Holds the steps that the gift cells share: testing the chapter lock, counting purchases, filling
 * reward cells, and buying with a report back to the cell. The functions keep no state and read
 * UserModel and the tables on each call, so a cell that redraws itself works with the figures of
 * that moment.
 */
#include "ui/shop/gifttab/GiftRows.h"

#include "app/core/DataConstant.h"
#include "cells/ScreenHelpers.h"
#include "config/Columns.h"
#include "config/ShopTables.h"
#include "engine/core/Logging.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {

bool IsAboveChapter(const Static_ShopGift_t& gift) {
    if (gift.UnlockID.empty()) return false;
    const auto chapter = ParseExactly<int>(gift.UnlockID);
    if (!chapter) {
        LogError("The ShopGift row '{}' opens at chapter '{}', which is no number", gift.GiftID, gift.UnlockID);
        return true;
    }
    // With UnlockID "5", the gift is locked for a player at chapter 4 and open at chapter 5.
    return UserModel::Instance().mChapterID < *chapter;
}

int BoughtCount(const Static_ShopGift_t& gift) {
    const ShopGiftInfo* bought =
        UserModel::Instance().FindShopGift(static_cast<ShopGiftType>(gift.GiftKind), gift.GiftID);
    return bought ? bought->buyCount : 0;
}

void ShowGiftRewards(const std::vector<Ref<GoodsItem>>& cells, const Static_ShopGift_t& gift) {
    const GoodsList rewards = GameFunction::GetGoodsInfosNoRule(gift.RewardTypes, gift.RewardIDs, gift.RewardCounts);
    if (rewards.empty()) LogError("The ShopGift row '{}' gives nothing", gift.GiftID);
    // The number reported is the index of the first missing cell: 6 rewards for 4 cells report 4.
    if (rewards.size() > cells.size())
        ReportMissingEntry("reward cells of " + gift.GiftID, static_cast<int>(cells.size()));
    FillGoodsCells(cells, rewards);
}

void BuyFromShop(const Object& cell, const std::string& giftID, std::function<void()> refresh) {
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
    // An unknown gift counts as paid, and the request is still sent.
    const bool isFree = gift && gift->Price == 0;
    ApiHelper::BuyShopGift(giftID, std::string(DataConstant::PurchasePosition_Shop),
                           [id = cell.Id(), refresh = std::move(refresh), isFree](int code, const GoodsList& goods) {
                               if (code != ResultCode::kDone) return;
                               AnnouncePurchase(goods, isFree);
                               // The cell may be destroyed before the answer arrives, so its id is
                               // captured instead of a reference. The alive check must come first,
                               // because the callbacks of the gift cells hold a bare this.
                               if (id.IsAlive() && refresh) refresh();
                           });
}

}  // namespace keld
