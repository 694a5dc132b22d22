#pragma once

#include "publisher/core/StoredRecord.h"
#include "publisher/store/Store.h"

namespace keld {

/// A stand-in for a store that takes no money. It asks on a sheet of its own and keeps a ledger apart from the save.
class LocalStore : public Store {
public:
    /// Finds a product by its id.
    using Catalogue = std::function<std::optional<ProductReceivedInfo>(const std::string& productId)>;
    /// A failure's reason; none for a completed purchase.
    using Outcome = std::optional<OstrelPurchaseFailureReason>;

    /// 64 random bits, which tell a sale's id apart.
    using RandomBits = std::function<uint64_t()>;

    /// `randomBits` is the system's random source unless one is given.
    explicit LocalStore(Catalogue catalogue = {}, RandomBits randomBits = {})
        : mCatalogue(std::move(catalogue)), mRandomBits(randomBits ? std::move(randomBits) : SystemRandomBits) {}

    /// Has the next purchase end this way, without a sheet.
    void Script(Outcome outcome) { mScripted.push_back(outcome); }

    void Open() override;
    IAPStatus Status() const override;
    std::string PriceText(const std::string& productId) const override;
    void Purchase(const Bundle& bundle) override;
    void Acknowledge(const ProductReceivedInfo& sale) override;
    void Restore(std::function<void(RestorePurchasesResult)> callback) override;
    std::vector<ProductReceivedInfo> Purchased() const override;

private:
    struct Sale {
        std::string productId;
        bool acknowledged = false;
        /// Empty in ledgers of older versions, whose sales are told apart by their place; the records of those versions
        /// kept no transactions.
        std::string transactionId;

        void Describe(Fields& fields) {
            fields("productId", productId)("acknowledged", acknowledged)("transactionId", transactionId);
        }
    };
    using Ledger = std::vector<Sale>;

    /// An unknown product has only its id.
    ProductReceivedInfo Look(const std::string& productId) const;
    Outcome Refusal(const ProductReceivedInfo& product) const;
    static uint64_t SystemRandomBits();
    /// The time and fresh random bits, drawn again while a sale of the ledger has the id: one of a ledger that was lost
    /// could have it only by the chance of 64 random bits.
    std::string NewTransactionId() const;
    void Ask(const ProductReceivedInfo& product);
    void Settle(const ProductReceivedInfo& product, Outcome outcome);
    void Deliver(size_t sale);
    /// Delivers an acknowledged sale once more, for the game to hold against its record.
    void Redeliver(size_t sale) const;
    /// Takes out of the ledger a sale that could not be written into it.
    void Unrecord(const std::string& transactionId);
    /// The product of a sale in the ledger, with the sale's transaction id.
    ProductReceivedInfo SoldAt(size_t sale) const;
    bool TellComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation) const;
    /// The description is the product's id unless one is given.
    void TellFailure(const ProductReceivedInfo& product, OstrelPurchaseFailureReason reason,
                     const std::string& description = {}) const;
    /// Runs the action in the next frame, unless this store has been replaced by then.
    void Later(std::function<void()> action) const;

    Catalogue mCatalogue;
    RandomBits mRandomBits;
    StoredRecord<Ledger> mLedger{"purchases.json"};
    std::vector<Outcome> mScripted;
    bool mIsOpen = false;
    bool mIsPending = false;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>();
};

}  // namespace keld
