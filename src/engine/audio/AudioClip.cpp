/*
 * Finds the built sound file for an asset path and reads its length from the headers, without
 * decoding. Load caches by path and goes through FromFile, which tells WAV from Ogg by the first
 * bytes. The length helpers give 0 for what they cannot read, and FromFile turns that into a
 * logged error and null.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>

#include "engine/assets/AssetFiles.h"
#include "engine/core/Folders.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

struct ClipCache {
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

/// A little-endian 32-bit number; 0 when it does not lie inside the bytes.
uint32_t NumberAt(std::string_view bytes, size_t offset) {
    // The subtraction cannot wrap, as offset + 4 could for a huge offset.
    if (offset > bytes.size() || bytes.size() - offset < 4) return 0;
    uint32_t number = 0;
    // Goes from the last byte down: the bytes 44 AC 00 00 (hexadecimal) give 44100. The cast keeps
    // a negative `char` from spreading its sign bits.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return number;
}

float Ratio(uint32_t amount, uint32_t perSecond) { return perSecond ? static_cast<float>(amount) / perSecond : 0; }

float WavSeconds(std::string_view bytes) {
    constexpr size_t kFirstChunk = 12, kChunkHeader = 8, kSizeField = 4, kByteRateField = 16;
    uint32_t byteRate = 0;
    for (size_t at = kFirstChunk; at + kChunkHeader <= bytes.size();) {
        const uint32_t size = NumberAt(bytes, at + kSizeField);
        if (bytes.substr(at).starts_with("fmt ")) byteRate = NumberAt(bytes, at + kByteRateField);
        // A size of 176400 at 88200 bytes per second gives 2 seconds. The format chunk must have
        // come first, or the rate is still 0.
        if (bytes.substr(at).starts_with("data")) return Ratio(size, byteRate);
        // Chunks are padded to an even length: one of size 5 takes 8 + 5 + 1 = 14 bytes.
        at += kChunkHeader + size + size % 2;
    }
    return 0;
}

/// The first packet holds the sample rate, and the last page the number of samples.
float OggSeconds(std::string_view bytes) {
    constexpr size_t kRateField = 12, kSampleCountField = 6;
    const size_t firstPacket = bytes.find("\1vorbis");
    if (firstPacket == bytes.npos) return 0;
    return Ratio(NumberAt(bytes, bytes.rfind("OggS") + kSampleCountField), NumberAt(bytes, firstPacket + kRateField));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto& clips = Global<ClipCache>().clips;
    if (const auto cached = clips.find(path); cached != clips.end()) return cached->second;
    // The entry is made before the search, so a failure is cached as null and neither tried nor
    // logged again.
    auto& clip = clips[std::string(path)];
    if (!AssetFiles::IsSafePath(path)) return nullptr;
    for (const char* extension : {".wav", ".ogg"}) {
        const std::string stored = std::filesystem::path(path).replace_extension(extension).string();
        // The .ogg file is tried only when the .wav file gave no clip.
        if (!clip) clip = FromFile(AssetFiles::Locate(stored).value_or(Folders::BuiltAssets() + "/" + stored));
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file) {
    const auto bytes = ReadWholeFile(file);
    if (!bytes) return nullptr;
    const float seconds = bytes->starts_with("RIFF")   ? WavSeconds(*bytes)
                          : bytes->starts_with("OggS") ? OggSeconds(*bytes)
                                                       : 0;
    if (seconds > 0) return std::make_shared<AudioClip>(file, seconds);
    LogError("{}: not a WAV or Ogg Vorbis sound", file);
    return nullptr;
}

}  // namespace keld
