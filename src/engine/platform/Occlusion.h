#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace keld {

/// The rows of the screen, in screen units from the bottom, that a batch may still show.
struct Band {
    float bottom = 0;
    float top = Screen::kHeight;

    bool IsEmpty() const { return bottom >= top; }
    bool IsWhole() const { return bottom <= 0 && top >= Screen::kHeight; }
    bool operator==(const Band&) const = default;
};

/// An upright rectangle of the screen, in screen units.
struct ScreenBox {
    float left, bottom, right, top;
};

/// Calls `visit` with each upright rectangle of a batch, drawn in colours of full alpha, and the first index of its
/// triangles. Each shape is a fan of triangles around its first corner, as the draw list appends it.
void ForEachOpaqueRectangle(const DrawList::Batch& batch, const std::function<void(const ScreenBox&, size_t)>& visit);

/// For each batch, the band of the screen that is not covered from its top or bottom edge by the opaque rectangles of
/// the batches drawn after it: what lies outside it is painted over whatever it shows. `covers[i]` tells whether
/// batch i is drawn and shows only opaque pixels.
std::vector<Band> UncoveredBands(std::span<const DrawList::Batch> batches, const std::vector<bool>& covers);

}  // namespace keld
