#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Fonts.h"

namespace keld {

// A character's outline is pressed with a round pen along the edge of its ink, row by row, so that a large one can be
// spread over several frames; its shadow is the ink smeared downwards.

/// A pixel's coverage in the image; none outside it.
inline int CoverageAt(const GlyphImage& image, int x, int y) {
    return x < 0 || y < 0 || x >= image.width || y >= image.height ? 0 : image.coverage[y * image.width + x];
}

/// The values of a round pen of `radius`, in rows of `2 * reach + 1`. Within the widest outline they fit in 16 bits,
/// also with a pixel's coverage added.
std::vector<int16_t> PenOf(float radius, int reach);

/// Rolls the pen along the edge of one row of the ink into `wide`, the ink widened by `reach` all round. A pixel's
/// coverage tells how far in it the true edge lies. Returns the pixels of pen pressed, the work of a large outline.
/// Rows may be widened in any order, as each only raises pixels.
int64_t WidenRow(const GlyphImage& image, const std::vector<int16_t>& pen, int reach, GlyphImage& wide, int y);

/// Lengthens the image by `rows` and lets every pixel fall that far, for a drop shadow.
void SmearDown(GlyphImage& image, int rows);

}  // namespace keld
