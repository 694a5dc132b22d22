/*
 * Plays one music track through a source on the manager's own node, and sound effects through
 * sources on child nodes. Clips load asynchronously, so each callback looks at the current state
 * again before it plays anything. PlaySound finds the sound's ring of voices, then either restarts
 * the oldest or loads a clip for a new one. Both switches live in memory and reach the save only
 * through SetMusicVoice.
 */
#include "app/audio/AudioManager.h"

#include "app/resource/ResourceManager.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/util/Checksums.h"
#include "app/util/Utils.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace keld {
namespace {

constexpr float kMusicCheckDelay = 0.5f;

// Only "false", in any case of letters, means off. A missing key reads as on, and so does unknown
// text, with a warning.
bool ReadSwitch(const char* key) {
    const std::string text = Utils::ToLower(PlayerPrefsEx::GetString(key, "True"));
    if (text != "true" && text != "false") LogWarn("The saved switch {} is neither True nor False", key);
    return text != "false";
}

void SaveSwitch(const char* key, bool on) { PlayerPrefsEx::SetString(key, on ? "True" : "False"); }

}  // namespace

REGISTER_CLASS(AudioManager);

// Music() dereferences this source unchecked, so it has to exist before Init sets its pitch.
void AudioManager::OnAttach() { GetNode().GetOrAdd<AudioSource>(); }

AudioSource& AudioManager::Music() const { return *Sibling<AudioSource>(); }

bool AudioManager::Init() {
    SetBgmEnable(ReadSwitch(SAVE_KEY_GAME_BGM));
    mSoundEnable = ReadSwitch(SAVE_KEY_GAME_SOUND);
    return true;
}

void AudioManager::SetMusicVoice() const {
    SaveSwitch(SAVE_KEY_GAME_BGM, mBgmEnable);
    SaveSwitch(SAVE_KEY_GAME_SOUND, mSoundEnable);
}

void AudioManager::SetBgmEnable(bool enable) {
    mBgmEnable = enable;
    Music().SetPitch(enable ? 1 : 0);
}

void AudioManager::PlayBgMusic(const std::string& path, bool loop, float volume) {
    if (path.empty()) return;
    // Has to come before the new path is stored, because stopping clears mCurBgmPath.
    StopBgMusic();
    mCurBgmPath = path;
    ResourceManager::LoadResourceAsync<AudioClip>(path, WhileAlive(this, [=, this](Asset<AudioClip> clip) {
                                                      if (!clip) LogWarn("Clip not found:{}", path);
                                                      // Another track may have been asked for during the
                                                      // load: if B follows A, A's callback finds B's path
                                                      // here and leaves. If the same track was asked for
                                                      // twice, the second callback finds it playing.
                                                      if (mCurBgmPath != path || Music().IsPlaying()) return;
                                                      // Forgets a track that could not be loaded, so that
                                                      // CheckBgMusic does not try to start it.
                                                      if (!clip) return mCurBgmPath.clear();
                                                      Music().mClip = std::move(clip);
                                                      Music().mLoop = loop;
                                                      Music().SetVolume(volume);
                                                      Music().Play();
                                                  }));
}

void AudioManager::StopBgMusic() {
    Music().Stop();
    mCurBgmPath.clear();
}

void AudioManager::PauseMusic() { Music().Pause(); }

void AudioManager::ResumePause() { Music().UnPause(); }

void AudioManager::CheckBgMusic() {
    const auto isWanted = [this] { return mBgmEnable && !mCurBgmPath.empty(); };
    const auto restart = [this, isWanted] {
        // Asks again whether music is wanted, as it may have been stopped or switched off during
        // the delay.
        if (isWanted() && !Music().IsPlaying()) Music().Play();
    };
    if (isWanted()) StartSchedulerOnce(restart, kMusicCheckDelay);
}

AudioManager::Voices& AudioManager::VoicesOf(const std::string& path) {
    // An unordered_map does not move its elements when it grows, so the remembered pointer
    // survives new entries.
    if (!mLastSound || mLastSound->first != path) mLastSound = &*mSources.try_emplace(path).first;
    Voices& voices = mLastSound->second;
    // The ring has become shorter and the old index might lie past its end, so it goes back to 0.
    if (std::erase_if(voices.ring, [](const Ref<AudioSource>& source) { return !source; }) > 0) voices.oldest = 0;
    return voices;
}

void AudioManager::Restart(Voices& voices, float volume) {
    AudioSource& source = *voices.ring[voices.oldest];
    // The source just restarted is now the newest, and the next one round the ring the oldest: in
    // a ring of 8, index 7 is followed by 0.
    voices.oldest = (voices.oldest + 1) % voices.ring.size();
    source.SetVolume(volume);
    source.Play();
}

void AudioManager::PlaySound(const std::string& path, bool isDuplicate, float volume) {
    if (!mSoundEnable || path.empty()) return;
    Voices& voices = VoicesOf(path);
    const bool hasIdle = !voices.ring.empty() && !voices.ring[voices.oldest]->IsPlaying();
    if (hasIdle && !isDuplicate) return;
    // Loads under way count as voices. Of ten calls before the first clip arrives, eight start a
    // load and the last two do nothing, as the ring is still empty.
    if (hasIdle || std::ssize(voices.ring) + voices.loading >= kVoicesPerSound) {
        if (!voices.ring.empty()) Restart(voices, volume);
        return;
    }
    // Counted before the load starts, so that the callback's decrement always has its match.
    ++voices.loading;
    AddSource(path, volume);
}

void AudioManager::AddSource(const std::string& path, float volume) {
    ResourceManager::LoadResourceAsync<AudioClip>(
        path, WhileAlive(this, [=, this](Asset<AudioClip> clip) {
            Voices& voices = VoicesOf(path);
            --voices.loading;
            if (!clip) return LogWarn("Clip not found:{}", path);
            auto& source = Node::Create(fmt::format("Sound_{}", Crc32::GetCrc32(path)), &GetNode()).Add<AudioSource>();
            // Puts the newcomer just before the oldest, which is the newest place in the ring, and
            // moves the index past it. With A, B, C and oldest at 1, the ring becomes A, N, B, C
            // with oldest at 2, so the order is B, C, A, N. In an empty ring the index wraps to 0.
            voices.ring.emplace(voices.ring.begin() + static_cast<std::ptrdiff_t>(voices.oldest), source);
            voices.oldest = (voices.oldest + 1) % voices.ring.size();
            source.mClip = std::move(clip);
            source.SetVolume(volume);
            source.Play();
        }));
}

void AudioManager::StopSound(const std::string& path) {
    // VoicesOf has dropped the dead sources, so every one compared below can be dereferenced.
    const auto& ring = VoicesOf(path).ring;
    if (ring.empty()) return;
    // The first source made, which comes first among the manager's children.
    const auto first = std::ranges::min_element(
        ring, {}, [](const Ref<AudioSource>& source) { return source->GetNode().SiblingIndex(); });
    (*first)->GetNode().DestroyNow();
}

// Destroys every child of the manager; the music's source sits on the manager's own node and
// stays. The rings keep their dead references until VoicesOf next clears them.
void AudioManager::StopAllSound() {
    while (Node* source = GetNode().Child(0)) source->DestroyNow();
}

}  // namespace keld
