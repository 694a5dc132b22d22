/*
 * Records each launch in the stored counters and makes the ids for users and sessions.
 * `BeginLaunch` must run before the session or its play time is read.
 */
#include "publisher/analytics/AnalyticsStorage.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace keld {
namespace {

struct IdSource {
    // Draws from a copy, which leaves the game's own sequence untouched. The clock is mixed in so
    // that a game seeded alike in two runs still gets different ids.
    RandomStream random{RandomStream(GameRandom()).Next() ^ static_cast<uint64_t>(WallClock::UnixMs())};
};

}  // namespace

void AnalyticsCounters::Describe(Fields& fields) {
    fields("premium", premium)("consent", consent)("userId", userId)("firstLaunchDate", firstLaunchDate);
    fields("appLaunchCount", appLaunchCount)("sessionCount", sessionCount)("gameCount", gameCount);
    fields("interstitialsShown", interstitialsShown)("rewardedVideosShown", rewardedVideosShown);
}

void AnalyticsSessionManager::BeginLaunch() {
    AnalyticsStorageHelper::Instance().Update([this](AnalyticsCounters& counters) {
        if (counters.userId.empty()) counters.userId = NewAnalyticsId();
        if (counters.firstLaunchDate == 0) counters.firstLaunchDate = WallClock::UnixMs();
        CountOne(counters.appLaunchCount);
        CountOne(counters.sessionCount);
        // Taken after the count was raised, so the first session is number 1.
        mSession = {NewAnalyticsId(), counters.sessionCount, WallClock::UnixMs()};
    });
    mStartedAt = Time::UnscaledNow();
}

double AnalyticsSessionManager::PlayTime() const { return Time::UnscaledNow() - mStartedAt; }

std::string NewAnalyticsId() {
    RandomStream& random = Global<IdSource>().random;
    // Drawn in a statement of its own, as the order in which arguments are evaluated is not fixed.
    const uint64_t high = random.Next();
    return fmt::format("{:016x}{:016x}", high, random.Next());
}

}  // namespace keld
