#pragma once

#include <limits>

#include "engine/core/Global.h"
#include "publisher/core/StoredRecord.h"

namespace keld {

/// What the services remember about this installation.
struct AnalyticsCounters {
    bool premium = false;
    bool consent = false;
    std::string userId;
    /// Unix milliseconds; 0 before the first launch.
    int64_t firstLaunchDate = 0;
    int appLaunchCount = 0;
    int sessionCount = 0;
    int gameCount = 0;
    int interstitialsShown = 0;
    int rewardedVideosShown = 0;

    void Describe(Fields& fields);
};

/// Adds one to a count, which stays at the largest value rather than wrap round, whatever a file held.
inline void CountOne(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}

/// Keeps the counters in the data folder.
class AnalyticsStorageHelper : public Singleton<AnalyticsStorageHelper>, public StoredRecord<AnalyticsCounters> {
public:
    AnalyticsStorageHelper() : StoredRecord("services.json") {}
};

/// One stretch of use; here, one run of the program.
struct SessionInfo {
    std::string id;
    /// Which session of this installation it is, from 1.
    int count = 0;
    int64_t startDate = 0;
};

/// Tracks the running session.
class AnalyticsSessionManager : public Singleton<AnalyticsSessionManager> {
public:
    /// Counts a launch and starts its session; the first launch also gets the user id.
    void BeginLaunch();
    const SessionInfo& Session() const { return mSession; }
    /// Seconds since the session began.
    double PlayTime() const;

private:
    SessionInfo mSession;
    double mStartedAt = 0;
};

struct AnalyticsUserIdHelper {
    static std::string GetUserId() { return AnalyticsStorageHelper::Instance().Get().userId; }
};

/// A new 32-digit id. It does not draw on the game's random source.
std::string NewAnalyticsId();

}  // namespace keld
