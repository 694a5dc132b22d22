// How a character's ink is widened into its outline and dropped into its shadow.
#include "engine/render/GlyphOutline.h"

#include <algorithm>
#include <cmath>

namespace keld {
namespace {

constexpr int16_t kFullCoverage = 255;

bool IsInterior(const GlyphImage& image, int x, int y) {
    return std::min({CoverageAt(image, x, y), CoverageAt(image, x - 1, y), CoverageAt(image, x + 1, y),
                     CoverageAt(image, x, y - 1), CoverageAt(image, x, y + 1)}) == kFullCoverage;
}

/// Raises each pixel of a row to the pen's value there with the ink's coverage added, up to full. The hot loop of a
/// large outline: the release build's cost model vectorises no loop of unknown length, so it is asked to here.
[[gnu::optimize("vect-cost-model=dynamic")]] void PressRow(uint8_t* __restrict pixels, const int16_t* __restrict pen,
                                                           int length, int16_t coverage) {
    for (int i = 0; i < length; ++i) {
        const auto pressed =
            static_cast<uint8_t>(std::clamp<int16_t>(static_cast<int16_t>(pen[i] + coverage), 0, kFullCoverage));
        pixels[i] = std::max(pixels[i], pressed);
    }
}

}  // namespace

std::vector<int16_t> PenOf(float radius, int reach) {
    std::vector<int16_t> pen;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            pen.push_back(static_cast<int16_t>(kFullCoverage * (radius - std::hypot(x, y))));
    }
    return pen;
}

int64_t WidenRow(const GlyphImage& image, const std::vector<int16_t>& pen, int reach, GlyphImage& wide, int y) {
    const int side = 2 * reach + 1;
    int64_t presses = 0;
    for (int x = 0; x < image.width; ++x) {
        const int coverage = CoverageAt(image, x, y);
        if (coverage == 0) continue;
        uint8_t* corner = &wide.coverage[y * wide.width + x];
        if (IsInterior(image, x, y)) {
            corner[reach * wide.width + reach] = kFullCoverage;
            continue;
        }
        for (int row = 0; row < side; ++row) {
            PressRow(&corner[row * wide.width], &pen[row * side], side, static_cast<int16_t>(coverage));
        }
        presses += side * side;
    }
    return presses;
}

void SmearDown(GlyphImage& image, int rows) {
    image.height += rows;
    image.coverage.resize(image.width * image.height);
    for (int pass = 0; pass < rows; ++pass) {
        for (int i = image.width * image.height - 1; i >= image.width; --i) {
            image.coverage[i] = std::max(image.coverage[i], image.coverage[i - image.width]);
        }
    }
}

}  // namespace keld
