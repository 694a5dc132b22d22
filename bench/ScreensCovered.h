#pragma once

#include "engine/render/DrawList.h"

namespace keld {

/// How many screens of pixels a frame's triangles cover together on the screen: what the rasteriser shades for it.
double ScreensCovered(const DrawList& list);

}  // namespace keld
