#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keld {

/// Pixels as 0xAARRGGBB with the alpha multiplied in, in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// A pixel's alpha at full: a pixel at or above it hides what lies below it.
inline constexpr uint32_t kOpaqueAlpha = 0xFF000000;

/// The side of the white square in the top left corner of every page, which lets plain shapes join any draw call.
inline constexpr int kWhiteSquare = 8;
/// How often a shared page may be halved before neighbouring pictures would bleed into each other.
inline constexpr int kMipLevels = 2;
inline constexpr int kLargestPage = 4096;
/// The list of pages and pictures that the art build writes beside the pages.
inline constexpr const char* kArtIndexName = "index.tsv";

/// The file of a page halved `level` times, which the art build writes beside a page that has mipmaps.
std::string ReducedPageFile(const std::string& file, int level);

/// Run-length packs a bitmap: flat art shrinks well, and unpacks many times faster than a PNG.
std::string PackBitmap(const Bitmap& bitmap);
/// Reads a file that holds a packed bitmap; nothing when it is missing or damaged.
std::optional<Bitmap> ReadBitmapFile(const std::string& path);

}  // namespace keld
