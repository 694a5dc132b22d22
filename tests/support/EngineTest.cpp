#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DiskWriter.h"

namespace keld {

namespace fs = std::filesystem;

namespace {

// Tests draw through Mesa's plain software rasteriser. The one that compiles its code at run time keeps thread-local
// state in a block that the leak checker of the sanitizer build now and then cannot read: it then crashes at exit.
[[maybe_unused]] const bool kPlainRasteriser = setenv("GALLIUM_DRIVER", "softpipe", 0) == 0;
// A first start speaks the desktop's language: tests speak English wherever they run, unless they set another.
[[maybe_unused]] const bool kEnglishDesktop = setenv("LC_ALL", "C.UTF-8", 1) == 0 && unsetenv("LANGUAGE") == 0;

}  // namespace

EngineTest::EngineTest()
    : mListener([this](Severity, std::string_view text) { mErrors.emplace_back(text); }, Severity::Error) {
    if (!std::getenv("KELD_TEST_LOG")) MuteLog();
    WallClock::UseVirtual(kStartUnixMs);
    BootClock::UseVirtual();
    Restart();
}

EngineTest::~EngineTest() {
    World::Reset();
    const std::string errors = TakeErrors();
    EXPECT_TRUE(errors.empty()) << "unexpected errors in the log:\n" << errors;
}

void EngineTest::Restart() {
    World::Reset();
    PrepareWorld();
}

void EngineTest::PrepareWorld() {
    SeedGameRandom(1);
    Folders::SetUserData(mFolder.Path() + "/data");
    Folders::AddAssets(fs::path(Folders::BuiltAssets()).parent_path() / "test-assets");
    Folders::AddAssets(mFolder.Path() + "/assets");
}

void EngineTest::LetTimePass(double seconds) {
    WallClock::Advance(seconds);
    BootClock::Advance(seconds);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // A frame's writes are on disk by the next one, as on a quick disk, so that tests run the same every time.
        DiskWriter::Finish();
        World::Tick(kFrame);
    }
}

void EngineTest::RunFor(float seconds) { Frames(RoundToInt(seconds / kFrame)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

void EngineTest::WriteAsset(const std::string& file, const std::string& text) {
    const fs::path path = fs::path(mFolder.Path()) / "assets" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string EngineTest::TakeErrors() {
    std::string lines;
    for (const std::string& error : std::exchange(mErrors, {})) lines += error + "\n";
    return lines;
}

testing::AssertionResult EngineTest::LoggedError(const std::string& text) {
    const std::string errors = TakeErrors();
    if (!errors.empty() && errors.find(text) != errors.npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no error with \"" << text << "\" among:\n" << errors;
}

}  // namespace keld
