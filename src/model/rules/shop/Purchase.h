#pragma once

#include <functional>
#include <string>

#include "model/record/GoodsInfo.h"

namespace keld::GameFunction {

using PurchaseCallback = std::function<void(bool success, const GoodsList& goods)>;

/// Buys a gift, card or fund from the store, behind the busy spinner. The grant does not depend on the caller still
/// being there when the store answers.
void ShowPurchase(const std::string& shopID, PurchaseCallback callBack);

/// Grants what the store has been paid for and returns the merged goods. Also serves a purchase that completes after
/// the game was restarted.
GoodsList CompletePurchase(const std::string& shopID);

}  // namespace keld::GameFunction
