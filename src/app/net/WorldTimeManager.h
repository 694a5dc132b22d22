#pragma once

#include <string>
#include <vector>

#include "app/core/CustomBehaviour.h"
#include "app/core/MessageManager.h"
#include "app/net/TimeServerRetries.h"

namespace keld {

/// The clock of the rules: the game's own time (`GameClock`), plus the GM tools' shift. The time servers of the
/// settings move the game's time on when they put it ahead, never back. An answer that would move the game's time on
/// by more than a day is taken only when another server agrees with it in the same fetch; a server's own answers
/// confirm nothing, so with one server such an answer is never taken. While the clock is not safe the servers are
/// asked again, all at once whenever one of them is due: one that does not answer, or whose answer is doubted, less and
/// less often (`TimeServerRetries`). Nothing waits for a server.
class WorldTimeManager : public SceneSingleton<WorldTimeManager, CustomBehaviour>, public IMessageHandler {
public:
    /// A game timestamp in milliseconds.
    int64_t TimestampNow() const;
    /// A server has answered since the window last gained focus, or the check is switched off. Nothing that the game
    /// counts waits for it.
    bool IsWorldTimeSafe() const { return mWorldTimeValid || !mIsNTPEnable; }

    /// Shifts the clock by seconds, for this run and later ones.
    void AddGMOffLineTime(int offLine);
    int GetGMOffLineTime() const { return _addGMOffLineTime; }

    /// Asks all servers at once, however often they failed, and takes the first sound answer, or a far one once another
    /// server agrees with it.
    /// `callback` gets the servers' time, or 0 on failure; it is never called when another fetch is running.
    Routine GetWorldTime(std::function<void(int64_t)> callback = {});
    /// Fetches until the clock is safe, asking the player before each new try.
    Routine UpdateWorldTime();

    void MessageCallbackHandler(const std::string& route, const Value& msg) override;

    /// A server's answer, as the correction that it asks for.
    struct Measurement {
        /// The name that the server was asked by; empty for the device's own clock.
        std::string host;
        /// The address that answered; empty for the device's own clock.
        std::string server;
        /// Trusted time minus device time, in milliseconds.
        int64_t offset = 0;
    };

private:
    void OnStart() override;
    /// Asks these servers, as `GetWorldTime` does.
    Routine Fetch(std::vector<std::string> hosts, std::function<void(int64_t)> callback = {});
    /// Takes a measurement unless it would move the game's time on by more than a day and none of another server
    /// among `doubted` agrees, in which case it joins them; false when it is not taken. Either way the retries learn
    /// of it, and of the doubted answers that it confirms.
    bool Adopt(const Measurement& measured, std::vector<Measurement>& doubted);

    bool mWorldTimeValid = false;
    bool mIsNTPEnable = false;
    bool mIsFetching = false;
    TimeServerRetries mRetries;
    /// Trusted time minus device time, in milliseconds, as the servers put it last.
    int64_t mOffsetTime = 0;
    int _addGMOffLineTime = 0;
};

}  // namespace keld
