#pragma once

#include <string>

#include "engine/render/PageFile.h"

namespace keld {

/// Draws the scene as it stands, without a display, at `scale` pixels for each screen unit. The offscreen window
/// is opened on first use. Throws std::runtime_error when nothing can draw.
Bitmap CaptureFrame(float scale = 1);

/// Writes CaptureFrame as a PNG; a failure is logged and gives false.
bool Screenshot(const std::string& path, float scale = 1);

}  // namespace keld
