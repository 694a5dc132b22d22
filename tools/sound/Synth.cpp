/*
 * Renders a score by playing each note into a buffer of its own and adding it, with its echoes, to
 * one mix. PlayNote makes the raw wave, filters it and then shapes its volume. Once all notes are
 * in, Render measures the loudest stretch, scales the mix to a fixed loudness and bends the peaks
 * under a ceiling.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace keld::sound {
namespace {

using Samples = std::vector<float>;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kVibratoHertz = 5.5f;
// Vibrato grows to its full depth over this many seconds.
constexpr float kVibratoOnset = 0.25f;
// Counted in beats, so the echoes follow the tempo.
constexpr float kEchoBeats = 0.75f;
constexpr int kEchoes = 3;
/// Loudness is the root mean square of the loudest stretch of this length.
constexpr float kLoudnessSeconds = 0.1f;
constexpr float kLoudness = 0.16f;
constexpr float kCeiling = 0.85f;

// Multiplied in double, because a float holds whole numbers exactly only up to 2^24, about 380
// seconds of samples.
size_t SampleAt(float seconds) { return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kSampleRate)); }

/// Rounds off a wave's jump at phase 0, which would otherwise alias.
float EdgeSmoothing(float phase, float step) {
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float SawAt(float phase, float step) { return 2 * phase - 1 - EdgeSmoothing(phase, step); }

// `step` is the part of a turn that one sample covers, which sets how wide the smoothing at a jump
// is. `noise` is the generator's state, kept by the caller between samples.
float WaveAt(Wave wave, double turns, float step, uint32_t& noise) {
    const auto phase = static_cast<float>(turns - std::floor(turns));
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return SawAt(phase, step);
        // Two saws half a turn apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1, at 0.75
        // it is 0.5 + 0.5 = 1.
        case Wave::Square: return SawAt(phase, step) - SawAt(std::fmod(phase + 0.5f, 1.0f), step);
        default:
            // Unsigned overflow wraps by definition; read as signed and divided by 2^31, the state
            // lies between -1 and 1.
            return static_cast<float>(static_cast<int32_t>(noise = noise * 1664525u + 1013904223u)) / 2147483648.0f;
    }
}

float Envelope(const Note& note, float time) {
    const Voice& voice = note.voice;
    const float level = voice.sustain + (1 - voice.sustain) * std::exp(-time / voice.decay);
    // Stays 1 until the note's length is over, then falls to 0 over the release. Squared, it is at
    // a quarter halfway through.
    const float fadeOut = std::clamp(1 - (time - note.length) / voice.release, 0.0f, 1.0f);
    return level * std::min(time / voice.attack, 1.0f) * fadeOut * fadeOut;
}

/// One pole; with `keepHigh` it passes what it would otherwise take out.
void Filter(Samples& samples, float hertz, bool keepHigh) {
    const float pull = 1 - std::exp(-kTurn * hertz / kSampleRate);
    float low = 0;
    for (float& sample : samples) {
        low += pull * (sample - low);
        sample = keepHigh ? sample - low : low;
    }
}

Samples PlayNote(const Note& note, float semitonesOff) {
    const Voice& voice = note.voice;
    Samples samples(SampleAt(note.length + voice.release));
    // Seeded from the start time, so a score renders the same each time while noise at different
    // moments differs.
    auto noise = static_cast<uint32_t>(SampleAt(note.start));
    double turns = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float wobble =
            voice.vibrato * std::min(time / kVibratoOnset, 1.0f) * std::sin(kTurn * kVibratoHertz * time);
        const float semitones = semitonesOff + wobble + voice.slide * std::exp(-time / voice.slideTime);
        const float step = note.frequency * std::exp2(semitones / 12) / kSampleRate;
        // The modulator follows `turns`, so its pitch stays at fmRatio times the note's even
        // during a slide. The bend is in radians, hence the division by kTurn below.
        const double bend = voice.fmDepth * std::exp(-time / voice.fmDecay) * std::sin(kTurn * voice.fmRatio * turns);
        samples[i] = WaveAt(voice.wave, turns + bend / kTurn, step, noise);
        // Adding up the phase keeps the wave unbroken while the pitch moves; time multiplied by
        // the current frequency would jump.
        turns += step;
    }
    // The second pass doubles the steepness of each filter. A setting of 0 leaves that filter out.
    for (int pole = 0; pole < 2; ++pole) {
        if (voice.lowpass > 0) Filter(samples, voice.lowpass, false);
        if (voice.highpass > 0) Filter(samples, voice.highpass, true);
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= Envelope(note, static_cast<float>(i) / kSampleRate);
    return samples;
}

void MixIn(Samples& mix, const Score& score, const Note& note, const Samples& played) {
    float gain = note.voice.gain;
    // Round 0 is the note itself. A gain of 1 and an echo of 0.5 give 1, 0.5, 0.25 and 0.125; an
    // echo of 0 ends after the note.
    for (int echo = 0; echo <= kEchoes && gain > 0; ++echo, gain *= note.voice.echo) {
        const size_t start = SampleAt(note.start + static_cast<float>(echo) * kEchoBeats * score.secondsPerBeat);
        // Without a loop the mix grows to fit, and the remainder below changes nothing. With one
        // its size is fixed, and the remainder carries the tail round to the start.
        if (score.loopSeconds == 0) mix.resize(std::max(mix.size(), start + played.size()));
        for (size_t i = 0; i < played.size(); ++i) mix[(start + i) % mix.size()] += gain * played[i];
    }
}

float Loudness(const Samples& samples) {
    const size_t window = SampleAt(kLoudnessSeconds);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum of squares: the newest sample enters and the one a window back, 4410
        // samples, leaves.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

}  // namespace

std::vector<float> Render(const Score& score) {
    Samples mix(SampleAt(score.loopSeconds));
    for (const Note& note : score.notes) {
        MixIn(mix, score, note, PlayNote(note, note.voice.detune));
        // A detuned voice sounds twice, as far above the pitch as below it.
        if (note.voice.detune != 0) MixIn(mix, score, note, PlayNote(note, -note.voice.detune));
    }
    // The whole mix is scaled, so a voice's gain matters only relative to the others.
    const float gain = kLoudness / Loudness(mix);
    // Quiet samples pass nearly unchanged, 0.16 becoming about 0.158, while a peak of 2 is bent to
    // about 0.835.
    for (float& sample : mix) sample = kCeiling * std::tanh(sample * gain / kCeiling);
    return mix;
}

}  // namespace keld::sound
