/*
 * Packs bitmaps into run-length coded words and unpacks them through PageReader. Its constructor
 * checks the header, then Read pulls in blocks through OpenBlock, which takes each block's count
 * out of mLeftInPage. A block may stretch over several Read calls, as mLeftInBlock and mRunPixel
 * carry its rest to the next one.
 */
#include "engine/render/PageFile.h"

#include <algorithm>

#include "engine/render/PageReader.h"

namespace keld {
namespace {

// A file is 32-bit words: the magic number, width and height, then blocks. A block is a count and that many
// pixels or, when the count has the run bit, one pixel to repeat.
constexpr uint32_t kMagic = 0x3147504B;
constexpr size_t kHeaderWords = 3;
constexpr uint32_t kRunBit = 0x80000000u;

// Three equal pixels make a run, as a run costs two words: a pair would save nothing and would
// split the literal block around it.
bool StartsRun(const std::vector<uint32_t>& pixels, size_t at) {
    return at + 2 < pixels.size() && pixels[at] == pixels[at + 1] && pixels[at] == pixels[at + 2];
}

uint32_t Mean(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Two channels at a time, with room between them for the carries.
    constexpr uint32_t kLanes = 0x00FF00FF, kRounding = 0x00020002;
    // A lane's sum is at most 4 * 255 + 2 = 1022, well within its 16 bits. Adding 2 before the
    // shift rounds to nearest: 1, 2, 2, 2 give (7 + 2) >> 2 = 2.
    const auto mean = [&](int shift) {
        const uint32_t sum =
            (a >> shift & kLanes) + (b >> shift & kLanes) + (c >> shift & kLanes) + (d >> shift & kLanes);
        return ((sum + kRounding) >> 2 & kLanes) << shift;
    };
    return mean(0) | mean(8);
}

}  // namespace

std::string ReducedPageFile(const std::string& file, int level) {
    constexpr std::string_view kExtension = ".page";
    const std::string stem = file.ends_with(kExtension) ? file.substr(0, file.size() - kExtension.size()) : file;
    return stem + "." + std::to_string(level) + std::string(kExtension);
}

std::string PackBitmap(const Bitmap& bitmap) {
    const std::vector<uint32_t>& pixels = bitmap.pixels;
    std::vector<uint32_t> words{kMagic, static_cast<uint32_t>(bitmap.width), static_cast<uint32_t>(bitmap.height)};
    // Each pass moves `end` on by at least one pixel, since both inner loops accept the pixel at
    // `start`. The pixels A A A A B C become a run of 4 with A, then a literal block of 2 with B
    // and C.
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
    PageReader reader(path);
    if (!reader.IsOpen()) return std::nullopt;
    Bitmap bitmap(reader.Width(), reader.Height());
    if (!reader.Read(bitmap.pixels)) return std::nullopt;
    return bitmap;
}

PageReader::PageReader(const std::string& path) : mFile(path, std::ios::binary) {
    uint32_t header[kHeaderWords] = {};
    // The side limit is checked before anyone sizes a buffer by the header, so a damaged file
    // cannot ask for a huge bitmap.
    mIsOpen = ReadWords(header) && header[0] == kMagic && header[1] <= kLargestPage && header[2] <= kLargestPage;
    if (!mIsOpen) return;
    mWidth = static_cast<int>(header[1]);
    mHeight = static_cast<int>(header[2]);
    mLeftInPage = size_t{header[1]} * header[2];
}

bool PageReader::ReadWords(std::span<uint32_t> words) {
    const auto bytes = static_cast<std::streamsize>(words.size_bytes());
    // Reading from the buffer directly leaves the stream's error flags alone, so a short count is
    // the sign of failure.
    return mFile.rdbuf()->sgetn(reinterpret_cast<char*>(words.data()), bytes) == bytes;
}

bool PageReader::OpenBlock() {
    uint32_t head = 0;
    // A count beyond what the page still lacks is refused, which also keeps the subtraction below
    // from wrapping around.
    if (!ReadWords({&head, 1}) || (head & ~kRunBit) > mLeftInPage) return false;
    mLeftInBlock = head & ~kRunBit;
    mLeftInPage -= mLeftInBlock;
    mRunPixel.reset();
    return !(head & kRunBit) || ReadWords({&mRunPixel.emplace(), 1});
}

bool PageReader::Read(std::span<uint32_t> pixels) {
    while (!pixels.empty()) {
        if (mLeftInBlock == 0 && !OpenBlock()) return false;
        const std::span<uint32_t> part = pixels.first(std::min(mLeftInBlock, pixels.size()));
        if (mRunPixel) {
            std::ranges::fill(part, *mRunPixel);
        } else if (!ReadWords(part)) {
            return false;
        }
        mLeftInBlock -= part.size();
        pixels = pixels.subspan(part.size());
    }
    return true;
}

Bitmap Halved(const Bitmap& bitmap) {
    // Integer division drops an odd last column or row: a width of 5 gives 2, and column 4 is not
    // read.
    Bitmap half(bitmap.width / 2, bitmap.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            half.At(x, y) = Mean(bitmap.At(2 * x, 2 * y), bitmap.At(2 * x + 1, 2 * y), bitmap.At(2 * x, 2 * y + 1),
                                 bitmap.At(2 * x + 1, 2 * y + 1));
        }
    }
    return half;
}

}  // namespace keld
