/*
 * Works out what things cost: a discounted price, a bulk opening of boxes, the prop that unlocks a
 * car and the store's price text. The functions do not call each other; they draw on config
 * tables, remote config and the store SDK.
 */
#include "model/rules/shop/Prices.h"

#include <algorithm>
#include <cmath>

#include "app/core/ConstantGoods.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/sdk/SDKManager.h"
#include "config/CarTables.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/core/Math.h"

namespace keld::GameFunction {

int64_t GetDiscountPrice(int64_t price, float discount) {
    // In whole numbers: 0.4f lies just above 0.4 and 0.7f just below 0.7, which a ceiling would turn into a coin.
    constexpr int64_t kScale = 100'000;
    // The clamp keeps the result between 0 and the full price for a price of zero or more.
    const int64_t share = kScale - std::llround(std::clamp(discount, 0.0f, 1.0f) * static_cast<float>(kScale));
    // Adding kScale - 1 makes the division round up. A price of 5 at 0.3 off has the share 70000,
    // and 449999 / 100000 gives 4 for the exact 3.5.
    return (price * share + kScale - 1) / kScale;
}

int64_t GetBulkBoxPrice(const std::string& boxID, int openCount) {
    const auto* box = StaticDataInterface::ShopBox().GetCardBox(boxID);
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(boxID);
    if (!box || !rule) return 0;
    const auto kind = static_cast<ShopBoxKindType>(box->BoxKind);
    float factor = 1.0f;
    if (kind == ShopBoxKindType::Box1)
        factor = StaticDataInterface::Configs().GetFloatDataById("SkillBox10BuyDiscount");
    if (kind == ShopBoxKindType::Box3)
        factor = StaticDataInterface::Configs().GetFloatDataById("EquipBox10BuyDiscount");
    // The factor depends on the box kind alone, not on openCount; other kinds pay the full sum.
    return Truncate<int64_t>(static_cast<float>(rule->CommonPropCount * openCount) * factor);
}

std::string GetCarUnlockPropID(const std::string& carID) {
    const auto* car = StaticDataInterface::Car().GetCarData(carID);
    if (!car) return {};
    // The remote switch replaces the unlock prop of every known car by the same one.
    return RemoteConfigLoader::Instance()->mRemoteConfigCar.GetIsOpenUnlockCarGold() ? Constant::CarGold_ID
                                                                                     : car->UnlockPropID;
}

std::string GetShopPrice(const std::string& productID) {
    return SDKManager::Instance()->GetLocalizedProductPrice(productID);
}

}  // namespace keld::GameFunction
