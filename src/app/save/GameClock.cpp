#include "app/save/GameClock.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/save/PlayerPrefsEx.h"
#include "app/save/ReflashDataManager.h"
#include "app/util/DateTime.h"
#include "app/util/Utils.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace keld {
namespace {

constexpr double kMsPerSecondF = 1000;

/// Where the game's time stands: the game's time at a reading of the clock that it runs on by.
struct ClockState {
    bool isStarted = false;
    /// Whether it runs on by the boot clock; where that cannot be read, by the frames.
    bool isOnBootClock = false;
    /// The boot's id; empty while the game runs by the frames.
    std::string bootId;
    /// A reading of that clock, and the game's time then.
    int64_t runningMs = 0;
    int64_t gameMs = 0;
    /// The latest reading, so that an unreadable moment never takes the time back.
    int64_t lastReadingMs = 0;
};

ClockState& State() { return Global<ClockState>(); }

int64_t FramesMs() { return std::llround(Time::UnscaledNow() * kMsPerSecondF); }

/// The clock that the game's time runs on by, never behind an earlier reading.
int64_t ReadRunning() {
    ClockState& state = State();
    const std::optional<int64_t> reading = state.isOnBootClock ? BootClock::Ms() : std::optional(FramesMs());
    state.lastReadingMs = std::max(state.lastReadingMs, reading.value_or(state.lastReadingMs));
    return state.lastReadingMs;
}

int64_t ClampedMoment(int64_t ms) { return std::clamp(ms, DateTime::kFirstMs, DateTime::kLastMs); }

std::optional<GameClock::Anchor> SavedAnchor() {
    std::optional<GameClock::Anchor> saved;
    // An unreadable anchor is no reason to stop the game: the date takes its place, as for a save from before it.
    Guarded(GameClock::kSaveKey, [&] { saved = PlayerPrefsEx::GetObject<GameClock::Anchor>(GameClock::kSaveKey); });
    if (saved) saved->gameMs = ClampedMoment(saved->gameMs);
    return saved;
}

/// The latest moment that a save from before the anchor is known to have reached: its last check of the day.
std::optional<int64_t> LastCheckTime() {
    const std::optional<int64_t> time = TryParseLong(PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE));
    return time ? std::optional(ClampedMoment(*time)) : std::nullopt;
}

void Start() {
    ClockState& state = State();
    const std::optional<GameClock::Anchor> saved = SavedAnchor();
    const std::optional<int64_t> boot = BootClock::Ms();
    const std::optional<std::string> id = BootClock::Id();
    state.isOnBootClock = boot && id && !id->empty();
    state.bootId = state.isOnBootClock ? *id : "";
    state.lastReadingMs = state.isOnBootClock ? *boot : FramesMs();
    state.runningMs = state.lastReadingMs;
    const bool isSameBoot =
        saved && state.isOnBootClock && saved->bootId == state.bootId && *boot >= saved->bootMs && saved->bootMs >= 0;
    if (isSameBoot) {
        state.gameMs = ClampedMoment(saved->gameMs + (*boot - saved->bootMs));
    } else {
        const int64_t date = Utils::TimestampNow();
        const std::optional<int64_t> reached = saved ? std::optional(saved->gameMs) : LastCheckTime();
        state.gameMs = std::max(date, reached.value_or(date));
        if (reached && *reached > date) {
            LogInfo("The date lies {} s behind the game's time, which goes on from where it stood",
                    (*reached - date) / kMsPerSecond);
        }
    }
    state.isStarted = true;
    PlayerPrefsEx::WriteAlongside(GameClock::kSaveKey, [] { return ToData(GameClock::Here()); });
}

}  // namespace

void GameClock::Anchor::Describe(Fields& fields) {
    FIELD(bootId);
    FIELD(bootMs);
    FIELD(gameMs);
}

int64_t GameClock::Now() {
    if (!State().isStarted) Start();
    const ClockState& state = State();
    return ClampedMoment(state.gameMs + (ReadRunning() - state.runningMs));
}

void GameClock::Reach(int64_t trustedMs) {
    const int64_t now = Now();
    if (trustedMs <= now) return;
    State().gameMs += trustedMs - now;
}

GameClock::Anchor GameClock::Here() {
    const int64_t now = Now();
    const ClockState& state = State();
    return {state.bootId, state.isOnBootClock ? state.lastReadingMs : 0, now};
}

}  // namespace keld
