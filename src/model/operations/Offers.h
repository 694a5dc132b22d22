#pragma once

#include <string>

#include "config/ConfigEnums.h"
#include "model/operations/Result.h"

namespace keld::ApiHelper {

/// Buys a VIP card; a `status` other than 0 buys its variant offer.
void BuyShopVip(VipType vipType, int status, const GoodsCallback& callBack = {});
void RecieveShopVipDayReward(VipType vipType, const GoodsCallback& callBack = {});
/// Claims today's share of a bought three-day gift.
void ThreeDayGiftSignIn(const std::string& giftID, const GoodsCallback& callBack = {});
/// Creates or renews a push offer.
void AddGiftPushInfo(const std::string& giftID);
/// Records that a push offer has just been shown.
void GiftPushInfo(const std::string& giftID);
/// Claims an ad pack for which enough ads were watched.
void RecieveAdPack(const std::string& giftID, const ResultCallback& callBack = {});
/// Counts one ad toward the ad pack on offer. Without such an offer nobody is answered.
void AdGiftAddCount(const ResultCallback& callBack = {});

}  // namespace keld::ApiHelper
