#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Value.h"

namespace keld {

/// The remote settings of the context signals. The licence key is a secret: it is never logged, and only
/// `MaskedLicenseKey` is shown.
struct YoltAmbrelConfiguration {
    static constexpr const char* kClassName = "YoltAmbrelConfiguration";
    static constexpr unsigned DefaultDelay = 150;

    /// The key that the build supplies; empty unless a setting gives one.
    static const std::string& DefaultLicenseKey();
    static void SetDefaultLicenseKey(std::string key);

    bool enabled = true;
    std::string licenseKey = DefaultLicenseKey();
    /// Milliseconds.
    unsigned delay = DefaultDelay;

    std::string MaskedLicenseKey() const { return Mask(licenseKey); }
    /// A row of stars for any key; nothing for none.
    static std::string Mask(const std::string& key) { return key.empty() ? "" : "********"; }
    void Describe(Fields& fields) { fields("enabled", enabled)("licenseKey", licenseKey)("delay", delay); }
};

/// What a context-signals library offers on one platform.
class IYoltAmbrel {
public:
    using Signals = Bag;

    virtual ~IYoltAmbrel() = default;
    virtual void Initialize(const std::string& licenseKey, unsigned delay) = 0;
    /// The callback may come on any thread, or never.
    virtual void GetSignals(const std::string& trigger, const std::string& adId,
                            std::function<void(const Signals&)> callback) = 0;
    virtual Signals GetLatestSignals() = 0;
};

/// Where no context-signals library exists, as on this desktop: it does nothing and knows nothing.
class YoltAmbrelUnsupportedPlatform : public IYoltAmbrel {
public:
    void Initialize(const std::string&, unsigned) override {}
    void GetSignals(const std::string&, const std::string&, std::function<void(const Signals&)>) override {}
    Signals GetLatestSignals() override { return {}; }
};

/// The moments at which context signals are asked for.
struct YoltAmbrelTriggerNames {
    static constexpr const char* TriggerBeforeBidRequest = "before_bid_request";
    static constexpr const char* TriggerADLoadRequest = "ad_load_request";
    static constexpr const char* TriggerADLoaded = "ad_loaded";
    static constexpr const char* TriggerADShown = "ad_shown";
    static constexpr const char* TriggerADShowFailed = "ad_show_failed";
    static constexpr const char* TriggerADClicked = "ad_clicked";
    static constexpr const char* TriggerADClosed = "ad_closed";
    static constexpr const char* Unknown = "unknown";
};

/// The plugin's layer over another firm's library of context signals around ad events.
class YoltAmbrel {
public:
    YoltAmbrel() : _platformSdk(std::make_unique<YoltAmbrelUnsupportedPlatform>()) {}

    /// Once; a disabled or keyless configuration leaves it off for the run, with a warning.
    void Initialize(const YoltAmbrelConfiguration& configuration);
    void RefreshSignal(const std::string& trigger, const std::string& adId);
    IYoltAmbrel::Signals GetLatestSignals();

    /// The configuration that the last `Initialize` was given; the defaults before.
    static YoltAmbrelConfiguration LoadedAmbrelConfiguration();
    /// The signals that the library delivered last.
    static IYoltAmbrel::Signals LatestSignals();
    static bool IsSdkInitialized() { return false; }
    static std::string SDKLicenseKey() { return ""; }
    static std::string SDKVersion() { return ""; }

private:
    static void SaveSignals(const IYoltAmbrel::Signals& signals);

    bool _isInitialized = false;
    std::unique_ptr<IYoltAmbrel> _platformSdk;
};

/// Asks the context signals at each ad event.
class YoltAmbrelSignalsCollector {
public:
    explicit YoltAmbrelSignalsCollector(const YoltAmbrelConfiguration& configuration) {
        mAmbrel.Initialize(configuration);
    }

    void OnAdLoadRequestEvent(const std::string& adId) { Refresh(YoltAmbrelTriggerNames::TriggerADLoadRequest, adId); }
    void OnAdLoadedEvent(const std::string& adId) { Refresh(YoltAmbrelTriggerNames::TriggerADLoaded, adId); }
    void OnAdShownEvent(const std::string& adId) { Refresh(YoltAmbrelTriggerNames::TriggerADShown, adId); }
    void OnAdShowFailedEvent(const std::string& adId) { Refresh(YoltAmbrelTriggerNames::TriggerADShowFailed, adId); }
    void OnAdClickedEvent(const std::string& adId) { Refresh(YoltAmbrelTriggerNames::TriggerADClicked, adId); }
    /// Then asks once more, ahead of the next bid.
    void OnAdClosedEvent(const std::string& adId);
    IYoltAmbrel::Signals GetLatestSignals() { return mAmbrel.GetLatestSignals(); }

private:
    void Refresh(const char* trigger, const std::string& adId) { mAmbrel.RefreshSignal(trigger, adId); }

    YoltAmbrel mAmbrel;
};

/// Reads the texts of a native signals layer as the values that they spell.
struct YoltDictionaryConverter {
    static Bag ConvertValues(const OrderedMap<std::string, std::string>& texts);
};

/// The signals as a JSON object.
Data SignalsToData(const Bag& signals);

}  // namespace keld
