#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Folders.h"
#include "engine/core/Logging.h"
#include "engine/scene/World.h"

namespace keld {

/// Base of every fixture: an empty world, a seeded random source, a virtual date and boot clock, a temporary data
/// folder, and tests/assets ahead of the shipped assets. A test fails when it logs an error that it does not take.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;
    /// Wednesday 2025-01-15, 12:00 UTC.
    static constexpr int64_t kStartUnixMs = 1736942400000;

    EngineTest();
    ~EngineTest() override;

    void Frames(int count);
    void RunFor(float seconds);
    /// False when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Ends the world and every singleton as a restart does; the data folder and the clock stay.
    void Restart();

    /// Lets `seconds` of real time pass without frames: the date and the machine's boot clock move on together.
    /// Moving the date alone (`WallClock::Advance`) is a player setting their device's date.
    static void LetTimePass(double seconds);

    /// Writes a text asset that lasts for this test and hides a shipped one. `file` is the stored name ("A/B.xml").
    void WriteAsset(const std::string& file, const std::string& text);

    /// The errors logged since the last call, a line each.
    std::string TakeErrors();
    /// Takes the errors, and succeeds when they hold `text`.
    testing::AssertionResult LoggedError(const std::string& text = "");

private:
    void PrepareWorld();

    TemporaryFolder mFolder;
    std::vector<std::string> mErrors;
    LogListener mListener;
};

}  // namespace keld
