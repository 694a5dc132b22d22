/*
 * Owns one running game and moves it on frame by frame, with clocks that pass only as the driver
 * lets them. Script lines go through `Run` to the command table, and the commands come back to the
 * waiting and pointer methods, which all end in `Frames`. Logged errors are kept by `Hear` and
 * thrown later by `CheckLog`, after each frame and each command. The methods that start the game
 * anew end the old one first, then change clocks, folder or seed, and call `StartGame` last.
 */
#include "drive/Driver.h"

#include <filesystem>
#include <istream>

#include "drive/Command.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DiskWriter.h"
#include "engine/scene/World.h"
#include "publisher/yolt/native/LocalAdLibrary.h"

namespace keld {
namespace {

/// Wednesday 2025-01-15, 12:00 UTC.
constexpr int64_t kStartUnixMs = 1736942400000;
constexpr int kFramesHeld = 2;
constexpr int kDragSteps = 12;

}  // namespace

Driver::Driver(GameOptions options, std::ostream& out)
    : mOptions(std::move(options)),
      mOut(out),
      mRandom(~mOptions.seed),
      mListener([this](Severity severity, std::string_view text) { Hear(severity, text); }, Severity::Error) {
    // The folder and both virtual clocks must be set before `StartGame`, since the game is built
    // from these options and may read the time at once.
    if (mOptions.dataFolder.empty()) mOptions.dataFolder = mTemporary.Path();
    WallClock::UseVirtual(kStartUnixMs);
    BootClock::UseVirtual();
    StartGame();
}

Driver::~Driver() = default;

void Driver::Hear(Severity severity, std::string_view text) {
    if (severity != Severity::Error) return;
    // The first announcement whose text occurs in the error takes it, so one error never marks two
    // of them as seen.
    for (Announced& announced : mAnnounced) {
        if (text.find(announced.text) == text.npos) continue;
        announced.seen = true;
        return;
    }
    // Only the first unannounced error is kept until `CheckLog` takes it; later ones are often
    // just its consequences.
    if (mFirstError.empty()) mFirstError = text;
}

void Driver::CheckLog() {
    if (!mFirstError.empty()) throw DriveError("the game logged an error: " + std::exchange(mFirstError, {}));
}

void Driver::Run(const std::string& line) {
    const std::string_view text = TrimSpace(line);
    if (text.empty() || text.starts_with('#')) return;
    RunCommand(*this, text);
    CheckLog();
}

void Driver::RunScript(std::istream& script, const std::string& name) {
    // Blank lines and remarks count too, so the number is the one an editor shows. A bad third
    // line of script "a" reads "a:3: key Q1: unknown key".
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            Run(line);
        } catch (const std::exception& failure) {
            throw DriveError(fmt::format("{}:{}: {}: {}", name, number, TrimSpace(line), failure.what()));
        }
    }
}

void Driver::Finish() {
    // The game ends before the check, so that errors logged while it shuts down still count.
    mGame.reset();
    CheckLog();
    for (const Announced& announced : mAnnounced) {
        if (!announced.seen) throw DriveError("the announced error never came: " + announced.text);
    }
}

void Driver::Restart() {
    // Without this, `StartGame` would build the new game while the old one still exists, as the
    // pointer lets go of the old only on assignment.
    mGame.reset();
    ++mOptions.seed;
    StartGame();
}

void Driver::Away(int64_t seconds) {
    if (seconds < 0) throw DriveError("time does not pass backwards; 'clock' moves the date back");
    mGame.reset();
    WallClock::Advance(static_cast<double>(seconds));
    BootClock::Advance(static_cast<double>(seconds));
    ++mOptions.seed;
    StartGame();
}

void Driver::Reboot() {
    mGame.reset();
    BootClock::Reboot();
    ++mOptions.seed;
    StartGame();
}

void Driver::StartAsNewPlayer() {
    // The folder is emptied below, so one that the caller named is refused before anything is
    // touched.
    if (mOptions.dataFolder != mTemporary.Path()) throw DriveError("a new player needs the driver's own data folder");
    mGame.reset();
    for (const auto& entry : std::filesystem::directory_iterator(mTemporary.Path())) std::filesystem::remove_all(entry);
    ++mOptions.seed;
    StartGame();
}

void Driver::StartGame() {
    // The ad library's texts come in frame by frame rather than from its thread, which keeps real time and would
    // let the virtual clock outrun it.
    LocalAdLibrary::Instance().DeliverByHand();
    mGame = std::make_unique<Game>(mOptions);
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        LocalAdLibrary::Instance().Pump();
        // A frame's writes are on disk by the next one, as on a quick disk, so that a script plays the same on any.
        DiskWriter::Finish();
        mTick ? mTick() : World::Tick(kFrame);
        CheckLog();
        if (World::IsQuitRequested()) throw DriveError("the game has ended by itself");
    }
}

void Driver::Wait(float seconds) { Frames(RoundToInt(seconds / kFrame)); }

void Driver::Until(const std::function<bool()>& condition, const std::string& what, float seconds) {
    // The condition is tested before the first frame and once more after the last: 2 seconds allow
    // 120 frames and 121 tests.
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left <= 0) throw DriveError(fmt::format("waited {} s in vain for {}", seconds, what));
        Frames(1);
    }
}

void Driver::Tap(Vec2 point, const std::function<void()>& beforeRelease) {
    Input::PushPointerMove(point);
    Input::PushPointerDown(point);
    Frames(kFramesHeld);
    if (beforeRelease) beforeRelease();
    Input::PushPointerUp(point);
    Frames(1);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Input::PushPointerMove(from);
    Input::PushPointerDown(from);
    Frames(kFramesHeld);
    // The last step is 12/12, which puts the pointer on `to` before the release, so the release
    // itself adds no movement.
    for (int step = 1; step <= kDragSteps; ++step) {
        Input::PushPointerMove(Lerp(from, to, static_cast<float>(step) / kDragSteps));
        Frames(1);
    }
    Input::PushPointerUp(to);
    Frames(1);
}

}  // namespace keld
