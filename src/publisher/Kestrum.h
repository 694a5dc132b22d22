#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Logging.h"
#include "publisher/ads/AdNetwork.h"
#include "publisher/analytics/AnalyticsEvents.h"
#include "publisher/store/Store.h"

namespace keld {

class Marlix;

struct KestrumInitCallbackResult {};

/// The game's one door to the publisher's services: ads, purchases, analytics, remote records and consent. The
/// services behind it are local and send nothing anywhere; each can be replaced.
class Kestrum {
public:
    using Answer = std::function<void(bool)>;

    /// Starts the services. They report in the next frame that they have, whatever the state of their files.
    static void Initialize();
    static void SetRemoteService(std::unique_ptr<Marlix> service);
    /// The purchase receivers move to the new store.
    static void SetStore(std::unique_ptr<Store> store);
    static Store& GetStore();

    /// The callback runs once, on the main thread; for a late subscriber, in the next frame.
    static int SubscribeOnInitFinishedEvent(std::function<void(const KestrumInitCallbackResult&)> callback);
    static void UnSubscribeOnInitFinishedEvent(int subscription);

    /// The remote record of a class; nothing when the service has none.
    static std::optional<Data> GetItem(std::string_view className);
    /// The variant of a remote experiment that this install is in; empty when the service runs no such experiment.
    static std::string GetVariant(std::string_view experiment);
    /// Moves this install to another variant; the records fetched after it follow the new one.
    static void SetVariant(std::string_view experiment, const std::string& variant);
    template <class T>
    static std::optional<T> GetItem() {
        std::optional<T> item;
        const auto read = [&] { FromData(item, GetItem(T::kClassName).value_or(Data()), {.strict = false}); };
        return Guarded(T::kClassName, read) ? item : std::nullopt;
    }
    template <class T>
    static T GetItemOrDefault() {
        return GetItem<T>().value_or(T());
    }

    static void OnGameStarted(const std::string& levelNumber, const Bag& eventContextProperties);
    static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                               const Bag& eventContextProperties);
    static void OnGamePauseButtonClicked(bool pauseStatus);
    static void OnItemTransaction(const ItemTransactionParameters& parameters);
    static void TrackCustomEventWithContext(const std::string& eventName, const Bag& properties);
    /// The game can now grant purchases, also those that an earlier run left undelivered.
    static void OnGameInteractable();

    static IAPStatus GetIAPStatus();
    static void RegisterPurchaseDelegate(IPurchaseDelegateWithInfo& receiver);
    static void UnregisterPurchaseDelegate(IPurchaseDelegateWithInfo& receiver);
    /// The result comes through the receivers.
    static void Purchase(const Bundle& bundle);
    /// Acknowledges a delivered sale that its receiver left unacknowledged, once it has kept what was bought.
    static void ConfirmPurchase(const ProductReceivedInfo& sale);
    static void RestorePurchases(std::function<void(RestorePurchasesResult)> callback);
    static std::string GetLocalizedProductPrice(const std::string& productId);

    /// Premium means no forced ads. It is remembered across runs.
    static void EnablePremium();
    static void DisablePremium();
    static bool IsPremium();

    static void ShowBanner(const std::function<void(float)>& callback);
    static void HideBanner();
    static bool InterstitialCanBeShown();
    /// `ignoreConditions` waives the gap between ads, and nothing else.
    static void ShowInterstitial(Answer onComplete, bool ignoreConditions, const std::string& interstitialType);
    static bool IsRewardedVideoAvailable(bool showLogs);
    /// Answers true when the reward was earned.
    static void ShowRewardedVideo(Answer onComplete, const std::string& rewardedType);
    static void OnRewardedVideoButtonShown(const std::string& rewardedType);
    static void SetAdUnit(AdUnitType type, const std::optional<std::string>& adUnit);

    static void ShowGDPRSettings(std::function<void()> onSettingsClosed);
    /// Shows the terms on which the game is played.
    static void ShowTermsOfUse();
};

struct UserPurchasedProducts {
    static std::vector<ProductReceivedInfo> All() { return Kestrum::GetStore().Purchased(); }
};

}  // namespace keld
