#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/core/Logging.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace keld {
namespace {

/// The format of the game's sounds. Mixing in any other would keep a converted, far larger copy of each.
constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 1;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
/// Kept for loops, so that a burst of effects cannot crowd out the music.
constexpr int kLoopChannels = 2;
constexpr double kRepeatGap = 0.045;
/// A loop at least this long is music: it is streamed from its file rather than kept decoded, which would hold 5 MB
/// a minute.
constexpr float kStreamedSeconds = 20;
/// The voice of the music, which plays beside the channels.
constexpr int kMusicVoice = kChannels;

/// Not a `Global`: the device belongs to the process and outlives a reset of the world.
AudioDevice* sCurrent = nullptr;

int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

/// Holds the standard error stream shut while it lives: the sound drivers that SDL tries in turn write lines of their
/// own there when the machine has no sound, and the one line the game logs says all that matters.
class QuietStandardError {
public:
    QuietStandardError() : mSaved(dup(STDERR_FILENO)) {
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (mSaved < 0 || nothing < 0) {
            if (nothing >= 0) close(nothing);
            return;
        }
        std::fflush(stderr);
        dup2(nothing, STDERR_FILENO);
        close(nothing);
    }
    ~QuietStandardError() {
        if (mSaved < 0) return;
        std::fflush(stderr);
        dup2(mSaved, STDERR_FILENO);
        close(mSaved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int mSaved;
};

bool OpenMixer() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int FreeChannel(bool loop) {
    for (int channel = loop ? 0 : kLoopChannels; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    return -1;
}

}  // namespace

AudioDevice::AudioDevice() : mChannelSerials(kChannels + 1) {
    if (!OpenMixer()) {
        LogWarn("No sound device: the game runs silent ({})", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    sCurrent = this;
}

AudioDevice::~AudioDevice() {
    if (sCurrent != this) return;
    sCurrent = nullptr;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (mMusic) Mix_FreeMusic(mMusic);
    for (auto& [file, samples] : mSamples) Mix_FreeChunk(samples.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() { return sCurrent; }

AudioDevice::Samples& AudioDevice::SamplesOf(const AudioClip& clip) {
    const auto [entry, isNew] = mSamples.try_emplace(clip.File());
    if (isNew) {
        entry->second.chunk = Mix_LoadWAV(clip.File().c_str());
        if (!entry->second.chunk) LogError("{}: {}", clip.File(), Mix_GetError());
    }
    return entry->second;
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& clip, bool loop, float volume) {
    if (loop && clip.Length() >= kStreamedSeconds) return StartMusic(clip, volume);
    Samples& samples = SamplesOf(clip);
    const int channel = FreeChannel(loop);
    if (!samples.chunk || channel < 0 || (!loop && Time::UnscaledNow() < samples.quietUntil)) return {};
    samples.quietUntil = Time::UnscaledNow() + kRepeatGap;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, samples.chunk, loop ? -1 : 0);
    return {channel, mChannelSerials[channel] = ++mLastSerial};
}

// One piece of music plays at a time; a new one takes over from the last.
AudioDevice::Voice AudioDevice::StartMusic(const AudioClip& clip, float volume) {
    if (clip.File() != mMusicFile) {
        Mix_HaltMusic();
        if (mMusic) Mix_FreeMusic(mMusic);
        mMusic = Mix_LoadMUS(clip.File().c_str());
        mMusicFile = clip.File();
        if (!mMusic) LogError("{}: {}", clip.File(), Mix_GetError());
    }
    Mix_VolumeMusic(MixerVolume(volume));
    if (!mMusic || Mix_PlayMusic(mMusic, -1) != 0) return {};
    return {kMusicVoice, mChannelSerials[kMusicVoice] = ++mLastSerial};
}

bool AudioDevice::Owns(Voice voice) const {
    return voice.channel >= 0 && mChannelSerials[voice.channel] == voice.serial;
}

void AudioDevice::Adjust(Voice voice, float volume, bool held) {
    if (!Owns(voice)) return;
    if (voice.channel == kMusicVoice) {
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
        Mix_VolumeMusic(MixerVolume(volume));
        return;
    }
    held ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
    Mix_Volume(voice.channel, MixerVolume(volume));
}

void AudioDevice::Stop(Voice voice) {
    if (!Owns(voice)) return;
    voice.channel == kMusicVoice ? Mix_HaltMusic() : Mix_HaltChannel(voice.channel);
}

int AudioDevice::VoiceCount() const { return Mix_Playing(-1) + Mix_PlayingMusic(); }

}  // namespace keld
