/*
 * Runs rewarded and interstitial ads and decides when the player is spared them. A rewarded ad can
 * be replaced by a VIP right or a coupon, and all three ways end in CompleteRewardAd, so tasks and
 * counters advance alike. Interstitials pass the checks of IsInterstitialDue first, and the caller
 * is answered either way.
 */
#include "model/rules/shop/Ads.h"

#include "app/core/ConstantGoods.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/sdk/AdManager.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "model/operations/Goods.h"
#include "model/operations/Offers.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/TaskEvents.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/Vip.h"

namespace keld::GameFunction {

namespace {

// The save stays last so that it includes whatever `done` changed.
void CompleteRewardAd(const std::function<void()>& done) {
    ExecTaskEvent(TaskType::WatchAd);
    UserModel& user = UserModel::Instance();
    // The daily limit stops only the counting, never the ad or its reward.
    if (user.mDayAdCount < StaticDataInterface::Configs().GetIntDataById("DayAdLimitCount")) user.WatchAd();
    ApiHelper::AdGiftAddCount();
    if (done) done();
    // The player has paid for the reward with time: it is saved at once.
    user.SaveData();
}

bool IsInterstitialDue() {
    const auto* remote = RemoteConfigLoader::Instance();
    if (!remote->mRemoteConfigInterstitialAd.IsShowInterstitialAd()) return false;
    if (HasVipEntry(VipEntryType::CloseIntervalAD)) return false;
    if (HasBoughtInterstitialRemoval()) {
        LogDebug("<color=green>购买跳过插页广告</color>");
        return false;
    }
    const bool anyPurchaseRemovesThem = remote->mRemoteConfigRemoveInterstitialAdType.GetRemoveType() == 0;
    // With remove type 0, any shop purchase or the rewarded-ad VIP right also spares the player.
    // With other types only the checks above do.
    return !anyPurchaseRemovesThem || !(HasVipEntry(VipEntryType::InorgeAD) || UserModel::Instance().mIsBuyShop);
}

}  // namespace

void ShowRewardAd(const std::string& adPosition, std::function<void()> done) {
    // The VIP right is tested first so that its holder spends no coupon.
    if (HasVipEntry(VipEntryType::InorgeAD)) {
        ShowTip("vip skip ad");
        CompleteRewardAd(done);
    } else if (ApiHelper::PropsIsEnough(Constant::AdFreeCoupons, -1, false)) {
        ApiHelper::UpdateProps(Constant::AdFreeCoupons, -1, ShowRewardEffectType::Fly, PropPosType::use_ad_free_coupons,
                               adPosition);
        CompleteRewardAd(done);
    } else {
        AdManager::Instance()->ShowRewardAd(adPosition, [done = std::move(done)](AdCloseType closeType) {
            // An ad closed early drops `done` and counts for nothing.
            if (closeType != AdCloseType::FINISHED) return;
            ShowTip("Received ad Rewards");
            CompleteRewardAd(done);
        });
    }
}

void ShowInterstitialAd(std::function<void(bool)> done, bool ignoreConditions, const std::string& position) {
    // The wrapper lets both paths call the answer even when `done` is empty.
    auto answer = [done = std::move(done)](bool result) {
        if (done) done(result);
    };
    if (IsInterstitialDue()) {
        // `ignoreConditions` reaches only the manager; it does not override the checks made here.
        AdManager::Instance()->ShowInterstitial(std::move(answer), ignoreConditions, position);
    } else {
        answer(true);
    }
}

}  // namespace keld::GameFunction
