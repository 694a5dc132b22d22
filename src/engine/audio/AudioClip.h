#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace keld {

/// One sound or piece of music. Its samples are read only when a sound device first plays it.
class AudioClip {
public:
    /// The clip that the build made for "Sound/X.mp3" (X.wav or X.ogg). Cached. Null when there is none, which is for
    /// the caller to report; a broken file is logged here.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    /// The same for a WAV or Ogg Vorbis file anywhere, not cached.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file);

    AudioClip(std::string file, float seconds) : mFile(std::move(file)), mSeconds(seconds) {}

    const std::string& File() const { return mFile; }
    float Length() const { return mSeconds; }

private:
    std::string mFile;
    float mSeconds;
};

}  // namespace keld
