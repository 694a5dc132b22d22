/*
 * Passes the game's reports on as signals and measures each level as it is played. `GameStarted`
 * sets the clock and clears the frame counts, a system adds every frame to them, and
 * `GameFinished` turns both into the duration and the performance figures.
 */
#include "publisher/analytics/AnalyticsManager.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "publisher/analytics/AnalyticsSettings.h"
#include "publisher/analytics/AnalyticsStorage.h"

namespace keld {
namespace {

void CountThisFrame() { AnalyticsManager::Instance().CountFrame(Time::UnscaledDelta()); }
REGISTER_SYSTEM(Phase::Layout, CountThisFrame);

}  // namespace

void AnalyticsManager::Report(const std::string& name, const Bag& properties) {
    LogDebug("analytics: {}", name);
    OnReport.Raise(name, properties);
}

void AnalyticsManager::GameStarted(const GameStartedParameters& parameters) {
    mGameStartedAt = Time::UnscaledNow();
    // Drops the frames counted since the last level ended, so that time between levels does not
    // weigh on the new one.
    mFrames = {};
    // A failed load leaves the limits as they were.
    if (const AnalyticsSettings* settings = AnalyticsSettings::Load()) mFrameLimits = *settings;
    AnalyticsStorageHelper::Instance().Update([](AnalyticsCounters& counters) { CountOne(counters.gameCount); });
    Bag properties = parameters.eventContextProperties;
    properties.Set("level", parameters.level);
    Report("game_start", properties);
}

void AnalyticsManager::GameFinished(GameFinishedParameters parameters) {
    const double now = Time::UnscaledNow();
    // A start at 10.0 and a finish at 12.5 give 2500. The exchange clears the start, so a finish
    // without one gives 0.
    parameters.gameDuration =
        static_cast<int>((now - std::exchange(mGameStartedAt, std::nullopt).value_or(now)) * 1000);
    Bag properties = parameters.eventContextProperties;
    properties.Set("level", parameters.level);
    properties.Set("status", parameters.status);
    properties.Set("score", parameters.score);
    // The duration is not among these properties; it goes out with the event raised next.
    Report("game_finish", properties);
    OnGameFinishedEvent.Raise(parameters);
    OnTrackPerformanceMetricsEvent.Raise(std::exchange(mFrames, {}));
}

void AnalyticsManager::ItemTransaction(const ItemTransactionParameters& parameters) {
    Report("item_transaction", {{"transaction", parameters}});
}

std::optional<AnalyticsManager::AttributionData> AnalyticsManager::GetAttributionData() {
    for (const auto& provider : Instance().attributionProviders) {
        if (auto data = provider()) return data;
    }
    return std::nullopt;
}

void AnalyticsManager::CountFrame(float seconds) {
    // The worse limit is tested first, so a frame counts once: by the default limits 0.1 seconds
    // is terrible only, and 0.05 is bad.
    if (seconds > mFrameLimits.terribleFrameSeconds) {
        ++mFrames.TerribleFrames;
    } else if (seconds > mFrameLimits.badFrameSeconds) {
        ++mFrames.BadFrames;
    }
}

}  // namespace keld
