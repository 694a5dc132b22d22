/*
 * Plays generated WAV clips through sources and checks play time, voice counts and failed loads. A
 * test sets the SDL driver name before it builds the device, since that choice decides whether
 * there is a current device at all. Voices are then counted on the device while sources start,
 * overlap and are destroyed.
 */
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

/// Silence of 8,000 one-byte samples a second.
std::string Wav(uint32_t samples) {
    // Copies the bytes as they lie in memory, which suits the little-endian WAV format on a
    // little-endian machine. Two 16-bit fields are packed into one number: 0x10001 is PCM with one
    // channel, 0x80001 is one byte a frame with 8 bits a sample.
    const auto number = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    return "RIFF" + number(36 + samples) + "WAVEfmt " + number(16) + number(0x10001) + number(8000) + number(8000) +
           number(0x80001) + "data" + number(samples) + std::string(samples, '\x80');
}

class AudioTest : public EngineTest {
protected:
    // 16,000 samples last 2 seconds.
    AudioTest() { WriteAsset("Sound/Beep.wav", Wav(16000)); }

    static AudioSource& Beep() {
        auto& source = Node::Create("Source").Add<AudioSource>();
        source.mClip = AudioClip::Load("Sound/Beep.mp3");
        source.Play();
        return source;
    }
};

TEST_F(AudioTest, WithoutADeviceASourceStillKeepsTime) {
    setenv("SDL_AUDIODRIVER", "none", true);
    const AudioDevice device;
    ASSERT_EQ(AudioDevice::Current(), nullptr);
    AudioSource &once = Beep(), &looped = Beep(), &held = Beep();
    looped.mLoop = true;
    RunFor(1);
    held.SetPitch(0);
    RunFor(1.5f);
    // After 2.5 seconds the 2-second clip has ended, the looped one is 0.5 into its second round,
    // and the one held at pitch 0 still stands at 1.
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_NEAR(looped.PlayTime(), 0.5f, 0.05f);
    EXPECT_TRUE(held.IsPlaying());
    EXPECT_NEAR(held.PlayTime(), 1, 0.05f);
}

TEST_F(AudioTest, EffectsOverlapButThoseOfOneMomentSoundAsOne) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const AudioDevice device;
    AudioSource& first = Beep();
    Beep();
    EXPECT_EQ(device.VoiceCount(), 1);
    RunFor(0.1f);
    Beep();
    EXPECT_EQ(device.VoiceCount(), 2);
    // The first two sources share one voice, and it ends with the first of them although the
    // second still exists.
    first.GetNode().DestroyNow();
    EXPECT_EQ(device.VoiceCount(), 1);
}

TEST_F(AudioTest, OnePieceOfMusicPlaysAtATimeAndOnlyItsOwnSourceStopsIt) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const AudioDevice device;
    WriteAsset("Sound/Tune.wav", Wav(8000 * 30));
    WriteAsset("Sound/Song.wav", Wav(8000 * 25));
    const auto play = [](const char* clip) -> AudioSource& {
        auto& source = Node::Create("Music").Add<AudioSource>();
        source.mClip = AudioClip::Load(clip);
        source.mLoop = true;
        source.Play();
        return source;
    };
    AudioSource& tune = play("Sound/Tune.mp3");
    Beep();
    EXPECT_EQ(device.VoiceCount(), 2);
    AudioSource& song = play("Sound/Song.mp3");
    EXPECT_EQ(device.VoiceCount(), 2);
    // The song has already taken the place of the tune, so the end of the tune's source must leave
    // both voices, song and beep, alone.
    tune.GetNode().DestroyNow();
    EXPECT_EQ(device.VoiceCount(), 2);
    song.Pause();
    song.UnPause();
    song.GetNode().DestroyNow();
    EXPECT_EQ(device.VoiceCount(), 1);
}

TEST_F(AudioTest, MissingAndBrokenClipsAreNull) {
    EXPECT_EQ(AudioClip::Load("Sound/None.mp3"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sound/../Sound/Beep.mp3"), nullptr);
    // 30 bytes end inside the 44-byte header.
    WriteAsset("Sound/Cut.wav", Wav(100).substr(0, 30));
    EXPECT_EQ(AudioClip::Load("Sound/Cut.mp3"), nullptr);
    EXPECT_TRUE(LoggedError("Cut.wav"));
}

}  // namespace
}  // namespace keld
