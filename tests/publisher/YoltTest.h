#pragma once

#include <chrono>
#include <thread>

#include "PublisherTest.h"
#include "publisher/Kestrum.h"
#include "publisher/analytics/AnalyticsStorage.h"
#include "publisher/yolt/YoltLogger.h"
#include "publisher/yolt/YoltSdk.h"
#include "publisher/yolt/native/LocalAdLibrary.h"

namespace keld {

/// The services and the ad network's plugin, with the ad library's texts delivered by hand.
class YoltTest : public PublisherTest {
public:
    ~YoltTest() override {
        YoltLogger::SetCurrentLogLevel(YoltLogger::LogLevel::Debug);
        YoltLogger::SetCustomLogger(nullptr);
    }

    static LocalAdLibrary& Library() { return LocalAdLibrary::Instance(); }

    /// As a run of the game begins, with the player's consent as stored; `byHand` leaves the library without its
    /// thread.
    void Start(bool consent, bool byHand = true) {
        AnalyticsStorageHelper::Instance().Update([=](AnalyticsCounters& counters) { counters.consent = consent; });
        if (byHand) Library().DeliverByHand();
        Kestrum::Initialize();
    }

    /// Lets the library's texts through, a frame at a time: each answer may ask for more.
    void Deliver(int rounds = 3) {
        for (int round = 0; round < rounds; ++round) {
            Library().Pump();
            Frames(1);
        }
    }

    /// Runs frames until the condition holds, for at most a few seconds of real time: the library's thread may be slow
    /// to come round.
    bool WaitFor(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        return true;
    }

    static std::string Document() { return YoltSdk::LogSdkDebugInfo().value_or("none"); }
};

}  // namespace keld
