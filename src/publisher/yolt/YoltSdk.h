#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/OrderedMap.h"

namespace keld {

struct YoltAmbrelConfiguration;

/// Ordered, because the network takes them in order.
using YoltParameters = OrderedMap<std::string, std::string>;

enum class YoltSdkInitializationMode { WithMediation, Standalone };

/// What the ad network's library offers on one platform.
class IYoltSdk {
public:
    virtual ~IYoltSdk() = default;

    virtual void Initialize(YoltSdkInitializationMode mode) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignals(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    /// The library's own account of its state; nothing without the library.
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

/// The start that every platform shares.
class YoltSdkBase : public IYoltSdk {
public:
    /// Runs once: a start that fails is logged and never tried again.
    void Initialize(YoltSdkInitializationMode mode) override;
    /// Where the library's events enter, on its thread. A text that cannot be handled is logged and dropped.
    static void HandleEventBackgroundCallback(const std::string& json);
    /// Hands the saved developer switches to the library.
    static void ApplyPreferences();

protected:
    virtual void InitializeSdk() = 0;

    bool isInitialized = false;
};

/// The ad network's plugin, as the publisher's services start and drive it.
class YoltSdk : public Singleton<YoltSdk> {
public:
    static constexpr const char* PluginVersion = "2.0.2";
    /// The publisher signal that names the placement of the next ad shown.
    static constexpr const char* kPlacementSignal = "placement";

    YoltSdk();

    /// Sends the first publisher signals, then the start parameters, then starts the platform. `extraParameters` may
    /// be null.
    static void Initialize(YoltSdkInitializationMode initializationMode, bool consent,
                           const YoltParameters* extraParameters, const YoltAmbrelConfiguration& ambrelConfiguration);
    static bool IsSdkInitialized() { return Platform().IsInitialized(); }
    static void SetSdkParameter(const std::string& key, const std::string& value);
    static void SetExtraParameter(const std::string& key, const std::string& value) { SetSdkParameter(key, value); }
    static void SetPublisherSignal(const std::string& key, const std::string& value);
    static void SetPublisherSignals(const std::string& json);
    static void SetExtraParameters(const std::string& json) { SetPublisherSignals(json); }
    static void SetTestAdsEnabled(bool enabled) { Platform().SetTestAdsEnabled(enabled); }
    static void SetDebugModeEnabled(bool enabled) { Platform().SetDebugModeEnabled(enabled); }
    /// The library's account of itself; nothing without the library.
    static std::optional<std::string> LogSdkStateSnapshot() { return Platform().LogSdkDebugInfo(); }
    /// The publisher signals sent last; nothing before the first.
    static std::optional<std::string> LogSdkDebugInfo();
    static void LoadInterstitial() { Platform().LoadInterstitial(); }
    static bool IsInterstitialReady() { return Platform().IsInterstitialReady(); }
    static void ShowInterstitial() { Platform().ShowInterstitial(); }
    static void LoadRewardedAd() { Platform().LoadRewardedAd(); }
    static bool IsRewardedAdReady() { return Platform().IsRewardedAdReady(); }
    static void ShowRewardedAd() { Platform().ShowRewardedAd(); }

    /// For tests: another platform layer.
    static void SetPlatform(std::unique_ptr<IYoltSdk> platform) { Instance().platformSdk = std::move(platform); }

private:
    static IYoltSdk& Platform() { return *Instance().platformSdk; }

    std::unique_ptr<IYoltSdk> platformSdk;
};

}  // namespace keld
