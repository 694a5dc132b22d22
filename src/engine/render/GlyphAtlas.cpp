#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"

namespace keld {
namespace {

constexpr int kPageSide = 1024;
constexpr uint8_t kFullCoverage = 255;
constexpr size_t kMostPages = 3;
constexpr int kSizes[] = {10, 12, 14, 16, 18, 20, 23, 26, 30, 35, 40, 48, 56, 68, 82, 100, 128, 160};
/// Outlines are kept in steps of a quarter pixel.
constexpr float kOutlineSteps = 4;
constexpr float kWidestOutline = 60;
/// What rendering a character costs beside its pixels, in pixels: a small one takes about as long as a large one.
constexpr int kCostOfACharacter = 1'500;
/// The pixels of pen that an outline presses in the time that a character takes for one of its pixels: a press is about
/// 9 instructions, a character's pixel, with its share of what the character costs beside its pixels, about 80.
constexpr int64_t kPressesPerPixel = 9;

int CoverageAt(const GlyphImage& image, int x, int y) {
    return x < 0 || y < 0 || x >= image.width || y >= image.height ? 0 : image.coverage[y * image.width + x];
}

bool IsInterior(const GlyphImage& image, int x, int y) {
    return std::min({CoverageAt(image, x, y), CoverageAt(image, x - 1, y), CoverageAt(image, x + 1, y),
                     CoverageAt(image, x, y - 1), CoverageAt(image, x, y + 1)}) == 255;
}

/// Raises each pixel of a row to the pen's value there with the ink's coverage added, up to full. The hot loop of a
/// large outline: the release build's cost model vectorises no loop of unknown length, so it is asked to here.
[[gnu::optimize("vect-cost-model=dynamic")]] void PressRow(uint8_t* __restrict pixels, const int16_t* __restrict pen,
                                                           int length, int16_t coverage) {
    for (int i = 0; i < length; ++i) {
        const auto pressed = static_cast<uint8_t>(std::clamp<int16_t>(static_cast<int16_t>(pen[i] + coverage), 0, 255));
        pixels[i] = std::max(pixels[i], pressed);
    }
}

/// Rolls a round pen along the edge of the ink. A pixel's coverage tells how far in it the true edge lies. `presses`
/// grows by the pixels of pen pressed, the work of a large outline.
GlyphImage Widened(const GlyphImage& image, float radius, int64_t& presses) {
    const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1;
    // Within the widest outline the pen's values, and with a pixel's coverage added, fit in 16 bits.
    std::vector<int16_t> pen;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            pen.push_back(static_cast<int16_t>(255 * (radius - std::hypot(x, y))));
        }
    }

    GlyphImage wide{image.width + 2 * reach, image.height + 2 * reach, image.left - reach, image.top + reach, {}};
    wide.coverage.resize(wide.width * wide.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int coverage = CoverageAt(image, x, y);
            if (coverage == 0) continue;
            uint8_t* corner = &wide.coverage[y * wide.width + x];
            if (IsInterior(image, x, y)) {
                corner[reach * wide.width + reach] = 255;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                PressRow(&corner[row * wide.width], &pen[row * side], side, static_cast<int16_t>(coverage));
            }
            presses += side * side;
        }
    }
    return wide;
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

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::SizeFor(float pixels) { return *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, pixels); }

uint64_t GlyphAtlas::KeyOf(uint8_t face, char32_t character, int pixelSize, float outline, float drop) {
    const uint64_t steps = RoundToInt(std::clamp(outline, 0.f, kWidestOutline) * kOutlineSteps);
    const uint64_t rows = RoundToInt(std::clamp(drop, 0.f, kWidestOutline));
    return uint64_t{face} << 56 | uint64_t{character} << 32 | uint64_t(pixelSize) << 16 | steps << 8 | rows;
}

GlyphAtlas::Entry GlyphAtlas::Find(uint8_t face, char32_t character, int pixelSize, float outline, float drop) {
    const uint64_t key = KeyOf(face, character, pixelSize, outline, drop);
    if (const auto found = mEntries.find(key); found != mEntries.end()) return found->second;
    if (mFrameBudget > 0 && mSpent >= mFrameBudget) {
        if (std::optional<Entry> stand = AtAnotherSize(face, character, pixelSize, outline, drop)) return *stand;
    }
    return mEntries[key] = Make(face, character, pixelSize, outline, drop);
}

