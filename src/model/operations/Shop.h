#pragma once

#include <string>

#include "model/operations/Result.h"

namespace keld::ApiHelper {

/// Buys a good for in-game currency, at today's discount when it is a daily offer.
void BuyShopGood(const std::string& shopID, const GoodsCallback& callBack = {});
/// Takes a free gift at once, or buys a priced one and answers when the store has.
void BuyShopGift(const std::string& shopGiftID, const std::string& purchasePosition = {},
                 const GoodsCallback& callBack = {});
/// Grants and records a gift, VIP card or fund that has been paid for.
GoodsList ReceiveShopGoodsReward(const std::string& shopGiftID);
/// Draws new daily offers; once a day.
void RefreshDayShopGold(const ResultCallback& callBack = {});
/// Records a fund or VIP card that the store reports again, without its contents.
void RestoreShopGood(const std::string& productionId);

}  // namespace keld::ApiHelper
