#include "model/rules/shop/Vip.h"

#include <algorithm>

#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"

namespace keld::GameFunction {

std::vector<VipEntryType> GetUnlockVipEntryType() { return UserModel::Instance().GetUnlockVipEntryType(); }

bool HasVipEntry(VipEntryType right) { return std::ranges::count(GetUnlockVipEntryType(), right) > 0; }

bool IsVipCardRunning(VipType type) { return UserModel::Instance().IsVipCardRunning(type); }

bool IsVipTermOver(int64_t timeTap, int dayCount) {
    // A card stamped ahead of the game's time, by a save of a clock set forward, counts as bought today: its term
    // never grows by the days that the stamp lies ahead.
    return dayCount >= 2 && std::max<int64_t>(0, DaysSince(timeTap)) >= dayCount;
}

bool HasBoughtInterstitialRemoval() {
    const ShopGiftInfo* gift = UserModel::Instance().FirstShopGift(ShopGiftType::InorgeInterstitialAD);
    return gift && gift->buyCount >= 1;
}

}  // namespace keld::GameFunction
