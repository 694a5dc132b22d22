#include "engine/render/PageFile.h"

#include <algorithm>
#include <fstream>

namespace keld {
namespace {

// A file is 32-bit words: the magic number, width and height, then blocks. A block is a count and that many
// pixels or, when the count has the run bit, one pixel to repeat.
constexpr uint32_t kMagic = 0x3147504B;
constexpr size_t kHeaderWords = 3;
constexpr uint32_t kRunBit = 0x80000000u;

bool StartsRun(const std::vector<uint32_t>& pixels, size_t at) {
    return at + 2 < pixels.size() && pixels[at] == pixels[at + 1] && pixels[at] == pixels[at + 2];
}

std::vector<uint32_t> ReadWords(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    std::vector<uint32_t> words(static_cast<size_t>(file.tellg()) / sizeof(uint32_t));
    file.seekg(0).read(reinterpret_cast<char*>(words.data()), words.size() * sizeof(uint32_t));
    return words;
}

}  // namespace

std::string PackBitmap(const Bitmap& bitmap) {
    const std::vector<uint32_t>& pixels = bitmap.pixels;
    std::vector<uint32_t> words{kMagic, static_cast<uint32_t>(bitmap.width), static_cast<uint32_t>(bitmap.height)};
    for (size_t start = 0, end = 0; start < pixels.size(); start = end) {
        if (StartsRun(pixels, start)) {
            while (end < pixels.size() && pixels[end] == pixels[start]) ++end;
            words.push_back(kRunBit | static_cast<uint32_t>(end - start));
            words.push_back(pixels[start]);
        } else {
            while (end < pixels.size() && !StartsRun(pixels, end)) ++end;
            words.push_back(static_cast<uint32_t>(end - start));
            words.insert(words.end(), pixels.begin() + start, pixels.begin() + end);
        }
    }
    return {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(uint32_t)};
}

std::optional<Bitmap> ReadBitmapFile(const std::string& path) {
    const std::vector<uint32_t> words = ReadWords(path);
    if (words.size() < kHeaderWords || words[0] != kMagic) return std::nullopt;
    if (words[1] > kLargestPage || words[2] > kLargestPage) return std::nullopt;

    Bitmap bitmap(static_cast<int>(words[1]), static_cast<int>(words[2]));
    size_t filled = 0;
    for (size_t at = kHeaderWords; at < words.size();) {
        const bool isRun = words[at] & kRunBit;
        const size_t count = words[at++] & ~kRunBit;
        const size_t stored = isRun ? 1 : count;
        if (stored > words.size() - at || count > bitmap.pixels.size() - filled) return std::nullopt;
        if (isRun) {
            std::fill_n(bitmap.pixels.data() + filled, count, words[at]);
        } else {
            std::copy_n(words.data() + at, count, bitmap.pixels.data() + filled);
        }
        at += stored;
        filled += count;
    }
    if (filled != bitmap.pixels.size()) return std::nullopt;
    return bitmap;
}

}  // namespace keld
