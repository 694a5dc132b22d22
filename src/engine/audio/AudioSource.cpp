/*
 * Keeps a clip's playing state and its own clock, and passes volume and hold on to a voice when a
 * device is open. The setters change a field and then push it through UpdateVoice, while OnUpdate
 * moves the clock by unscaled time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"

namespace keld {

REGISTER_CLASS(AudioSource);

void AudioSource::Describe(Fields& fields) { fields("volume", mVolume)("loop", mLoop); }

void AudioSource::Play() {
    if (!mClip || !IsRunning()) return;
    // Drops the earlier voice and clears pause and clock, so a second Play starts again from 0.
    Stop();
    mStarted = true;
    if (AudioDevice* device = AudioDevice::Current()) mVoice = device->Start(*mClip, mLoop, IsHeld() ? 0 : mVolume);
    UpdateVoice();
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(mVoice);
    mVoice = {};
    mStarted = mPaused = false;
    mTime = 0;
}

void AudioSource::Pause() {
    mPaused = true;
    UpdateVoice();
}

void AudioSource::UnPause() {
    mPaused = false;
    UpdateVoice();
}

void AudioSource::SetVolume(float volume) {
    mVolume = volume;
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    mPitch = pitch;
    UpdateVoice();
}

void AudioSource::UpdateVoice() {
    if (AudioDevice* device = AudioDevice::Current()) device->Adjust(mVoice, mVolume, IsHeld());
}

void AudioSource::OnUpdate() {
    if (!mStarted || IsHeld() || !mClip) return;
    mTime += Time::UnscaledDelta();
    if (mTime < mClip->Length()) return;
    // The device ends its voice by itself, a little later.
    mTime = mLoop ? std::fmod(mTime, mClip->Length()) : 0;
    // A looping source goes on: 2.5 s into a 2 s clip has wrapped to 0.5.
    mStarted = mLoop;
}

}  // namespace keld
