/*
 * Turns the game's events and requests into `Kestrum` calls and logs most of them. Level ends, won
 * or lost, meet in `ReportLevelEnd`, and item transactions are rebuilt from a loose bag into a
 * typed report. Prices, purchases and restores pass through `mIapInterface`, which `Init`
 * registers with the store before anything else. Ads are connected only once the remote records
 * are ready, so start-up, which waits for `Init`, waits for them too.
 */
#include "boot/sdk/SDKInterfaceOstrel.h"

#include "app/remote/RemoteConfigLoader.h"
#include "app/sdk/AdManager.h"
#include "boot/sdk/AdInterfaceOstrel.h"
#include "config/ConfigEnums.h"
#include "engine/core/Text.h"
#include "model/record/UserModel.h"
#include "publisher/Kestrum.h"

namespace keld {

// `OnItemTransaction` reports an item under its name in this list, so a renamed entry changes what
// is reported.
DESCRIBE_ENUM(PropAnalyticsType, None, gold, diamond, parts, power_stone, equipment_designs, key, card, car_gold,
              ad_free_coupons)

namespace {

std::string Pairs(const Bag& properties) {
    // Used for the log only. Entries gold 5 and key 1 become "gold:5---key:1---": the separator
    // also follows the last entry, and an empty bag gives an empty text.
    std::string text;
    for (const auto& [key, value] : properties) text += fmt::format("{}:{}---", key, value.ToString());
    return text;
}

void ReportLevelEnd(bool won, const std::string& levelId, int score, const Bag& param) {
    Kestrum::OnGameFinished(won, static_cast<float>(score), levelId, param);
    // Only the log needs a number: level "12" is logged as 12, and an id that is not a number as
    // 0, while `Kestrum` gets the id as it was passed.
    LogDebug("{}{}，分数:{}--{}", won ? "Kestrum 数据上报: 战斗胜利，关卡:" : "Kestrum 数据上报: 战斗失败，关卡:",
             TryParseLong(levelId).value_or(0), score, Pairs(param));
}

/// A missing entry is logged and reads as zero.
Value Required(const Bag& param, std::string_view key) {
    if (!param.Contains(key)) LogError("an item transaction lacks \"{}\"", key);
    return param.Get(key);
}

}  // namespace

Routine SDKInterfaceOstrel::Init() {
    // Comes before the wait, so that a sale the store reports while the remote records are still
    // loading finds its listener.
    mIapInterface.Init();
    co_await WaitUntil([] { return RemoteConfigLoader::Instance()->IsInitialized(); });
    AdManager::Instance()->Init(std::make_unique<AdInterfaceOstrel>());
}

void SDKInterfaceOstrel::OnGameLevelStart(const std::string& levelId, const Bag& param) {
    Kestrum::OnGameStarted(levelId, param);
    LogDebug("Kestrum 数据上报: 战斗开始，关卡:{}_{}", levelId, Pairs(param));
}

void SDKInterfaceOstrel::OnGameLevelFinished(const std::string& levelId, int score, const Bag& param) {
    ReportLevelEnd(true, levelId, score, param);
}

void SDKInterfaceOstrel::OnGameLevelFail(const std::string& levelId, int score, const Bag& param) {
    ReportLevelEnd(false, levelId, score, param);
}

void SDKInterfaceOstrel::ReportEvent(const std::string& eventName, const Bag& data) {
    Kestrum::TrackCustomEventWithContext(eventName, data);
    LogDebug("Brevik 公共上报{}:{}", eventName, Pairs(data));
}

void SDKInterfaceOstrel::OnGameInteractable() {
    LogDebug("Kestrum 数据上报 游戏进入初始化完成状态");
    Kestrum::OnGameInteractable();
}

void SDKInterfaceOstrel::OnGamePauseButtonClicked(bool isPause) {
    LogDebug("Kestrum 数据上报 游戏暂停或开始{}", isPause);
    Kestrum::OnGamePauseButtonClicked(isPause);
}

// Missing entries do not stop the report. Without "dealPropCount", for example, an error is logged
// and 0 units are sent, so a caller that misspells a key still produces a transaction, with wrong
// figures.
void SDKInterfaceOstrel::OnItemTransaction(const Bag& param) {
    ItemTransactionParameters report;
    report.item.itemName = EnumName(Required(param, "propAnalyticsType").ToEnum<PropAnalyticsType>());
    report.item.itemType = Required(param, "soft_currency").ToEnum<ItemType>();
    // Counts are whole numbers in the bag and doubles in the report, which hold them exactly up to
    // 2^53.
    report.nbUnits = static_cast<double>(Required(param, "dealPropCount").ToLong());
    report.transactionType = Required(param, "transactionType").ToEnum<TransactionType>();
    report.placement = PropPosName(Required(param, "placement").ToEnum<PropPosType>());
    report.balance = static_cast<double>(Required(param, "afterPropCount").ToLong());
    // This entry is optional, so it is read without `Required` and its absence logs no error. The
    // field then stays unset instead of being sent as an empty text.
    if (!param.Get("subPlacement").IsAbsent()) report.subPlacement = param.Get("subPlacement").ToString();
    // Taken from the player's record at the time of the report, not from the bag, so report a
    // transaction before the chapter changes.
    report.level = std::to_string(UserModel::Instance().mChapterID);
    Kestrum::OnItemTransaction(report);
    LogDebug(
        "Kestrum 道具统计: 道具ID： {}---道具类型{}---{}---{}---after all:{}--pos--<color=#yellow>{}</color>--"
        "关卡：{}<color=#green>sub：{}</color>",
        report.item.itemName, static_cast<int>(report.item.itemType), static_cast<int>(report.transactionType),
        report.nbUnits, *report.balance, report.placement, report.level, report.subPlacement.value_or(""));
}

void SDKInterfaceOstrel::OnRewardedVideoButtonShown(const std::string& adPosition) {
    Kestrum::OnRewardedVideoButtonShown(adPosition);
    LogDebug("Kestrum 数据上报广告按钮展示{}", adPosition);
}

bool SDKInterfaceOstrel::OpenPersonalPrivacySettingWindow() {
    Kestrum::ShowGDPRSettings({});
    return false;
}

bool SDKInterfaceOstrel::OpenUserProtocol() {
    Kestrum::ShowTermsOfUse();
    return true;
}

// Accepts the text without looking at it, and answers before it returns; a caller must be ready
// for its callback within the call.
void SDKInterfaceOstrel::VerifySensitiveWords(const std::string&, std::function<void(bool)> callback) {
    if (callback) callback(true);
}

bool SDKInterfaceOstrel::InAppRating() {
    LogDebug("当前平台不支持应用内评分");
    return false;
}

std::string SDKInterfaceOstrel::GetLocalizedProductPrice(const std::string& productId) {
    return mIapInterface.GetPrice(productId);
}

void SDKInterfaceOstrel::Purchase(const std::string& shopId, std::function<void(bool)> callback) {
    mIapInterface.Purchase(shopId, std::move(callback));
    // Logged for refused purchases too: `mIapInterface` may already have answered false by now
    // without asking the store.
    LogDebug("Kestrum 数据上报 调起购买{}", shopId);
}

void SDKInterfaceOstrel::RestorePurchases(std::function<void(int)> successCallback) {
    mIapInterface.RestorePurchases(std::move(successCallback));
    LogDebug("Kestrum 数据上报 调起 恢复购买");
}

void SDKInterfaceOstrel::EnablePremium() {
    LogDebug("Kestrum 数据上报进入去广告状态");
    Kestrum::EnablePremium();
}

void SDKInterfaceOstrel::DisEnablePremium() { Kestrum::DisablePremium(); }
bool SDKInterfaceOstrel::IsPremium() { return Kestrum::IsPremium(); }
// Clears the interstitial unit and leaves the premium state alone; `DisEnablePremium` does not set
// the unit again here.
void SDKInterfaceOstrel::RemoveInterstitialAds() { Kestrum::SetAdUnit(AdUnitType::Interstitial, std::nullopt); }

}  // namespace keld
