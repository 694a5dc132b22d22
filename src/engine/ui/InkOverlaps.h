#pragma once

// Finds texts that run into each other: the letters of two labels on one canvas that cover the same part of the
// screen, as when the captions of two neighbouring buttons are wider than the room between them.

#include <string>
#include <vector>

#include "engine/ui/ShownRects.h"

namespace keld {

/// Each pair of readable labels whose letters overlap on the screen, one line each; empty when none do. `shown` is in
/// drawing order. Two labels lie on different layers when they are on different canvases, or where a picture drawn
/// between them hides the lower, as a dialog that opens over another does. What a clip hides does not count, nor
/// outlines.
std::string InkOverlaps(const std::vector<ShownRect>& shown);

}  // namespace keld
