#include <cstring>

#include "engine/assets/AssetFiles.h"
#include "engine/audio/AudioClip.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

using ShippedSounds = EngineTest;

std::vector<float> SamplesOf(const AudioClip& clip) {
    constexpr size_t kHeaderBytes = 44;
    const std::string bytes = ReadWholeFile(clip.File()).value().substr(kHeaderBytes);
    std::vector<int16_t> raw(bytes.size() / 2);
    std::memcpy(raw.data(), bytes.data(), bytes.size());
    std::vector<float> samples;
    for (const int16_t sample : raw) samples.push_back(sample / 32768.0f);
    return samples;
}

/// In decibels below full scale, of the loudest tenth of a second.
float Loudness(const std::vector<float>& samples) {
    constexpr size_t kWindow = 4410, kHop = 441;
    float most = 0;
    for (size_t start = 0; start < samples.size(); start += kHop) {
        float energy = 0;
        for (size_t i = start; i < std::min(start + kWindow, samples.size()); ++i) energy += samples[i] * samples[i];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / kWindow);
}

TEST_F(ShippedSounds, AreEvenlyLoudAndNeitherClipNorClick) {
    const std::vector<std::string> scores = AssetFiles::List("Sound", ".score");
    ASSERT_FALSE(scores.empty());
    for (const std::string& score : scores) {
        SCOPED_TRACE(score);
        const auto clip = AudioClip::Load(score.substr(0, score.rfind('.')) + ".mp3");
        ASSERT_TRUE(clip);
        const std::vector<float> samples = SamplesOf(*clip);
        EXPECT_NEAR(Loudness(samples), -16.5f, 1.5f);
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.9f);
        // The step from the end to the start is the seam of a loop, and for an effect the step from and to silence.
        EXPECT_NEAR(samples.back(), samples.front(), 0.02f);
    }
}

}  // namespace
}  // namespace keld
