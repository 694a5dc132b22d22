#pragma once

#include "app/sdk/SDKInterface.h"
#include "publisher/store/Store.h"

namespace keld {

/// Turns a gift of the game into a purchase at the store, one at a time, and sees that what was paid for is granted.
class IAPInterfaceOstrel : public IAPInterface, public IPurchaseDelegateWithInfo {
public:
    ~IAPInterfaceOstrel() override;

    /// From now on the store's results come here.
    void Init();
    bool IsEnable() override;
    std::string GetPrice(const std::string& productId) override;
    /// Answers exactly once; on true the caller grants the gift.
    void Purchase(const std::string& shopID, std::function<void(bool)> callback);
    void RestorePurchases(std::function<void(int)> callback);

    bool OnPurchaseComplete(const ProductReceivedInfo& info, const PurchaseValidation& validation) override;
    void OnPurchaseFailure(OstrelPurchaseFailureReason reason, const ProductReceivedInfo& info,
                           const std::string& description) override;
    /// The store's start changes nothing here: every purchase asks the store's state itself.
    void OnInitializeSuccess() override {}
    void OnInitializeFailure(InitializationFailureReason) override {}

private:
    /// Hands a sale to the model, which acknowledges it once its goods are on disk; false, as it is not yet. One that
    /// was acknowledged before is granted only when the record lacks its transaction.
    bool Grant(const ProductReceivedInfo& info, bool isAcknowledged);
    /// Ends the purchase in progress if it is of this product; false when it is not.
    bool Answer(const std::string& productId, bool isPaid);

    /// The product being bought.
    std::optional<std::string> mPendingProduct;
    std::function<void(bool)> mBuyFinishedCallBack;
};

}  // namespace keld
