#include "app/save/GameClock.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/core/GameSettings.h"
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

/// Where the game's time stands, and the latest readings of the clocks that move it on.
struct ClockState {
    bool isStarted = false;
    /// Whether the run began on the boot clock; one that began without it runs by the frames throughout.
    bool isOnBootClock = false;
    /// The boot's id; empty while the game runs by the frames.
    std::string bootId;
    /// The game's time at the latest reading.
    int64_t gameMs = 0;
    /// How far the calendar (the date that this boot read at its start, run on by its clock) lies from the game's
    /// time; nothing where no date that the game can hold is known.
    std::optional<int64_t> calendarLeadMs;
    /// The boot clock's latest reading; nothing while it cannot be read.
    std::optional<int64_t> bootMs;
    int64_t framesMs = 0;
    /// The last reading of the boot clock that could be had, and the frames' then.
    int64_t lastBootMs = 0;
    int64_t lastBootFramesMs = 0;
};

ClockState& State() { return Global<ClockState>(); }

int64_t FramesMs() { return std::llround(Time::UnscaledNow() * kMsPerSecondF); }

/// The moment where the calendar can name it; nothing before the year 1 or past 9999.
std::optional<int64_t> HeldMoment(int64_t ms) {
    return ms >= DateTime::kFirstMs && ms <= DateTime::kLastMs ? std::optional(ms) : std::nullopt;
}

/// The device's date as the game measures it (less the settings' time-zone offset), where the calendar can name it.
/// `Utils::TimestampNow` would give the nearest day that it can name.
std::optional<int64_t> ReadDate() {
    const int64_t unixMs = WallClock::UnixMs();
    if (unixMs < DateTime::kFirstMs - kMsPerDay || unixMs > DateTime::kLastMs + kMsPerDay) return std::nullopt;
    return HeldMoment(unixMs - GameSettings::Instance()->TIMEZONE_OFFSET_HOUR * kMsPerHour);
}

/// Moves the game's time on to this moment: by the boot clock where it could be read now and at the reading before,
/// else by the frames, so that a while in which it could not be read counts once. Never back.
void MoveOn() {
    ClockState& state = State();
    const int64_t frames = FramesMs();
    const std::optional<int64_t> boot = state.isOnBootClock ? BootClock::Ms() : std::nullopt;
    const int64_t step = boot && state.bootMs ? *boot - *state.bootMs : frames - state.framesMs;
    state.gameMs += std::max<int64_t>(0, step);
    state.framesMs = frames;
    state.bootMs = boot && state.bootMs ? std::max(*boot, *state.bootMs) : boot;
    if (!state.bootMs) return;
    state.lastBootMs = *state.bootMs;
    state.lastBootFramesMs = frames;
}

/// The boot clock now: its reading, or while it cannot be read, the last one moved on by the frames.
int64_t BootReckoning() {
    const ClockState& state = State();
    return state.bootMs.value_or(state.lastBootMs + (state.framesMs - state.lastBootFramesMs));
}

std::optional<GameClock::Anchor> SavedAnchor() {
    std::optional<GameClock::Anchor> saved;
    // An unreadable anchor is no reason to stop the game: the date takes its place, as for a save from before it.
    Guarded(GameClock::kSaveKey, [&] { saved = PlayerPrefsEx::GetObject<GameClock::Anchor>(GameClock::kSaveKey); });
    const bool isDamaged = saved && (!HeldMoment(saved->gameMs) || (saved->dateMs && !HeldMoment(*saved->dateMs)));
    if (!isDamaged) return saved;
    LogWarn("The saved game time lies outside the calendar ({} ms, the date {} ms); the date takes its place",
            saved->gameMs, saved->dateMs.value_or(0));
    return std::nullopt;
}

/// The latest moment that a save from before the anchor is known to have reached: its last check of the day.
std::optional<int64_t> LastCheckTime() {
    const std::optional<int64_t> time = TryParseLong(PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE));
    return time ? HeldMoment(*time) : std::nullopt;
}

void TellOfNoDate() {
    LogWarn(
        "The date names no day that the game can hold; the game's time goes on from the saved time, crediting "
        "nothing");
}

