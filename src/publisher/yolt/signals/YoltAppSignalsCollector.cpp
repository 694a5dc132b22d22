/*
 * Gathers what the app knows about itself and the current run and writes it as members of the
 * signals document. The constructor fixes the values that stay put for the run, among them the
 * dates, the ids and the starting game count. The update methods then change the running figures
 * under mMutex, and Write reads them under the same mutex, so a document never mixes two states of
 * those figures. Attribution also goes to the preferences, from which the next run's constructor
 * takes it up.
 */
#include "publisher/yolt/signals/YoltAppSignalsCollector.h"

#include "engine/core/Time.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/analytics/AnalyticsStorage.h"
#include "publisher/core/PreferenceStore.h"
#include "publisher/core/Utilities.h"
#include "publisher/yolt/YoltSdk.h"
#include "publisher/yolt/signals/YoltSignalsConstants.h"

namespace keld {

using namespace SignalsJson;
using Keys = YoltSignalsConstants;

// These names are separate from the lower-case keys under which Write puts the same values into
// the document.
void YoltAttributionData::Describe(Fields& fields) {
    fields("Network", Network)("Campaign", Campaign)("CostType", CostType)("CostAmount", CostAmount);
    fields("CostCurrency", CostCurrency);
}

YoltAppSignalsCollector::YoltAppSignalsCollector() {
    _startTime = WallClock::UnixMs();
    const AnalyticsCounters& storage = AnalyticsStorageHelper::Instance().Get();
    PreferenceStore& preferences = PreferenceStore::Instance();
    Guarded(Keys::kAttributionDataKey, [&] {
        const auto saved = preferences.GetString(Keys::kAttributionDataKey);
        // With no saved text, or an empty one, the attribution keeps its unset members, and Write
        // then leaves out their keys.
        if (saved && !saved->empty()) FromData(_attributionData, ParseJson(*saved, Keys::kAttributionDataKey));
    });
    // Zero stands for no recorded launch; the date then stays unset and AddText omits
    // install_date.
    if (storage.firstLaunchDate != 0) FirstAppLaunchDate = DateTimeExtension::ToIsoFormat(storage.firstLaunchDate);
    SessionStartDate = DateTimeExtension::ToIsoFormat(_startTime);
    // The previous start must be read before the next line overwrites the same key, or both dates
    // would be this run's.
    PreviousSessionStartDate = preferences.GetString(Keys::kSessionStartDateKey).value_or("");
    preferences.SetString(Keys::kSessionStartDateKey, *SessionStartDate);
    AppOpenCountSinceInstall = storage.appLaunchCount;
    // The base for the run's own count: GameCount subtracts it from the current total.
    _initialGameCount = storage.gameCount;
    KesmVersion = OstrelConfig::Version();
    QuonUserId = AnalyticsUserIdHelper::GetUserId();
}

void YoltAppSignalsCollector::UpdateInfo(const GameFinishedParameters& game) {
    std::lock_guard lock(mMutex);
    if (game.status) ++GameWonCount;
    PlayTime += game.gameDuration / 1000;
}

void YoltAppSignalsCollector::UpdateInfo(const PerformanceMetricsAnalyticsInfo& metrics) {
    std::lock_guard lock(mMutex);
    // The new figures replace the old ones, unlike the game results above, which add up.
    _perfMetrics = {metrics.BadFrames, metrics.TerribleFrames};
}

void YoltAppSignalsCollector::UpdateAttributionInfo(const AttributionAnalyticsInfo& attribution) {
    YoltAttributionData data{
        attribution.Network, attribution.Campaign, attribution.CostType, {}, attribution.CostCurrency};
    // The amount is left unset in the initializer and filled in only when there is one, so a
    // missing cost stays distinct from a cost of 0.
    if (attribution.CostAmount) data.CostAmount = static_cast<float>(*attribution.CostAmount);
    {
        // The lock covers only the assignment. The saving task below owns a copy of the data, so
        // it may run later without this collector or its mutex.
        std::lock_guard lock(mMutex);
        _attributionData = data;
    }
    MainThreadExecutor::Execute(
        [data] { PreferenceStore::Instance().SetString(Keys::kAttributionDataKey, WriteJson(ToData(data))); });
}

int YoltAppSignalsCollector::TimeSinceStartup() const {
    // Whole seconds, rounded down: a start at 10000 ms read at 12900 ms gives 2. The wall clock
    // can be set back during a run, and the lower bound then yields 0 instead of a negative time.
    return static_cast<int>(std::max<int64_t>((WallClock::UnixMs() - _startTime) / 1000, 0));
}

std::optional<std::string> YoltAppSignalsCollector::AttributionUserId() {
    // An empty cached id means not known yet, so each call asks again until one arrives. Write
    // calls this with mMutex held, which also guards the cache.
    if (_attributionUserId.empty()) {
        if (const auto data = AnalyticsManager::GetAttributionData()) _attributionUserId = data->UserId;
    }
    return _attributionUserId;
}

YoltGameCount YoltAppSignalsCollector::GameCount() const {
    const int total = AnalyticsStorageHelper::Instance().Get().gameCount;
    // With 120 games stored at creation and 123 now, this gives 123 since install and 3 in this
    // run.
    return {total, total - _initialGameCount};
}

void YoltAppSignalsCollector::Write(Data& document) {
    // Held to the end of the method. The private helpers called below take no lock themselves, and
    // must not, since std::mutex cannot be locked twice by one thread.
    std::lock_guard lock(mMutex);
    const SessionInfo& session = AnalyticsSessionManager::Instance().Session();
    const YoltGameCount games = GameCount();
    AddText(document, "engine_version", kEngineVersion);
    AddText(document, "kestrum_version", KesmVersion);
    AddText(document, "plugin_version", YoltSdk::PluginVersion);
    AddText(document, "session_id", session.id);
    AddText(document, "install_date", FirstAppLaunchDate);
    AddText(document, "session_start_date", SessionStartDate);
    AddText(document, "prev_session_start_date", PreviousSessionStartDate);
    AddInt(document, "app_open_count_since_install", AppOpenCountSinceInstall);
    AddInt(document, "session_count_since_install", session.count);
    AddText(document, "quon_user_id", QuonUserId);
    // While the id is still unknown this passes an empty text, and AddText writes no key.
    AddText(document, "mmp_id", AttributionUserId());
    AddInt(document, "game_count_since_install", games.TotalSinceInstall);
    AddInt(document, "game_count", games.SessionCount);
    Data frames = Data::Map();
    AddInt(frames, "bad_frames", _perfMetrics.BadFrames);
    AddInt(frames, "terrible_frames", _perfMetrics.TerribleFrames);
    // Added even when both counts are 0, whereas the text members are left out when empty.
    document.Add("perf_metrics", std::move(frames));
    AddInt(document, "game_count_success", GameWonCount);
    AddInt(document, "play_time", PlayTime);
    AddInt(document, "total_time", TimeSinceStartup());
    Data attribution = Data::Map();
    AddText(attribution, "network", _attributionData.Network);
    AddText(attribution, "campaign", _attributionData.Campaign);
    AddText(attribution, "cost_type", _attributionData.CostType);
    AddAmount(attribution, "cost_amount", _attributionData.CostAmount);
    AddText(attribution, "cost_currency", _attributionData.CostCurrency);
    // The object is added even if none of its members was known; it is then an empty map.
    document.Add("attribution", std::move(attribution));
}

}  // namespace keld
