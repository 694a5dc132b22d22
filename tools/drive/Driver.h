#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "boot/Game.h"
#include "engine/core/Folders.h"
#include "engine/core/Logging.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace keld {

/// A command could not do what it was asked to.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real game without a display, on a virtual clock, and plays it through pointer events. Whatever goes
/// wrong, an error in the log included, is thrown as a `DriveError`. Points are on the game's screen, y up.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kPatience = 120;

    /// Starts the game; without a data folder, as a new player in a temporary one. Commands print to `out`.
    Driver(GameOptions options, std::ostream& out);
    ~Driver();

    /// Runs one command line; blank lines and those that start with "#" do nothing.
    void Run(const std::string& line);
    /// Runs every line; the error names `name` and the line.
    void RunScript(std::istream& script, const std::string& name);
    /// Ends the game as closing the window does, and checks the log a last time.
    void Finish();
    /// Ends the game and starts it again on the same data folder. The clock goes on.
    void Restart();
    /// Ends the game, lets `seconds` of real time pass (the date and the machine's boot clock alike) and starts it
    /// again on the same data folder.
    void Away(int64_t seconds);
    /// Ends the game, starts the machine again (a new boot, its clock from zero, the date as it was) and the game.
    void Reboot();
    /// Ends the game and starts it as a new player, on an emptied temporary data folder and the next seed.
    void StartAsNewPlayer();

    void Frames(int count);
    void Wait(float seconds);
    /// Runs frames until the condition holds; fails, naming `what`, after `seconds` of game time.
    void Until(const std::function<bool()>& condition, const std::string& what, float seconds = kPatience);
    /// Presses and lets go; `beforeRelease` runs in the last frame that holds the press.
    void Tap(Vec2 point, const std::function<void()>& beforeRelease = {});
    void Drag(Vec2 from, Vec2 to);

    /// Lets logged errors that hold `text` pass. At least one must come before the end.
    void Announce(std::string text) { mAnnounced.push_back({std::move(text)}); }
    std::ostream& Out() { return mOut; }
    /// For the choices of bots; the game's own random source is left alone.
    RandomStream& Random() { return mRandom; }

    /// When set, called instead of `World::Tick`; benchmarks measure frames with it.
    std::function<void()> mTick;

private:
    /// Makes the game, with the ad library delivering its texts on the driver's frames.
    void StartGame();
    struct Announced {
        std::string text;
        bool seen = false;
    };

    void Hear(Severity severity, std::string_view text);
    void CheckLog();

    TemporaryFolder mTemporary;
    GameOptions mOptions;
    std::ostream& mOut;
    RandomStream mRandom;
    std::vector<Announced> mAnnounced;
    std::string mFirstError;
    LogListener mListener;
    std::unique_ptr<Game> mGame;
};

}  // namespace keld
