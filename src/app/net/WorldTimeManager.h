#pragma once

#include "app/core/CustomBehaviour.h"
#include "app/core/MessageManager.h"

namespace keld {

/// The trusted clock: the device's, corrected by the time servers of the settings, plus the GM tools' shift. An answer
/// more than a day away from both the device's clock and the present correction is taken only once a second agrees.
class WorldTimeManager : public SceneSingleton<WorldTimeManager, CustomBehaviour>, public IMessageHandler {
public:
    /// A game timestamp in milliseconds. While the clock is not safe it goes on with the last correction.
    int64_t TimestampNow() const;
    /// A server has answered since the window last gained focus, or the check is switched off.
    bool IsWorldTimeSafe() const { return mWorldTimeValid || !mIsNTPEnable; }

    /// Shifts the clock by seconds, for this run and later ones.
    void AddGMOffLineTime(int offLine);
    int GetGMOffLineTime() const { return _addGMOffLineTime; }

    /// Asks all servers at once and takes the first sound answer. `callback` gets the trusted time, or 0 on failure;
    /// it is never called when another fetch is running.
    Routine GetWorldTime(std::function<void(int64_t)> callback = {});
    /// Fetches until the clock is safe, asking the player before each new try.
    Routine UpdateWorldTime();

    void MessageCallbackHandler(const std::string& route, const Value& msg) override;

private:
    void OnStart() override;
    /// Takes a server's time unless it lies far off and no earlier answer agrees; false when it is not taken.
    bool Adopt(int64_t serverUnixMs);

    bool mWorldTimeValid = false;
    bool mIsNTPEnable = false;
    bool mIsFetching = false;
    /// Trusted time minus device time, in milliseconds.
    int64_t mOffsetTime = 0;
    /// The correction that a far-off answer asked for, until a second answer agrees or not.
    std::optional<int64_t> mDoubtedOffset;
    int _addGMOffLineTime = 0;
};

}  // namespace keld