GlyphAtlas::Entry GlyphAtlas::Make(uint8_t face, char32_t character, int pixelSize, float outline, float drop) {
    // A text's outline and its letters ask for the same ink one after the other.
    const uint64_t inkKey = KeyOf(face, character, pixelSize, 0, 0);
    auto ink = mInks.find(inkKey);
    if (ink == mInks.end()) ink = mInks.emplace(inkKey, Fonts::Instance().Render(face, character, pixelSize)).first;
    GlyphImage image = ink->second;
    if (image.width == 0) return {};
    const int steps = RoundToInt(std::clamp(outline, 0.f, kWidestOutline) * kOutlineSteps);
    int64_t presses = 0;
    if (steps > 0) image = Widened(image, steps / kOutlineSteps, presses);
    SmearDown(image, RoundToInt(std::clamp(drop, 0.f, kWidestOutline)));
    mSpent += kCostOfACharacter + image.width * image.height + static_cast<int>(presses / kPressesPerPixel);
    return Add(image);
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::AtAnotherSize(uint8_t face, char32_t character, int pixelSize,
                                                           float outline, float drop) const {
    const auto at = [&](int size) -> std::optional<Entry> {
        const float scale = static_cast<float>(size) / pixelSize;
        const auto found = mEntries.find(KeyOf(face, character, size, outline * scale, drop * scale));
        if (found == mEntries.end() || !found->second.page) return std::nullopt;
        Entry entry = found->second;
        entry.rect = {entry.rect.x / scale, entry.rect.y / scale, entry.rect.width / scale, entry.rect.height / scale};
        return entry;
    };
    const int* const next = std::upper_bound(std::begin(kSizes), std::end(kSizes), pixelSize);
    const int* const own = std::lower_bound(std::begin(kSizes), std::end(kSizes), pixelSize);
    for (const int *larger = next, *smaller = own; larger != std::end(kSizes) || smaller != std::begin(kSizes);) {
        if (larger != std::end(kSizes)) {
            if (std::optional<Entry> entry = at(*larger++)) return entry;
        }
        if (smaller != std::begin(kSizes)) {
            if (std::optional<Entry> entry = at(*--smaller)) return entry;
        }
    }
    return std::nullopt;
}

void GlyphAtlas::Trim() {
    mSpent = 0;
    mInks.clear();
    if (mPagesInUse <= kMostPages) return;
    mEntries.clear();
    mPagesInUse = 0;
}

void GlyphAtlas::OpenPage() {
    if (mPagesInUse == mPages.size()) mPages.emplace_back();
    Texture& page = mPages[mPagesInUse++];
    page.width = page.height = page.dirtyBottom = kPageSide;
    page.dirtyTop = 0;
    page.coverage.assign(size_t{kPageSide} * kPageSide, 0);
    for (int y = 0; y < kWhiteSquare; ++y) std::fill_n(&page.coverage[y * kPageSide], kWhiteSquare, kFullCoverage);
    mPenX = mRowHeight = kWhiteSquare + 1;
    mRowTop = 0;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphImage& image) {
    // A clear pixel all round belongs to the quad, so that filtering can fade the edge out.
    const int width = image.width + 2, height = image.height + 2;
    if (width > kPageSide / 2 || height > kPageSide / 2) return {};
    if (mPenX + width > kPageSide) {
        mRowTop += mRowHeight;
        mPenX = mRowHeight = 0;
    }
    if (mPagesInUse == 0 || mRowTop + height > kPageSide) OpenPage();

    Texture& page = mPages[mPagesInUse - 1];
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            page.coverage[(mRowTop + 1 + y) * kPageSide + mPenX + 1 + x] =
                static_cast<uint8_t>(CoverageAt(image, x, y));
        }
    }
    page.dirtyTop = page.dirtyBottom > page.dirtyTop ? std::min(page.dirtyTop, mRowTop) : mRowTop;
    page.dirtyBottom = std::max(page.dirtyBottom, mRowTop + height);

    constexpr float kTexel = 1.f / kPageSide;
    const Entry entry{&page,
                      {mPenX * kTexel, mRowTop * kTexel, width * kTexel, height * kTexel},
                      {image.left - 1.f, image.top + 1.f - height, float(width), float(height)}};
    mPenX += width;
    mRowHeight = std::max(mRowHeight, height);
    return entry;
}

}  // namespace keld
