/*
 * Joins the steps around a box opening: OpenOne sends the request, after an ad if asked, and the
 * callback built by ShowThen leads its answer to the reward dialog and the caller's refresh.
 */
#include "ui/shop/store/BoxOpenFlow.h"

#include "app/core/ConstantDialogs.h"
#include "app/dialog/Screens.h"
#include "engine/scene/Object.h"
#include "model/operations/Boxes.h"
#include "model/rules/shop/Ads.h"
#include "ui/shop/ShopKeys.h"

namespace keld::BoxOpenFlow {

GoodsCallback ShowThen(const Object& block, const std::string& boxID, std::function<void()> refresh) {
    // The block is held by id because it may be gone when the answer comes. The dialog needs only
    // the copied box ID, but refresh may use the block, so it waits for the check.
    return [id = block.Id(), boxID, refresh = std::move(refresh)](int code, const GoodsList& goods) {
        if (code != ResultCode::kDone) return;
        GameFunction::OpenScreen(Constant::ShopBoxRewardDialog,
                                 {ShopParam::ShopBoxID(boxID), ShopParam::ListReward(goods)});
        if (refresh && id.IsAlive()) refresh();
    };
}

void OpenOne(const std::string& boxID, bool withAd, const std::string& adPosition, GoodsCallback answer) {
    if (!withAd) return ApiHelper::OpenOneShopCardBox(boxID, answer);
    // The request goes out only from the ad's callback, which owns its values since the parameters
    // may be gone by then.
    GameFunction::ShowRewardAd(adPosition,
                               [boxID, answer = std::move(answer)] { ApiHelper::OpenOneShopCardBox(boxID, answer); });
}

void ShowDropRates(int boxKind) {
    GameFunction::OpenScreen(Constant::ShopBoxRuleDialog, {ShopParam::BoxKind(boxKind)});
}

}  // namespace keld::BoxOpenFlow
