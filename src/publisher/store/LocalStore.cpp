/*
 * Plays the part of a shop within the app: it asks the player, records the sale in a ledger and
 * tells the receivers. A purchase goes from Purchase through a scripted outcome or the sheet to
 * Settle, which writes the ledger and then delivers or reports a failure; a receiver's acceptance
 * marks the sale acknowledged. Open must come first, since purchases are refused until then, and
 * it also delivers recorded sales again. mIsPending admits one purchase at a time, and messages to
 * receivers go out through Later, after the calling method has returned.
 */
#include "publisher/store/LocalStore.h"

#include <random>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "publisher/core/Overlay.h"
#include "publisher/localization/Figures.h"
#include "publisher/store/PurchaseSheet.h"

namespace keld {

using Reason = OstrelPurchaseFailureReason;

void LocalStore::Open() {
    if (std::exchange(mIsOpen, true)) return;
    Later([this] {
        for (IPurchaseDelegateWithInfo* receiver : std::vector(receivers)) receiver->OnInitializeSuccess();
    });
    // An acknowledged sale comes again too: the newest save, which held its grant when it was acknowledged, may have
    // been lost since, and the version before taken up. The game's record decides, by its granted transactions. A sale
    // of an older ledger, without a transaction id, has nothing to be held against and is never delivered twice.
    for (size_t sale = 0; sale < mLedger.Get().size(); ++sale) {
        const Sale& sold = mLedger.Get()[sale];
        if (!sold.acknowledged) {
            // The index is captured, not the Sale, because a ledger that grows may move its
            // elements.
            Later([this, sale] { Deliver(sale); });
        } else if (!sold.transactionId.empty()) {
            Later([this, sale] { Redeliver(sale); });
        }
    }
}

IAPStatus LocalStore::Status() const {
    return {mIsOpen ? IAPInitializationState::Initialized : IAPInitializationState::InitializationInProgress};
}

ProductReceivedInfo LocalStore::Look(const std::string& productId) const {
    return (mCatalogue ? mCatalogue(productId) : std::nullopt).value_or(ProductReceivedInfo{productId});
}

std::string LocalStore::PriceText(const std::string& productId) const {
    const ProductReceivedInfo product = Look(productId);
    if (product.ProductType == PurchaseProductType::Unknown) return "";
    return Figures::Current().Price(product.Price, product.IsoCurrencyCode);
}

LocalStore::Outcome LocalStore::Refusal(const ProductReceivedInfo& product) const {
    // The order decides the reason told: a closed store reports NotInitialized even for an unknown
    // product.
    if (!mIsOpen) return Reason::NotInitialized;
    if (mIsPending) return Reason::ExistingPurchasePending;
    if (product.ProductType == PurchaseProductType::Unknown) return Reason::ProductUnavailable;
    return std::nullopt;
}

void LocalStore::Purchase(const Bundle& bundle) {
    const ProductReceivedInfo product = Look(bundle.ProductId);
    if (const Outcome refusal = Refusal(product)) return Later([=, this] { TellFailure(product, *refusal); });
    mIsPending = true;
    if (mScripted.empty()) return Ask(product);
    // Scripted outcomes are used up from the front: after Script(UserCancelled) and Script({}),
    // the first purchase fails, the second is settled as sold and the third opens the sheet.
    Settle(product, mScripted.front());
    mScripted.erase(mScripted.begin());
}

void LocalStore::Ask(const ProductReceivedInfo& product) {
    PurchaseSheet* sheet = OpenOverlay<PurchaseSheet>("Publisher/PurchaseSheet.prefab");
    if (!sheet) return Settle(product, Reason::PurchasingUnavailable);
    sheet->Ask(product.Title, PriceText(product.ProductId), [this, product, alive = std::weak_ptr(mAlive)](bool buys) {
        // An empty Outcome means sold. The sheet may outlive the store, hence the check before
        // Settle is called on it.
        if (!alive.expired()) Settle(product, buys ? Outcome() : Reason::UserCancelled);
    });
}

// The sale is on disk in the ledger before anybody hears of it, so that a game which ends in between gets it at its
// next start. A sale that cannot be recorded is refused, and nothing is charged.
void LocalStore::Settle(const ProductReceivedInfo& product, Outcome outcome) {
    if (outcome) {
        return Later([=, this] {
            mIsPending = false;
            TellFailure(product, *outcome);
        });
    }
    // The size before the append is the new sale's index: with 2 sales in the ledger it is 2.
    const size_t sale = mLedger.Get().size();
    const std::string transactionId = NewTransactionId();
    mLedger.Update(
        [&](Ledger& ledger) {
            ledger.push_back({product.ProductId, false, transactionId});
        },
        [=, this, alive = std::weak_ptr(mAlive)](bool isWritten) {
            if (alive.expired()) return;
            if (!isWritten) Unrecord(transactionId);
            Later([=, this] {
                // Cleared before the receivers are told, so that one of them can start the next
                // purchase from its callback.
                mIsPending = false;
                isWritten ? Deliver(sale) : TellFailure(product, Reason::PurchasingUnavailable, kSaleNotRecorded);
            });
        });
}

uint64_t LocalStore::SystemRandomBits() {
    std::random_device random;
    // Each draw gives 32 bits. The one for the upper half is widened before the shift, since
    // shifting a 32-bit value by 32 is undefined.
    return (uint64_t{random()} << 32) ^ random();
}

// The time reads well in a log; the 64 random bits tell the sale apart, also from those of a ledger that was lost while
// the clock stood or went back.
std::string LocalStore::NewTransactionId() const {
    for (;;) {
        const uint64_t bits = mRandomBits();
        // Zero padding keeps 16 hex digits: at time 1000 with bits 255 the id is
        // 1000-00000000000000ff.
        std::string id = fmt::format("{}-{:016x}", WallClock::UnixMs(), bits);
        const auto isTaken = [&](const Sale& sold) { return sold.transactionId == id; };
        if (std::ranges::none_of(mLedger.Get(), isTaken)) return id;
    }
}

void LocalStore::Unrecord(const std::string& transactionId) {
    LogError("The sale {} could not be recorded and is refused", transactionId);
    mLedger.Forget([&](Ledger& ledger) {
        std::erase_if(ledger, [&](const Sale& sold) { return sold.transactionId == transactionId; });
    });
}

void LocalStore::Deliver(size_t sale) {
    // When no receiver accepts, the sale stays unacknowledged in the ledger, and the next store
    // opened on it delivers the sale again.
    if (TellComplete(SoldAt(sale), {.isRestorationPurchase = false})) Acknowledge(SoldAt(sale));
}

void LocalStore::Redeliver(size_t sale) const {
    if (sale < mLedger.Get().size()) {
        TellComplete(SoldAt(sale), {.isRestorationPurchase = false, .isAcknowledged = true});
    }
}

void LocalStore::Acknowledge(const ProductReceivedInfo& sale) {
    for (size_t place = 0; place < mLedger.Get().size(); ++place) {
        const Sale& sold = mLedger.Get()[place];
        // Going through SoldAt gives a sale without a stored id its place as id: at place 3 an
        // empty id matches "3". Acknowledged sales are passed over, and an id that matches nothing
        // changes nothing.
        if (sold.acknowledged || SoldAt(place).TransactionId != sale.TransactionId) continue;
        mLedger.Update([&](Ledger& ledger) { ledger[place].acknowledged = true; });
        return;
    }
}

ProductReceivedInfo LocalStore::SoldAt(size_t sale) const {
    const Sale& sold = mLedger.Get()[sale];
    ProductReceivedInfo product = Look(sold.productId);
    product.TransactionId = sold.transactionId.empty() ? std::to_string(sale) : sold.transactionId;
    return product;
}

void LocalStore::Restore(std::function<void(RestorePurchasesResult)> callback) {
    Later([this, callback = std::move(callback)] {
        std::set<std::string> replayed;
        for (const ProductReceivedInfo& product : mIsOpen ? Purchased() : std::vector<ProductReceivedInfo>()) {
            const bool isOwned = product.ProductType == PurchaseProductType::NonConsumable;
            // The type test comes first, so other products stay out of the set. Non-consumable
            // sales of sword, sword, map replay sword and map once each.
            if (isOwned && replayed.insert(product.ProductId).second) {
                TellComplete(product, {.isRestorationPurchase = true});
            }
        }
        using enum RestorePurchasesResult;
        if (callback) callback(mIsOpen ? SuccessRestorationProcess : FailStoreNotInitialized);
    });
}

std::vector<ProductReceivedInfo> LocalStore::Purchased() const {
    std::vector<ProductReceivedInfo> products;
    for (size_t sale = 0; sale < mLedger.Get().size(); ++sale) products.push_back(SoldAt(sale));
    return products;
}

bool LocalStore::TellComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation) const {
    bool acknowledged = false;
    // The |= does not short-circuit, so the remaining receivers are told even after one has
    // accepted. Looping over a copy lets a receiver change the list meanwhile.
    for (auto* receiver : std::vector(receivers)) acknowledged |= receiver->OnPurchaseComplete(product, validation);
    return acknowledged;
}

void LocalStore::TellFailure(const ProductReceivedInfo& product, Reason reason, const std::string& description) const {
    for (auto* receiver : std::vector(receivers)) {
        receiver->OnPurchaseFailure(reason, product, description.empty() ? product.ProductId : description);
    }
}

void LocalStore::Later(std::function<void()> action) const {
    MainThread::Post([alive = std::weak_ptr(mAlive), action = std::move(action)] {
        // The flag's value is not read; only its lifetime counts. It goes with the store, so a
        // posted action that uses the store is dropped once the store is gone.
        if (!alive.expired()) action();
    });
}

}  // namespace keld
