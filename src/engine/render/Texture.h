#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PageFile.h"

namespace keld {

/// A page of pixels that draw calls refer to. The graphics device makes its own copy when it first meets one.
struct Texture {
    int width = 0;
    int height = 0;
    /// Whether smaller copies are kept for drawing at reduced size.
    bool hasMipmaps = false;
    /// The page of the art build to load; when empty, the pixels are in `bitmap`, or in `coverage`.
    std::string file;
    Bitmap bitmap;
    /// When `bitmap` is empty, white pixels of these alphas, in rows from the top: text needs no more than a byte.
    std::vector<uint8_t> coverage;
    /// The rows of the pixels that changed since the device last copied them.
    int dirtyTop = 0;
    int dirtyBottom = 0;
};

}  // namespace keld
