#include "model/rules/shop/Purchase.h"

#include "app/dialog/DialogManager.h"
#include "app/sdk/SDKManager.h"
#include "engine/core/Logging.h"
#include "model/operations/Shop.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Rewards.h"

namespace keld::GameFunction {

void ShowPurchase(const std::string& shopID, PurchaseCallback callBack) {
    constexpr float kSpinnerDelay = 0.5f;
    DialogManager::Instance()->AddLoadingCricle(kSpinnerDelay);
    LogDebug("start purchase");
    SDKManager::Instance()->Purchase(shopID, [shopID, callBack = std::move(callBack)](bool isPaid) {
        if (DialogManager* dialogs = DialogManager::Instance()) dialogs->RemoveLoadingCricle();
        const GoodsList goods = isPaid ? CompletePurchase(shopID) : GoodsList();
        if (callBack) callBack(isPaid, goods);
    });
}

GoodsList CompletePurchase(const std::string& shopID) {
    GoodsList goods = GetCaluteGoodInfos(ApiHelper::ReceiveShopGoodsReward(shopID));
    UserModel::Instance().SetIsBuyShop();
    return goods;
}

}  // namespace keld::GameFunction
