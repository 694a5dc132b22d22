#pragma once

#include <cstdint>
#include <string>

#include "engine/render/PageFile.h"

namespace keld {

/// A page of pixels that draw calls refer to. The graphics device makes its own copy when it first meets one.
struct Texture {
    int width = 0;
    int height = 0;
    /// Whether smaller copies are kept for drawing at reduced size.
    bool hasMipmaps = false;
    /// The page of the art build to load; when empty, the pixels are in `bitmap`.
    std::string file;
    Bitmap bitmap;
    /// The rows of `bitmap` that changed since the device last copied it.
    int dirtyTop = 0;
    int dirtyBottom = 0;
};

}  // namespace keld
