#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace keld {

class AudioClip;

/// The machine's sound output, open for as long as this object lives. Without one, or on a machine that has no sound,
/// the game runs silent.
class AudioDevice {
public:
    /// One playing of a clip. Once that has ended, the device ignores it.
    struct Voice {
        int channel = -1;
        uint64_t serial = 0;
    };

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The open device, or null.
    static AudioDevice* Current();

    /// Copies of an effect that start within a few milliseconds sound as one: together they would only distort.
    Voice Start(const AudioClip& clip, bool loop, float volume);
    void Adjust(Voice voice, float volume, bool held);
    void Stop(Voice voice);
    int VoiceCount() const;

private:
    struct Samples {
        Mix_Chunk* chunk = nullptr;
        double quietUntil = 0;
    };

    Samples& SamplesOf(const AudioClip& clip);
    Voice StartMusic(const AudioClip& clip, float volume);
    bool Owns(Voice voice) const;

    std::map<std::string, Samples> mSamples;
    /// The music last played, streamed from its file.
    _Mix_Music* mMusic = nullptr;
    std::string mMusicFile;
    std::vector<uint64_t> mChannelSerials;
    uint64_t mLastSerial = 0;
};

}  // namespace keld
