#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace keld {

enum class IAPInitializationState {
    NotInstalled,
    Disabled,
    NotInitialized,
    InitializationInProgress,
    InitializationFailed,
    Initialized
};

enum class PurchaseProductType { Consumable, NonConsumable, Subscription, Unknown };

enum class RestorePurchasesResult {
    FailNotIphone,
    FailStoreNotInitialized,
    FailAppleStoreExtNotFound,
    FailRestorationProcess,
    SuccessRestorationProcess,
    IAPModuleNotInstalled
};

enum class OstrelPurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    IAPValidationFailed,
    NotInitialized,
    Unknown
};

/// The description of a refusal of `PurchasingUnavailable` for a sale that the store could not record; nothing was
/// charged.
inline constexpr const char* kSaleNotRecorded =
    "The purchase could not be recorded, so nothing was charged. Try again later.";

/// Why the store could not be started.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

struct IAPStatus {
    IAPInitializationState iapInitializationState = IAPInitializationState::NotInitialized;
    /// Set once a start has failed, with the store's own words on it.
    std::optional<InitializationFailureReason> initializationFailureReason;
    std::string error;
};

/// A product as the store knows it.
struct ProductReceivedInfo {
    std::string ProductId;
    PurchaseProductType ProductType = PurchaseProductType::Unknown;
    std::string Title;
    /// In hundredths of the currency.
    int64_t Price = 0;
    std::string IsoCurrencyCode;
    /// The store's own id of the sale that delivers it, the same each time that sale is delivered; empty elsewhere.
    std::string TransactionId;
};

struct PurchaseValidation {
    std::optional<bool> isRestorationPurchase;
    /// Set for a sale that was acknowledged before and is delivered once more at the start, since the save that held
    /// its grant may have been lost since. A receiver that holds the sale's transaction already takes nothing.
    bool isAcknowledged = false;
};

/// A request to buy one product, with what the shop tells about it.
struct Bundle {
    explicit Bundle(std::string productId) : ProductId(std::move(productId)) {}

    std::string ProductId;
    /// What the product gives, as the shop shows it.
    std::vector<std::string> Rewards;
    std::optional<std::string> placement;
    /// A fraction off the price; -1 for none.
    float discount = -1.0f;
    std::optional<std::string> additionalData;
    Bag customAnalyticsProperties;
};

/// Hears the result of every purchase and restore.
class IPurchaseDelegateWithInfo {
public:
    /// True acknowledges the purchase, as `Store::Acknowledge` does later; until then the store delivers it again, with
    /// the same transaction id, at every start. An acknowledged one comes again at every start too, marked so in the
    /// validation, and what is answered to it changes nothing.
    virtual bool OnPurchaseComplete(const ProductReceivedInfo& info, const PurchaseValidation& validation) = 0;
    virtual void OnPurchaseFailure(OstrelPurchaseFailureReason reason, const ProductReceivedInfo& info,
                                   const std::string& description) = 0;
    /// The store has started, or could not.
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(InitializationFailureReason reason) = 0;

protected:
    ~IPurchaseDelegateWithInfo() = default;
};

/// Where products are bought. Every answer comes on the main thread, in a later frame than the request.
class Store {
public:
    virtual ~Store() = default;

    /// The game can take deliveries from now on: it has read its record, against which each sale is held.
    virtual void Open() = 0;
    virtual IAPStatus Status() const = 0;
    /// Empty for an unknown product.
    virtual std::string PriceText(const std::string& productId) const = 0;
    /// Answers exactly once, through the receivers.
    virtual void Purchase(const Bundle& bundle) = 0;
    /// The sale of that transaction is not delivered again.
    virtual void Acknowledge(const ProductReceivedInfo& sale) = 0;
    virtual void Restore(std::function<void(RestorePurchasesResult)> callback) = 0;
    /// Everything that was ever bought, oldest first.
    virtual std::vector<ProductReceivedInfo> Purchased() const = 0;

    /// Each must be taken out again before it goes.
    std::vector<IPurchaseDelegateWithInfo*> receivers;
};

}  // namespace keld
