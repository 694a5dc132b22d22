/*
 * Forwards the game's calls to the ads, analytics, store and remote record services, and keeps the
 * little state that joins them in one Services object. The store and the remote service are
 * created with a local default on first use, unless the game has set its own. Initialize starts
 * the analytics session and the ads, then lets the main thread tell the subscribers. Premium is
 * kept among the analytics counters, where the ads manager reads it too.
 */
#include "publisher/Kestrum.h"

#include "engine/core/MainThread.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/analytics/AnalyticsStorage.h"
#include "publisher/core/RemoteRecordFile.h"
#include "publisher/privacy/ConsentWindow.h"
#include "publisher/privacy/TermsWindow.h"
#include "publisher/store/LocalStore.h"

namespace keld {
namespace {

struct Services {
    std::unique_ptr<Marlix> remote;
    std::unique_ptr<Store> store;
    /// Those who have not yet heard that the services have started.
    OrderedMap<int, std::function<void(const KestrumInitCallbackResult&)>> waiting;
    // Raised before use, so the first subscription is 1 and 0 is never handed out.
    int lastSubscription = 0;
    bool isStarted = false;
};

Services& TheServices() { return Global<Services>(); }
AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }
AdsManager& Ads() { return AdsManager::Instance(); }

void TellWaiting() {
    auto& waiting = TheServices().waiting;
    for (const int subscription : waiting.Keys()) {
        // The callback is copied out because its entry is removed before it runs. That order makes
        // each callback run once, even if it subscribes or unsubscribes others. One that an
        // earlier callback has unsubscribed fails the Remove test and is skipped; an empty one is
        // removed without a call.
        const auto callback = waiting.Get(subscription);
        if (waiting.Remove(subscription) && callback) Guarded("init-finished", [&] { callback({}); });
    }
}

void SetPremium(bool premium) {
    // Asking for the mode already in force writes nothing to the storage.
    if (Kestrum::IsPremium() == premium) return;
    AnalyticsStorageHelper::Instance().Update([=](AnalyticsCounters& counters) { counters.premium = premium; });
}

}  // namespace

void Kestrum::Initialize() {
    // The flag is set before anything starts, so a second call returns at once and a subscriber
    // who arrives during the start already counts as late.
    if (std::exchange(TheServices().isStarted, true)) return;
    // The session must begin before the ads start, since their first load requests are reported as
    // analytics events.
    AnalyticsSessionManager::Instance().BeginLaunch();
    Ads().Start();
    // Posting instead of calling lets code that subscribes right after Initialize, in the same
    // frame, still be told.
    MainThread::Post(TellWaiting);
}

void Kestrum::SetRemoteService(std::unique_ptr<Marlix> service) { TheServices().remote = std::move(service); }

void Kestrum::SetStore(std::unique_ptr<Store> store) {
    // The receivers must be copied before the old store is destroyed by the assignment below. They
    // replace any list the new store came with, so `store` must not be null once a store exists.
    // References from an earlier GetStore end with the old store.
    if (TheServices().store) store->receivers = TheServices().store->receivers;
    TheServices().store = std::move(store);
}

Store& Kestrum::GetStore() {
    // This creates the default store but does not open it; opening is left to OnGameInteractable.
    if (!TheServices().store) SetStore(std::make_unique<LocalStore>());
    return *TheServices().store;
}

int Kestrum::SubscribeOnInitFinishedEvent(std::function<void(const KestrumInitCallbackResult&)> callback) {
    Services& services = TheServices();
    services.waiting.Set(++services.lastSubscription, std::move(callback));
    // Before the start nothing is posted, because Initialize will do it. If several late
    // subscribers post in one frame, the first round serves them all and the others find nothing
    // waiting.
    if (services.isStarted) MainThread::Post(TellWaiting);
    return services.lastSubscription;
}

void Kestrum::UnSubscribeOnInitFinishedEvent(int subscription) { TheServices().waiting.Remove(subscription); }

namespace {

Marlix& RemoteService() {
    // A service set later replaces this default, and only the calls after that reach the new one.
    if (!TheServices().remote) Kestrum::SetRemoteService(std::make_unique<RemoteRecordFile>());
    return *TheServices().remote;
}

}  // namespace

std::optional<Data> Kestrum::GetItem(std::string_view className) { return RemoteService().Fetch(className); }

std::string Kestrum::GetVariant(std::string_view experiment) { return RemoteService().Variant(experiment); }

