/*
 * Takes one purchase at a time from the game's shop to the store and brings the result back.
 * `Purchase` notes the product and its callback before it asks the store; the store reports later
 * through `OnPurchaseComplete` or `OnPurchaseFailure`, and `Answer` matches that report to the
 * noted product, frees the slot and calls back. New sales go through `Grant` to the model, while
 * restored products skip it. `Init` has to run first, as it registers this object for the store's
 * results.
 */
#include "boot/sdk/IAPInterfaceOstrel.h"

#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/dialog/DialogManager.h"
#include "config/ShopTables.h"
#include "model/operations/Shop.h"
#include "model/rules/shop/Purchase.h"
#include "publisher/Kestrum.h"

namespace keld {
namespace {

/// By failure reason.
constexpr const char* kFailureTips[] = {
    "Store unavailable. Try again later.",
    "Transaction in progress. Please wait.",
    "Product not available.",
    "Verification failed. Check your connection.",
    "Purchase cancelled.",
    "Payment declined. Check payment method.",
    "Order already processed.",
    "Validation failed. Try again.",
    "Restart app to continue.",
    "Unknown error. Contact support if it persists.",
};

void ShowFailure(OstrelPurchaseFailureReason reason, const std::string& description) {
    const auto index = static_cast<size_t>(reason);
    // A description equal to `kSaleNotRecorded` is itself the text to show, whatever the reason.
    // Otherwise the reason is an index: 4 gives "Purchase cancelled.", while 10 lies past the ten
    // tips and gives "Failed: " with the description.
    const bool isUnrecorded = description == kSaleNotRecorded;
    const std::string tip = isUnrecorded                      ? description
                            : index < std::size(kFailureTips) ? kFailureTips[index]
                                                              : "Failed: " + description;
    LogInfo("{}", tip);
    DialogManager::Instance()->AddTipDialog(tip);
}

}  // namespace

IAPInterfaceOstrel::~IAPInterfaceOstrel() { Kestrum::UnregisterPurchaseDelegate(*this); }

void IAPInterfaceOstrel::Init() { Kestrum::RegisterPurchaseDelegate(*this); }

bool IAPInterfaceOstrel::IsEnable() {
    return Kestrum::GetIAPStatus().iapInitializationState == IAPInitializationState::Initialized;
}

std::string IAPInterfaceOstrel::GetPrice(const std::string& productId) {
    return Kestrum::GetLocalizedProductPrice(productId);
}

void IAPInterfaceOstrel::Purchase(const std::string& shopID, std::function<void(bool)> callback) {
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(shopID);
    // An unknown gift is refused without a tip; a second purchase while one is in progress gets
    // the pending tip. Neither touches the slot or the callback of the purchase in progress.
    if (!gift || mPendingProduct) {
        if (gift) ShowFailure(OstrelPurchaseFailureReason::ExistingPurchasePending, "");
        if (callback) callback(false);
        return;
    }
    // Both are set before the store is asked: a result that came within the call would otherwise
    // find no purchase to answer.
    mPendingProduct = gift->ProductionId;
    mBuyFinishedCallBack = std::move(callback);
    Kestrum::Purchase(Bundle(gift->ProductionId));
}

void IAPInterfaceOstrel::RestorePurchases(std::function<void(int)> callback) {
    Kestrum::RestorePurchases([callback = std::move(callback)](RestorePurchasesResult result) {
        if (callback) callback(static_cast<int>(result));
    });
}

bool IAPInterfaceOstrel::OnPurchaseComplete(const ProductReceivedInfo& info, const PurchaseValidation& validation) {
    const bool isRestore = validation.isRestorationPurchase.value_or(false);
    LogInfo("购买完成: {}，是否为恢复购买: {}", info.ProductId, isRestore);
    if (!isRestore) return Grant(info, validation.isAcknowledged);
    // Goods that are used up were granted when they were sold, so only lasting ones are given
    // again.
    if (info.ProductType != PurchaseProductType::NonConsumable) return false;
    ApiHelper::RestoreShopGood(info.ProductId);
    return true;
}

void IAPInterfaceOstrel::OnPurchaseFailure(OstrelPurchaseFailureReason reason, const ProductReceivedInfo& info,
                                           const std::string& description) {
    ShowFailure(reason, description);
    // A failure of some other product shows its tip but leaves the purchase in progress waiting.
    Answer(info.ProductId, false);
}

// The first lambda borrows this call's arguments and so may run only before `ReceiveStoreSale`
// returns. The second holds its own copy of `info`, as the confirmation waits for the disk.
bool IAPInterfaceOstrel::Grant(const ProductReceivedInfo& info, bool isAcknowledged) {
    // A sale acknowledged before is nobody's purchase in progress.
    GameFunction::ReceiveStoreSale(
        info.ProductId, info.TransactionId, [&] { return !isAcknowledged && Answer(info.ProductId, true); },
        [info] { Kestrum::ConfirmPurchase(info); }, isAcknowledged);
    // Acknowledged by the model once the goods are on disk.
    return false;
}

bool IAPInterfaceOstrel::Answer(const std::string& productId, bool isPaid) {
    // With no purchase in progress the empty optional equals no product, so this returns false
    // then too.
    if (mPendingProduct != productId) return false;
    // The slot is freed and the callback moved out before it runs, so that it can start the next
    // purchase and is not called twice.
    mPendingProduct.reset();
    const auto callback = std::exchange(mBuyFinishedCallBack, nullptr);
    if (callback) Guarded("purchase", [&] { callback(isPaid); });
    return callback != nullptr;
}

}  // namespace keld
