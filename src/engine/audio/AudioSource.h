#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Node.h"

namespace keld {

/// Plays one clip at a time. It keeps its own time, so it answers the same with and without a sound device.
class AudioSource : public Component {
public:
    /// From the start, with the clip and loop flag as they are now.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused, but true at pitch 0.
    bool IsPlaying() const { return mStarted && !mPaused; }
    /// Seconds into the clip.
    float PlayTime() const { return mTime; }

    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    /// At 0 the sound stands still and is silent; any other pitch plays it as recorded.
    void SetPitch(float pitch);
    float Pitch() const { return mPitch; }

    void Describe(Fields& fields) override;

    std::shared_ptr<AudioClip> mClip;
    bool mLoop = false;

private:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    bool IsHeld() const { return mPaused || mPitch == 0; }
    void UpdateVoice();

    float mVolume = 1, mPitch = 1, mTime = 0;
    bool mStarted = false, mPaused = false;
    AudioDevice::Voice mVoice;
};

}  // namespace keld
