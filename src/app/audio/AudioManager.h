#pragma once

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

    /// Copies of one sound overlap. Without `isDuplicate`, a sound that has an idle source is not played.
    void PlaySound(const std::string& path, bool isDuplicate = true, float volume = 1);
    void PlayDefaultClickSound() { PlaySound("Sound/defaultButton.mp3"); }
    /// Removes the sound's first source.
    void StopSound(const std::string& path);
    void StopAllSound();
    bool HasDuplicateSound(const std::string& sourceName) const { return GetNode().Find(sourceName) != nullptr; }

    bool mSoundEnable = true;

private:
    void OnAttach() override;
    void OnStart() override { Init(); }

    AudioSource& Music() const;
    /// The sound's sources, oldest first.
    const std::vector<Ref<AudioSource>>& SourcesOf(const std::string& path);

    /// The copies of each sound, by its path.
    OrderedMap<std::string, std::vector<Ref<AudioSource>>> mSources;
    std::string mCurBgmPath;
    bool mBgmEnable = true;
};

}  // namespace keld
