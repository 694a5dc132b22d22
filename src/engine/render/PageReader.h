#pragma once

#include <fstream>
#include <span>
#include <string>

#include "engine/render/PageFile.h"

namespace keld {

/// Unpacks a file that holds a packed bitmap from the top down, so that a large one need not be in memory whole.
class PageReader {
public:
    explicit PageReader(const std::string& path);

    /// False when the file is missing or holds no bitmap.
    bool IsOpen() const { return mIsOpen; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// Fills `pixels` with the next ones; false when the file is damaged.
    bool Read(std::span<uint32_t> pixels);

private:
    bool ReadWords(std::span<uint32_t> words);
    bool OpenBlock();

    std::ifstream mFile;
    bool mIsOpen = false;
    int mWidth = 0;
    int mHeight = 0;
    /// The pixels that no block has supplied yet, and those that the current block still holds.
    size_t mLeftInPage = 0;
    size_t mLeftInBlock = 0;
    /// What the current block repeats, if it is a run.
    std::optional<uint32_t> mRunPixel;
};

/// Half as wide and half as high; each pixel is the mean of four.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace keld
