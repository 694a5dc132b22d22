#include "model/rules/shop/Vip.h"

#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"

namespace keld::GameFunction {

std::vector<VipEntryType> GetUnlockVipEntryType() { return UserModel::Instance().GetUnlockVipEntryType(); }

bool HasVipEntry(VipEntryType right) { return std::ranges::count(GetUnlockVipEntryType(), right) > 0; }

bool IsVipCardRunning(VipType type) { return UserModel::Instance().IsVipCardRunning(type); }

bool IsVipTermOver(int64_t timeTap, int dayCount) { return dayCount >= 2 && DaysSince(timeTap) >= dayCount; }

bool HasBoughtInterstitialRemoval() {
    const ShopGiftInfo* gift = UserModel::Instance().FirstShopGift(ShopGiftType::InorgeInterstitialAD);
    return gift && gift->buyCount >= 1;
}

}  // namespace keld::GameFunction
