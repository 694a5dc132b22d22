#pragma once

#include <memory>

#include "publisher/yolt/YoltSdk.h"
#include "publisher/yolt/native/NativeClass.h"

namespace keld {

/// The plugin's bridge to the ad network's library on this desktop: each operation is one call of a static method of
/// the library's class, by the method's name. Without the class every call is skipped and every query says no.
class YoltSdkDesktop : public YoltSdkBase {
public:
    /// The bridge's setting: the library's class.
    static constexpr const char* kPluginClassName = "yolt.ads.YoltAdsPlugin";

    /// The library's static methods, as its phone builds name them.
    struct Calls {
        static constexpr const char* initialize = "initialize";
        static constexpr const char* isInitialized = "isInitialized";
        static constexpr const char* setSdkParameter = "setSdkParameter";
        static constexpr const char* setPublisherSignal = "setPublisherSignal";
        static constexpr const char* setPublisherSignals = "setPublisherSignals";
        static constexpr const char* setTestMode = "setTestMode";
        static constexpr const char* setVerboseLogging = "setVerboseLogging";
        static constexpr const char* logSdkDebugInfo = "logSdkDebugInfo";
        static constexpr const char* loadInterstitial = "loadInterstitial";
        static constexpr const char* isInterstitialReady = "isInterstitialReady";
        static constexpr const char* showInterstitial = "showInterstitial";
        static constexpr const char* loadRewardedAd = "loadRewardedAd";
        static constexpr const char* isRewardedAdReady = "isRewardedAdReady";
        static constexpr const char* showRewardedAd = "showRewardedAd";
    };

    /// Hands the library's events to the plugin, on the library's thread.
    class BackgroundEventCallbackProxy : public NativeEventCallback {
    public:
        void onEvent(const std::string& json) override { HandleEventBackgroundCallback(json); }
    };

    /// Opens the class of that name; a class that cannot be opened is logged once.
    explicit YoltSdkDesktop(std::string_view pluginClassName = kPluginClassName);

    bool IsInitialized() override { return Ask(Calls::isInitialized); }
    void SetDebugModeEnabled(bool enabled) override;
    void SetSdkParameter(const std::string& key, const std::string& value) override {
        Call(Calls::setSdkParameter, {key, value});
    }
    void SetPublisherSignal(const std::string& key, const std::string& value) override {
        Call(Calls::setPublisherSignal, {key, value});
    }
    void SetPublisherSignals(const std::string& json) override { Call(Calls::setPublisherSignals, {json}); }
    void SetTestAdsEnabled(bool enabled) override { Call(Calls::setTestMode, {enabled}); }
    std::optional<std::string> LogSdkDebugInfo() override;
    void LoadInterstitial() override { Call(Calls::loadInterstitial); }
    bool IsInterstitialReady() override { return Ask(Calls::isInterstitialReady); }
    void ShowInterstitial() override { Call(Calls::showInterstitial); }
    void LoadRewardedAd() override { Call(Calls::loadRewardedAd); }
    bool IsRewardedAdReady() override { return Ask(Calls::isRewardedAdReady); }
    void ShowRewardedAd() override { Call(Calls::showRewardedAd); }

protected:
    void InitializeSdk() override;

private:
    /// Nothing without the class.
    Value Call(const char* method, const std::vector<Value>& arguments = {});
    bool Ask(const char* method) { return Call(method).ToBool(false); }

    NativeClass* PluginClass = nullptr;
    std::shared_ptr<BackgroundEventCallbackProxy> CallbackProxy;
};

}  // namespace keld
