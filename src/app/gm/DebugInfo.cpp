/*
 * Collects the duration of each frame in a sliding window of 20 and writes the average rate to the
 * label twice a second, which keeps the number readable.
 */
#include <deque>
#include <numeric>

#include <fmt/format.h>

#include "app/core/CustomBehaviour.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace keld {

/// The frame-rate read-out. `GameSettings::SetFPSEnable` shows and hides its node's first child.
class DebugInfo : public CustomBehaviour {
    static constexpr size_t kFramesAveraged = 20;
    static constexpr float kRefreshInterval = 0.5f;

    void Describe(Fields& fields) override { FIELD(mFps); }

    void OnStart() override {
        StartScheduler([this] { ReflashFPS(); }, kRefreshInterval, kForever);
    }

    void OnUpdate() override {
        CustomBehaviour::OnUpdate();
        // Unscaled, so that slowed or stopped game time does not distort the rate.
        mFrameTimes.push_back(Time::UnscaledDelta());
        if (mFrameTimes.size() > kFramesAveraged) mFrameTimes.pop_front();
    }

    void ReflashFPS() {
        const float seconds = std::accumulate(mFrameTimes.begin(), mFrameTimes.end(), 0.0f);
        // Divides frames by their total time: 20 frames of 0.02 seconds take 0.4, which gives
        // 50.00. The check on `seconds` also covers an empty window.
        if (seconds > 0 && mFps->IsRunning()) mFps->SetText(fmt::format("FPS: {:.2f}", mFrameTimes.size() / seconds));
    }

    Ref<Label> mFps;
    std::deque<float> mFrameTimes;
};

REGISTER_CLASS(DebugInfo);

}  // namespace keld
