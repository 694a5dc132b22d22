/*
 * Reads a text score into a flat list of notes timed in seconds. Reader takes one line at a time:
 * settings and phrases are stored by name, and a line that starts with a voice's name appends
 * notes to the score. Lines act in order, so voices and phrases must be defined before they are
 * used. Errors are thrown as plain messages, to which ReadFile adds the file and line.
 */
#include "Score.h"

#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/core/Text.h"

namespace keld::sound {
namespace {

using Words = std::vector<std::string>;

float Number(const std::string& text) {
    if (const auto number = TryParseFloat(text)) return *number;
    throw std::runtime_error("\"" + text + "\" is not a number");
}

// Looks up without inserting, so a misspelt name is an error, not a new entry. The reference
// points into the map, which lets Play move a track's beat forward.
template <class Map>
auto& Named(Map& map, const std::string& name, const char* kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error(std::string("unknown ") + kind + " \"" + name + "\"");
    return found->second;
}

/// "A4" is 440 Hz; a "#" or "b" may follow the letter.
float Frequency(const std::string& name) {
    // The letter's position is its semitone above C, with dots in the places of the black keys: D
    // is 2, A is 9. An empty name becomes '?', which is not found.
    const size_t semitone = std::string_view("C.D.EF.G.A.B").find(name.empty() ? '?' : name[0]);
    if (semitone == std::string_view::npos || name.size() < 2) throw std::runtime_error("\"" + name + "\" is no note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const float octave = Number(name.substr(accidental ? 2 : 1));
    // Counts octaves from A4. For "C4" that is 0 + (0 - 9) / 12 = -0.75, so 440 * 2^-0.75, about
    // 261.6 Hz.
    return 440 * std::exp2(octave - 4 + (static_cast<float>(semitone) + accidental - 9) / 12);
}

void Apply(Voice& voice, const std::string& setting) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"square", Wave::Square},
                                                       {"saw", Wave::Saw},
                                                       {"noise", Wave::Noise}};
    static const std::map<std::string, float Voice::*> kSettings = {
        {"gain", &Voice::gain},           {"attack", &Voice::attack},   {"decay", &Voice::decay},
        {"sustain", &Voice::sustain},     {"release", &Voice::release}, {"slide", &Voice::slide},
        {"slideTime", &Voice::slideTime}, {"fmRatio", &Voice::fmRatio}, {"fmDepth", &Voice::fmDepth},
        {"fmDecay", &Voice::fmDecay},     {"lowpass", &Voice::lowpass}, {"highpass", &Voice::highpass},
        {"vibrato", &Voice::vibrato},     {"detune", &Voice::detune},   {"echo", &Voice::echo}};
    // A word without "=" names the wave, as in "saw"; one with it sets a number, as in "gain=0.5".
    const Words pair = SplitText(setting, '=');
    if (pair.size() == 1) {
        voice.wave = Named(kWaves, setting, "wave");
    } else {
        voice.*Named(kSettings, pair[0], "setting") = Number(pair[1]);
    }
}

/// Reads a score line by line.
class Reader {
public:
    void ReadFile(const std::string& file) {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot read " + file);
        int number = 1;
        for (std::string line; std::getline(stream, line); ++number) {
            try {
                const Words words = SplitWords(line);
                if (!words.empty() && !words[0].starts_with('#')) ReadLine(words, file);
            } catch (const std::exception& failure) {
                // A failure in a file brought in by "use" passes through here once per file, so
                // the message reads like "song:3: drums:7: ...", outermost first.
                throw std::runtime_error(file + ":" + std::to_string(number) + ": " + failure.what());
            }
        }
    }

    Score score;

private:
    /// An instrument, and the beat at which its next notes start.
    struct Track {
        Voice voice;
        float beat = 0;
    };

