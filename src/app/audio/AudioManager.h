#pragma once

#include <unordered_map>

#include "app/core/CustomBehaviour.h"

namespace keld {

class AudioSource;

/// Plays the music and the sound effects, and keeps the player's two switches.
class AudioManager : public SceneSingleton<AudioManager, CustomBehaviour> {
public:
    static constexpr const char* SAVE_KEY_GAME_BGM = "SAVE_KEY_GAME_BGM";
    static constexpr const char* SAVE_KEY_GAME_SOUND = "SAVE_KEY_GAME_SOUND";

    /// Reads the switches from the save; runs when the manager starts.
    bool Init();
    /// Saves the switches.
    void SetMusicVoice() const;

    bool BgmEnable() const { return mBgmEnable; }
    /// Switched off, the music stands still; switched on, it goes on from there.
    void SetBgmEnable(bool enable);

    void PlayBgMusic(const std::string& path, bool loop = true, float volume = 1);
    void StopBgMusic();
    void PauseMusic();
    void ResumePause();
    /// Starts the music again, shortly, if something such as an ad has stopped it.
    void CheckBgMusic();
    /// The music last asked for; empty when none is wanted.
    const std::string& CurBgmPath() const { return mCurBgmPath; }

    /// Copies of one sound overlap, up to `kVoicesPerSound`; past that the copy that started first starts again.
    /// Without `isDuplicate`, a sound that has an idle source is not played.
    void PlaySound(const std::string& path, bool isDuplicate = true, float volume = 1);
    void PlayDefaultClickSound() { PlaySound("Sound/defaultButton.mp3"); }
    /// Removes the sound's first source.
    void StopSound(const std::string& path);
    void StopAllSound();
    bool HasDuplicateSound(const std::string& sourceName) const { return GetNode().Find(sourceName) != nullptr; }

    bool mSoundEnable = true;
    /// More copies of one sound at once would only make it louder.
    static constexpr int kVoicesPerSound = 8;

private:
    /// The sources of one sound, in the order in which they last started, from `oldest` round to the one before it.
    /// Each plays the same clip for the same time, so the oldest is the first to fall idle.
    struct Voices {
        std::vector<Ref<AudioSource>> ring;
        size_t oldest = 0;
        /// Sources whose clip is still loading.
        int loading = 0;
    };

    void OnAttach() override;
    void OnStart() override { Init(); }

    AudioSource& Music() const;
    /// The sound's sources, without those that are gone.
    Voices& VoicesOf(const std::string& path);
    /// Plays the oldest source again.
    static void Restart(Voices& voices, float volume);
    /// Makes a source for the sound once its clip is there; it starts as the newest.
    void AddSource(const std::string& path, float volume);

    /// The copies of each sound, by its path. None is ever removed, so an entry stays where it is.
    std::unordered_map<std::string, Voices> mSources;
    /// The entry last asked for: a burst of one sound, such as a volley's throws, asks for it again and again.
    std::unordered_map<std::string, Voices>::value_type* mLastSound = nullptr;
    std::string mCurBgmPath;
    bool mBgmEnable = true;
};

}  // namespace keld
