#pragma once

#include <string>
#include <vector>

namespace keld::sound {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// An instrument. Times are seconds, frequencies hertz; docs/sound.md explains each setting.
struct Voice {
    Wave wave = Wave::Sine;
    float gain = 1;
    float attack = 0.004f, decay = 0.2f, sustain = 0, release = 0.05f;
    float slide = 0, slideTime = 0.05f;
    float fmRatio = 0, fmDepth = 0, fmDecay = 0.1f;
    float lowpass = 0, highpass = 0;
    float vibrato = 0, detune = 0;
    float echo = 0;
};

/// One note, in seconds and hertz.
struct Note {
    Voice voice;
    float start, length, frequency;
};

/// A piece of music or an effect.
struct Score {
    std::vector<Note> notes;
    float secondsPerBeat = 0.5f;
    /// Above 0, the piece repeats after this many seconds.
    float loopSeconds = 0;

    /// Throws std::runtime_error, naming the file and line.
    static Score Read(const std::string& file);
};

}  // namespace keld::sound
