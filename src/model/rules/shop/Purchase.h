#pragma once

#include <functional>
#include <string>

#include "model/record/GoodsInfo.h"

namespace keld::GameFunction {

using PurchaseCallback = std::function<void(bool success, const GoodsList& goods)>;

/// Buys a gift, card or fund (`shopID`, sold as `productionId`) from the store, behind the busy spinner, for the
/// screen that `purchasePosition` names. The grant does not depend on the caller still being there when the store
/// answers.
void ShowPurchase(const std::string& shopID, const std::string& productionId, const std::string& purchasePosition,
                  PurchaseCallback callBack);

/// Grants what the store has been paid for and returns the merged goods. Also serves a purchase that completes after
/// the game was restarted.
GoodsList CompletePurchase(const std::string& shopID);

/// Takes a sale that the store delivers, fresh or once more after the game ended before acknowledging it, or
/// `wasAcknowledged` at a start. A sale with a transaction id is granted once however often it comes, as the record's
/// granted transactions decide: to the purchase that waits for it when `answerBuyer` says there is one, else by
/// itself. `acknowledge` runs once the grant is on disk, at once for a sale granted before, and never while the record
/// cannot be written. An acknowledged sale that the record lacks, as its newest version was lost, is logged.
void ReceiveStoreSale(const std::string& productId, const std::string& transactionId,
                      const std::function<bool()>& answerBuyer, std::function<void()> acknowledge,
                      bool wasAcknowledged = false);

}  // namespace keld::GameFunction
