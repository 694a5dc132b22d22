#pragma once

#include <vector>

#include "engine/ui/UiRect.h"

namespace keld {

/// An active rectangle, with what the nodes above it do to it.
struct ShownRect {
    UiRect* rect = nullptr;
    Affine worldToScreen{};
    /// On the screen.
    Rect clip{};
    float alpha = 1;
    bool passThrough = false;
    int depth = 0;

    Rect ScreenRect() const { return worldToScreen.Apply(rect->WorldRect()); }
    /// Whether any of it can be seen: not faded out, not flattened, not wholly clipped away.
    bool IsSeen() const;
};

enum class CanvasChoice { Screen, All };

/// In drawing order, except that world canvases come first, in tree order.
std::vector<ShownRect> ShownRects(CanvasChoice choice);

}  // namespace keld