    void ReadLine(const Words& words, const std::string& file) {
        if (words.size() < 2) throw std::runtime_error("something is missing");
        const std::string &keyword = words[0], &name = words[1];
        const Words rest(words.begin() + 2, words.end());
        if (keyword == "use") {
            // The path is relative to the file that names it; without a slash, rfind gives npos
            // and adding 1 wraps to 0, leaving no folder. The same Reader goes on, so voices,
            // phrases, tempo and loop carry over.
            ReadFile(file.substr(0, file.rfind('/') + 1) + name);
        } else if (keyword == "tempo") {
            // 120 beats a minute give 0.5 seconds. The loop and the notes are turned into seconds
            // as their lines are read, so the tempo has to come before them.
            score.secondsPerBeat = 60 / Number(name);
        } else if (keyword == "loop") {
            mLoopBeats = Number(name);
            score.loopSeconds = mLoopBeats * score.secondsPerBeat;
        } else if (keyword == "voice") {
            // The first mention creates the voice and later lines change it. Notes already played
            // keep their own copy of the old settings.
            for (const std::string& setting : rest) Apply(mTracks[name].voice, setting);
        } else if (keyword == "phrase") {
            const Words steps = Expand(rest);
            // Another line for the same phrase extends it. Steps are stored already expanded, so a
            // phrase can use only what was defined above it.
            mPhrases[name].insert(mPhrases[name].end(), steps.begin(), steps.end());
        } else {
            // Here the second word is the length of a step in beats, as in "lead 0.5 A4 - C5".
            Play(Named(mTracks, keyword, "voice"), Number(name), Expand(rest));
        }
    }

    /// Works in phrases ("@name") and repeats ("*3"), and drops bar lines.
    Words Expand(const Words& words) const {
        Words steps;
        for (const std::string& word : words) {
            if (word == "|") continue;
            const Words pair = SplitText(word, '*');
            const Words once = word[0] == '@' ? Named(mPhrases, pair[0].substr(1), "phrase") : Words{pair[0]};
            // "@riff*3" adds the phrase three times. The count drops by one until it is no longer
            // above 0, so 2.5 also gives three and 0 gives none.
            for (float left = pair.size() > 1 ? Number(pair[1]) : 1; left > 0; --left) {
                steps.insert(steps.end(), once.begin(), once.end());
            }
        }
        return steps;
    }

    void Play(Track& track, float beatsPerStep, const Words& steps) {
        const float stepSeconds = beatsPerStep * score.secondsPerBeat;
        // Index of the first note of the latest step; a "-" lengthens all notes from there on. At
        // the start of a line and after a rest there are none, so "-" just lets time pass. With
        // steps of 0.25 seconds, "A4 - -" is one note of 0.75 seconds.
        size_t sounding = score.notes.size();
        for (const std::string& step : steps) {
            if (step == "-") {
                for (size_t i = sounding; i < score.notes.size(); ++i) score.notes[i].length += stepSeconds;
            } else {
                sounding = score.notes.size();
                // "A4+C5" starts two notes together, "." starts none, and "x" is short for A1.
                for (const std::string& name : step == "." ? Words() : SplitText(step == "x" ? "A1" : step, '+')) {
                    score.notes.push_back(
                        {track.voice, track.beat * score.secondsPerBeat, stepSeconds, Frequency(name)});
                }
            }
            track.beat += beatsPerStep;
        }
        // Filling the loop exactly is allowed. Each track is measured by itself, and only if the
        // loop's line came earlier.
        if (mLoopBeats > 0 && track.beat > mLoopBeats) throw std::runtime_error("this runs past the end of the loop");
    }

    std::map<std::string, Track> mTracks;
    std::map<std::string, Words> mPhrases;
    float mLoopBeats = 0;
};

}  // namespace

Score Score::Read(const std::string& file) {
    Reader reader;
    reader.ReadFile(file);
    if (reader.score.notes.empty()) throw std::runtime_error(file + ":1: the score has no note");
    return reader.score;
}

}  // namespace keld::sound
