/*
 * Scales the ad-skip tickets in a pack by a remote multiplier and passes other goods through
 * unchanged.
 */
#include "model/rules/shop/AdTickets.h"

#include "app/core/ConstantGoods.h"
#include "app/remote/RemoteConfigLoader.h"
#include "engine/core/Math.h"

namespace keld::GameFunction {

int64_t GetPackGoodsCount(const GoodsInfo& goods) {
    const float multiplier =
        RemoteConfigLoader::Instance()->mRemoteConfigAdSkipTicketPurchaseAmount.GetAmountMultiplier();
    if (multiplier == 0.0f || goods.type != GoodsType::Props || goods.ID != Constant::AdFreeCoupons) return goods.count;
    // The fraction is dropped: 3 tickets at 1.5 give 4.
    return Truncate<int64_t>(static_cast<float>(goods.count) * multiplier);
}

}  // namespace keld::GameFunction
