#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "publisher/core/Signal.h"

namespace keld {

struct YoltAmbrelConfiguration;
class YoltAppSignalsCollector;
class YoltAdsSignalsCollector;
class YoltAmbrelSignalsCollector;

/// Builds the publisher signals, one JSON document about the app, this run, the ad history, purchases and context
/// signals, and hands it to the ad network: at start, at every ad load request and at every loaded ad. Without the
/// player's consent it collects nothing, and sends one document of a single key.
class YoltSignalsCollector {
public:
    YoltSignalsCollector();
    ~YoltSignalsCollector();

    /// Once; later calls do nothing.
    void Initialize(bool consent, const YoltAmbrelConfiguration& configuration);
    void SendSignals();
    /// The document as it would be sent now.
    std::string BuildSignals();
    std::optional<std::string> LastCollectedSignals() const;

private:
    void Subscribe();
    template <class Payload>
    void On(Signal<Payload>& event, std::function<void(const Payload&)> handler);

    bool _isInitialized = false;
    bool _canCollectSignals = false;
    std::unique_ptr<YoltAppSignalsCollector> _appSignalsCollector;
    std::unique_ptr<YoltAdsSignalsCollector> _adsSignalsCollector;
    std::unique_ptr<YoltAmbrelSignalsCollector> _ambrelSignalsCollector;
    /// Each takes its handler out of the services' events when the collector goes.
    std::vector<std::function<void()>> mUnsubscribers;
    mutable std::mutex mLastMutex;
    std::optional<std::string> mLastCollectedSignals;
};

/// The plugin's one collector of publisher signals.
class YoltPublisherSignals : public Singleton<YoltPublisherSignals> {
public:
    static void Initialize(bool consent, const YoltAmbrelConfiguration& configuration);
    /// The document sent last; nothing before the first.
    static std::optional<std::string> GetLastCollectedSignals();

    YoltSignalsCollector signalsCollector;
};

}  // namespace keld
