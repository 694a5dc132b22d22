/*
 * Turns a score file into a WAV file, holding the whole rendering in memory before writing; a
 * standard exception from either stage becomes a message on stderr and exit code 1.
 */
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "Synth.h"

namespace {

using keld::sound::kSampleRate;

// Lowest byte first, as WAV requires; `bytes` must not exceed 4.
void Put(std::ostream& out, uint32_t number, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(number >> 8 * i));
}

/// As 16-bit mono.
void WriteWave(const std::string& file, const std::vector<float>& samples) {
    constexpr uint32_t kHeaderBytes = 36, kFormatBytes = 16, kSampleBytes = 2, kPcm = 1, kChannels = 1;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kSampleBytes);
    std::ofstream out(file, std::ios::binary);
    // The RIFF size leaves out its own 8-byte chunk header: 4 + 24 + 8 = 36, plus the samples.
    Put(out << "RIFF", kHeaderBytes + dataBytes, 4);
    Put(out << "WAVEfmt ", kFormatBytes, 4);
    Put(out, kPcm, 2);
    Put(out, kChannels, 2);
    Put(out, kSampleRate, 4);
    Put(out, kSampleRate * kSampleBytes, 4);
    Put(out, kSampleBytes, 2);
    Put(out, 8 * kSampleBytes, 2);
    Put(out << "data", dataBytes, 4);
    // Negative values wrap to two's complement: -1.0 gives -32767, stored as 01 80.
    for (const float sample : samples) Put(out, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    // Failures to open or write stick in the stream, so one check after flushing covers them.
    if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("Usage: keldrimstow-sound SCORE WAV");
        WriteWave(argv[2], keld::sound::Render(keld::sound::Score::Read(argv[1])));
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
