#include "model/rules/shop/Purchase.h"

#include "app/dialog/DialogManager.h"
#include "app/sdk/SDKManager.h"
#include "config/ShopTables.h"
#include "engine/core/Logging.h"
#include "model/operations/Shop.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Rewards.h"

namespace keld::GameFunction {
namespace {

void RemoveSpinner() {
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->RemoveLoadingCricle();
}

}  // namespace

void ShowPurchase(const std::string& shopID, const std::string& productionId, const std::string& purchasePosition,
                  PurchaseCallback callBack) {
    constexpr float kSpinnerDelay = 0.5f;
    DialogManager::Instance()->AddLoadingCricle(kSpinnerDelay);
    LogDebug("start purchase of {} ({}) at {}", shopID, productionId, purchasePosition);
    SDKManager::Instance()->Purchase(shopID, [shopID, callBack = std::move(callBack)](bool isPaid) {
        if (!isPaid) {
            RemoveSpinner();
            if (callBack) callBack(false, {});
            return;
        }
        const GoodsList goods = CompletePurchase(shopID);
        // What was bought is shown once it is kept; until then taps wait, as they waited for the store.
        UserModel::Instance().SaveData([callBack, goods](bool) {
            RemoveSpinner();
            if (callBack) callBack(true, goods);
        });
    });
}

GoodsList CompletePurchase(const std::string& shopID) {
    GoodsList goods = GetCaluteGoodInfos(ApiHelper::ReceiveShopGoodsReward(shopID));
    UserModel::Instance().SetIsBuyShop();
    return goods;
}

void ReceiveStoreSale(const std::string& productId, const std::string& transactionId,
                      const std::function<bool()>& answerBuyer, std::function<void()> acknowledge,
                      bool wasAcknowledged) {
    UserModel& user = UserModel::Instance();
    const bool isKnown = !transactionId.empty();
    if (isKnown && user.IsTransactionGranted(transactionId)) return acknowledge();
    // Without its id, a sale acknowledged before cannot be told from one granted.
    if (wasAcknowledged && !isKnown) return;
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftDataByProductionId(productId);
    if (!gift) return LogError("no gift is sold as the product \"{}\"", productId);
    if (wasAcknowledged) {
        LogWarn(
            "The sale {} of \"{}\" was acknowledged, but the record does not hold it, as the save that did was "
            "lost: it is granted again",
            transactionId, productId);
    }
    // Recorded before the grant, so that the one write that keeps the goods keeps the sale's id too.
    if (isKnown) user.AddGrantedTransaction(transactionId);
    if (!answerBuyer()) CompletePurchase(gift->GiftID);
    // Acknowledged only once the save that holds the goods and the sale's id is on disk: until then the store delivers
    // the sale as new at every start. An acknowledged sale comes again at every start too, and is turned away above
    // while the record holds its id.
    user.SaveData([acknowledge = std::move(acknowledge)](bool isOnDisk) {
        if (isOnDisk) acknowledge();
    });
}

}  // namespace keld::GameFunction
