#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "publisher/analytics/AnalyticsEvents.h"

namespace keld {

/// Who brought the player, as the attribution partner says. Saved under "attribution_data_key".
struct YoltAttributionData {
    std::optional<std::string> Network, Campaign, CostType;
    std::optional<float> CostAmount;
    std::optional<std::string> CostCurrency;

    void Describe(Fields& fields);
};

/// Frames that took too long in this run, as the analytics counted them.
struct YoltPerfMetrics {
    int BadFrames = 0, TerribleFrames = 0;
};

/// Games played since install and in this run.
struct YoltGameCount {
    int TotalSinceInstall = 0, SessionCount = 0;
};

/// The app and this run, for the publisher signals: versions, ids, dates, launch, session and game counts, play
/// time, frame figures and attribution. Events may come on any thread.
class YoltAppSignalsCollector {
public:
    static constexpr const char* kEngineVersion = "1.0.0";

    YoltAppSignalsCollector();

    void UpdateInfo(const GameFinishedParameters& game);
    void UpdateInfo(const PerformanceMetricsAnalyticsInfo& metrics);
    void UpdateAttributionInfo(const AttributionAnalyticsInfo& attribution);

    /// Adds the app's keys to the document, in their order, up to and with the attribution.
    void Write(Data& document);

private:
    /// Whole seconds since this run's collectors were made; 0 when not positive.
    int TimeSinceStartup() const;
    /// The partner's id of this install, asked for until it is known.
    std::optional<std::string> AttributionUserId();
    YoltGameCount GameCount() const;

    std::mutex mMutex;
    int64_t _startTime = 0;
    /// The SDK's version, read at creation.
    std::string KesmVersion;
    std::optional<std::string> FirstAppLaunchDate, SessionStartDate, PreviousSessionStartDate, QuonUserId;
    int AppOpenCountSinceInstall = 0;
    int _initialGameCount = 0;
    int PlayTime = 0;
    int GameWonCount = 0;
    YoltPerfMetrics _perfMetrics;
    YoltAttributionData _attributionData;
    std::string _attributionUserId;
};

}  // namespace keld