/// At a new boot, the time away is how far the date has moved on from the calendar of the last save. A date behind
/// it credits nothing, and a date that the game cannot hold credits nothing and leaves the calendar where it stood,
/// so that the next date measures from there.
void GoOnByTheCalendar(const GameClock::Anchor& saved, int64_t savedCalendarMs, std::optional<int64_t> date) {
    ClockState& state = State();
    if (!date) TellOfNoDate();
    const int64_t away = date ? *date - savedCalendarMs : 0;
    if (away < 0) LogInfo("The date lies {} s behind the last save's; it credits nothing", -away / kMsPerSecond);
    const std::optional<int64_t> reached = away > 0 ? HeldMoment(saved.gameMs + away) : std::nullopt;
    if (away > 0 && !reached) LogWarn("{} s away would take the game's time past the calendar", away / kMsPerSecond);
    state.gameMs = reached.value_or(saved.gameMs);
    state.calendarLeadMs = date.value_or(savedCalendarMs) - state.gameMs;
}

/// At a new boot after a save that kept no calendar, or without a save: the date where it lies ahead of the saved
/// time.
void GoOnByTheDate(std::optional<int64_t> reached, std::optional<int64_t> date) {
    ClockState& state = State();
    if (!date) {
        TellOfNoDate();
        state.gameMs = reached.value_or(std::clamp(Utils::TimestampNow(), DateTime::kFirstMs, DateTime::kLastMs));
        state.calendarLeadMs.reset();
        return;
    }
    state.gameMs = std::max(*date, reached.value_or(*date));
    state.calendarLeadMs = *date - state.gameMs;
    if (reached && *reached > *date) {
        LogInfo("The date lies {} s behind the game's time, which goes on from where it stood",
                (*reached - *date) / kMsPerSecond);
    }
}

void Start() {
    ClockState& state = State();
    const std::optional<GameClock::Anchor> saved = SavedAnchor();
    const std::optional<int64_t> boot = BootClock::Ms();
    const std::optional<std::string> id = BootClock::Id();
    state.isOnBootClock = boot && id && !id->empty();
    state.bootId = state.isOnBootClock ? *id : "";
    state.bootMs = state.isOnBootClock ? boot : std::nullopt;
    state.framesMs = FramesMs();
    state.lastBootMs = state.bootMs.value_or(0);
    state.lastBootFramesMs = state.framesMs;
    const bool isSameBoot =
        saved && state.isOnBootClock && saved->bootId == state.bootId && *boot >= saved->bootMs && saved->bootMs >= 0;
    if (isSameBoot) {
        state.gameMs = saved->gameMs + (*boot - saved->bootMs);
        state.calendarLeadMs = saved->dateMs ? std::optional(*saved->dateMs - saved->gameMs) : std::nullopt;
    } else if (saved && saved->dateMs) {
        GoOnByTheCalendar(*saved, *saved->dateMs, ReadDate());
    } else {
        GoOnByTheDate(saved ? std::optional(saved->gameMs) : LastCheckTime(), ReadDate());
    }
    state.isStarted = true;
    PlayerPrefsEx::WriteAlongside(GameClock::kSaveKey, [] { return ToData(GameClock::Here()); });
}

}  // namespace

void GameClock::Anchor::Describe(Fields& fields) {
    FIELD(bootId);
    FIELD(bootMs);
    FIELD(gameMs);
    FIELD(dateMs);
}

int64_t GameClock::Now() {
    if (!State().isStarted) Start();
    MoveOn();
    return State().gameMs;
}

void GameClock::Reach(int64_t trustedMs) {
    const int64_t now = Now();
    if (trustedMs <= now) return;
    // The calendar moves with it: time that a server has credited is not the next reboot's to credit again.
    State().gameMs += trustedMs - now;
}

GameClock::Anchor GameClock::Here() {
    const int64_t now = Now();
    const ClockState& state = State();
    const std::optional<int64_t> date =
        state.calendarLeadMs ? std::optional(now + *state.calendarLeadMs) : std::nullopt;
    return {state.bootId, state.isOnBootClock ? BootReckoning() : 0, now, date};
}

}  // namespace keld