void Kestrum::SetVariant(std::string_view experiment, const std::string& variant) {
    RemoteService().SetVariant(experiment, variant);
}

void Kestrum::OnGameStarted(const std::string& levelNumber, const Bag& eventContextProperties) {
    Analytics().GameStarted({levelNumber, eventContextProperties});
}

void Kestrum::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                             const Bag& eventContextProperties) {
    Analytics().GameFinished({levelNumber, levelComplete, score, eventContextProperties});
}

void Kestrum::OnGamePauseButtonClicked(bool pauseStatus) { Analytics().Report("pause", {{"paused", pauseStatus}}); }
void Kestrum::OnItemTransaction(const ItemTransactionParameters& parameters) {
    Analytics().ItemTransaction(parameters);
}

void Kestrum::TrackCustomEventWithContext(const std::string& eventName, const Bag& properties) {
    Analytics().Report(eventName, properties);
}

void Kestrum::OnGameInteractable() {
    Analytics().Report("game_interactable");
    GetStore().Open();
}

IAPStatus Kestrum::GetIAPStatus() { return GetStore().Status(); }

void Kestrum::RegisterPurchaseDelegate(IPurchaseDelegateWithInfo& receiver) {
    // Removing the receiver first keeps it in the list once, however often it registers;
    // registering again moves it to the end.
    UnregisterPurchaseDelegate(receiver);
    GetStore().receivers.push_back(&receiver);
}

void Kestrum::UnregisterPurchaseDelegate(IPurchaseDelegateWithInfo& receiver) {
    // The store is tested directly because GetStore would create one just to remove nothing from
    // it. The list holds plain pointers, so a receiver must unregister before it is destroyed.
    if (TheServices().store) std::erase(TheServices().store->receivers, &receiver);
}

void Kestrum::Purchase(const Bundle& bundle) { GetStore().Purchase(bundle); }

void Kestrum::ConfirmPurchase(const ProductReceivedInfo& sale) { GetStore().Acknowledge(sale); }

void Kestrum::RestorePurchases(std::function<void(RestorePurchasesResult)> callback) {
    GetStore().Restore(std::move(callback));
}

std::string Kestrum::GetLocalizedProductPrice(const std::string& productId) { return GetStore().PriceText(productId); }

void Kestrum::EnablePremium() { SetPremium(true); }
void Kestrum::DisablePremium() { SetPremium(false); }
bool Kestrum::IsPremium() { return AnalyticsStorageHelper::Instance().Get().premium; }

void Kestrum::ShowBanner(const std::function<void(float)>& callback) { Ads().ShowBanner(callback); }
void Kestrum::HideBanner() { Ads().HideBanner(); }

// Availability already covers premium, a missing ad unit and an ad on screen; the gap is the one
// condition that has to be added.
bool Kestrum::InterstitialCanBeShown() { return Ads().IsAvailable(AdUnitType::Interstitial) && Ads().HasGapPassed(); }

void Kestrum::ShowInterstitial(Answer onComplete, bool ignoreConditions, const std::string& interstitialType) {
    // Waiving the gap still leads through the availability test in AdsManager::Show, so a premium
    // player gets no interstitial either way. Both paths accept an empty callback.
    if (ignoreConditions || Ads().HasGapPassed()) {
        Ads().Show(AdUnitType::Interstitial, interstitialType, std::move(onComplete));
    } else if (onComplete) {
        onComplete(false);
    }
}

bool Kestrum::IsRewardedVideoAvailable(bool showLogs) {
    const bool available = Ads().IsAvailable(AdUnitType::RewardedVideo);
    if (showLogs && !available) LogInfo("no rewarded video is available");
    return available;
}

void Kestrum::ShowRewardedVideo(Answer onComplete, const std::string& rewardedType) {
    // No gap is tested here: a rewarded video is the player's own choice and may follow another ad
    // directly.
    Ads().Show(AdUnitType::RewardedVideo, rewardedType, std::move(onComplete));
}

void Kestrum::OnRewardedVideoButtonShown(const std::string& rewardedType) {
    Analytics().Report("rewarded_button_shown", {{"placement", rewardedType}});
}

void Kestrum::SetAdUnit(AdUnitType type, const std::optional<std::string>& adUnit) { Ads().SetAdUnit(type, adUnit); }

void Kestrum::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
    ConsentWindow::Open(std::move(onSettingsClosed));
}

void Kestrum::ShowTermsOfUse() { TermsWindow::Open(); }

}  // namespace keld
