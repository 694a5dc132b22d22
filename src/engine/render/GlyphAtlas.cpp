/*
 * Renders characters, widens them into outlines, smears them down for a drop and packs them into
 * pages of coverage. Find returns a kept entry or makes one through Begin, Continue and Finish,
 * which ends in Add. While a frame budget is set, work is counted in `mSpent`, and an entry of
 * another size can stand in until the right one is done. Trim sets that count anew, starts the
 * pages over when too many are in use, and goes on making the characters kept at hand, which have
 * a shelf of their own.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/render/Fonts.h"
#include "engine/render/GlyphOutline.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace keld {
namespace {

constexpr uint8_t kFullCoverage = 255;
constexpr size_t kMostPages = 3;
constexpr int kSizes[] = {10, 12, 14, 16, 18, 20, 23, 26, 30, 35, 40, 48, 56, 68, 82, 100, 128, 160};
/// Outlines are kept in steps of a quarter pixel.
constexpr float kOutlineSteps = 4;
// In quarter pixels this is 240, which still fits the 8 bits that KeyOf has for it.
constexpr float kWidestOutline = 60;
/// What rendering a character costs beside its pixels, in pixels: a small one takes about as long as a large one.
constexpr int kCostOfACharacter = 1'500;
/// The pixels of pen that an outline presses in the time that a character takes for one of its pixels: a press is about
/// 9 instructions, a character's pixel, with its share of what the character costs beside its pixels, about 80.
constexpr int64_t kPressesPerPixel = 9;

/// The looks that characters are kept at hand in, as fractions of the size: the outline with its drop, and none.
constexpr std::pair<float, float> kLooksAtHand[] = {{TextPaint::kUsualOutline, TextPaint::kUsualShadow}, {0, 0}};
constexpr std::string_view kDigits = "0123456789";
/// What rows of characters of different heights leave of a page for them.
constexpr double kRowsFilled = 0.75;

/// The pixels that `count` characters take in the looks kept at hand at `pixelSize`, each counted as a full square
/// with its clear edge, as a Chinese character is.
int64_t PixelsAtHand(size_t count, int pixelSize) {
    int64_t pixels = 0;
    for (const auto& [outline, drop] : kLooksAtHand) {
        // The 2 is the clear pixel that Add leaves on either side: without an outline, a size of
        // 20 makes a side of 22, so 484 pixels.
        const auto side = static_cast<int64_t>(std::ceil(pixelSize * (1 + 2 * outline))) + 2;
        pixels += side * (side + static_cast<int64_t>(std::ceil(pixelSize * drop)));
    }
    return pixels * static_cast<int64_t>(count);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

// The search leaves out the last size, so anything larger falls back on it: 21 gives 23, and 200
// gives 160.
int GlyphAtlas::SizeFor(float pixels) { return *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, pixels); }

// Packs face, character, size, outline and drop into 8, 24, 16, 8 and 8 bits, from the top down.
// Outlines that round to the same quarter pixel share an entry: 2.2 and 2.3 both become 9 steps.
uint64_t GlyphAtlas::KeyOf(uint8_t face, char32_t character, int pixelSize, float outline, float drop) {
    const uint64_t steps = RoundToInt(std::clamp(outline, 0.f, kWidestOutline) * kOutlineSteps);
    const uint64_t rows = RoundToInt(std::clamp(drop, 0.f, kWidestOutline));
    return uint64_t{face} << 56 | uint64_t{character} << 32 | uint64_t(pixelSize) << 16 | steps << 8 | rows;
}

GlyphAtlas::Entry GlyphAtlas::Find(uint8_t face, char32_t character, int pixelSize, float outline, float drop) {
    const uint64_t key = KeyOf(face, character, pixelSize, outline, drop);
    if (const auto found = mEntries.find(key); found != mEntries.end()) return found->second;
    if (mFrameBudget > 0) {
        // With nothing to stand in, the character is made at once below, whatever the budget,
        // rather than left out of the text.
        if (std::optional<Entry> stand = AtAnotherSize(face, character, pixelSize, outline, drop)) {
            if (mSpent >= mFrameBudget) return *stand;
            // A large outline is pressed over as many frames as its work takes, another size standing in.
            auto making = mMakings.find(key);
            if (making == mMakings.end())
                making = mMakings.emplace(key, Begin(face, character, pixelSize, outline, drop)).first;
            if (!Continue(making->second)) return *stand;
            const Entry made = mEntries[key] = Finish(making->second, mShelf);
            mMakings.erase(making);
            return made;
        }
    }
    // An entry without ink is kept too, so that a blank is not rendered again at every call.
    return mEntries[key] = Make(face, character, pixelSize, outline, drop);
}

GlyphAtlas::Entry GlyphAtlas::Make(uint8_t face, char32_t character, int pixelSize, float outline, float drop) {
    // Work begun under the budget is dropped, since this starts afresh and runs to the end.
    mMakings.erase(KeyOf(face, character, pixelSize, outline, drop));
    Making making = Begin(face, character, pixelSize, outline, drop);
    Continue(making, false);
    return Finish(making, mShelf);
}

GlyphAtlas::Making GlyphAtlas::Begin(uint8_t face, char32_t character, int pixelSize, float outline, float drop) {
    // A text's outline and its letters ask for the same ink one after the other.
    const uint64_t inkKey = KeyOf(face, character, pixelSize, 0, 0);
    auto ink = mInks.find(inkKey);
    if (ink == mInks.end()) ink = mInks.emplace(inkKey, Fonts::Instance().Render(face, character, pixelSize)).first;
    Making making{ink->second};
    mSpent += kCostOfACharacter;
    making.drop = RoundToInt(std::clamp(drop, 0.f, kWidestOutline));
    const int steps = RoundToInt(std::clamp(outline, 0.f, kWidestOutline) * kOutlineSteps);
    if (steps == 0 || making.ink.width == 0) {
        // There is nothing to widen, so the row is set to the end and Continue reports it done at
        // once.
        making.row = making.ink.height;
        return making;
    }
    const float radius = steps / kOutlineSteps;
    making.reach = static_cast<int>(std::ceil(radius));
    making.pen = PenOf(radius, making.reach);
    const GlyphImage& image = making.ink;
    // Leaves room for the pen on every side: a radius of 2.25 reaches 3 pixels, so ink of 10 by 12
    // needs 16 by 18. `top` grows because it counts upwards from the baseline.
    making.wide = {image.width + 2 * making.reach,
                   image.height + 2 * making.reach,
                   image.left - making.reach,
                   image.top + making.reach,
                   {}};
    making.wide.coverage.resize(making.wide.width * making.wide.height);
    return making;
}

// Widens from the row where it last stopped and returns whether all rows are done. The budget is
// looked at before each row, so one row may overrun it.
bool GlyphAtlas::Continue(Making& making, bool withinBudget) {
    for (; making.row < making.ink.height && !(withinBudget && mSpent >= mFrameBudget); ++making.row) {
        const int64_t before = making.presses / kPressesPerPixel;
        making.presses += WidenRow(making.ink, making.pen, making.reach, making.wide, making.row);
        // Charging the difference of running totals keeps the remainders: two rows of 5 presses
        // cost 0 and then 1, where rounding each alone would cost nothing.
        mSpent += static_cast<int>(making.presses / kPressesPerPixel - before);
    }
    return making.row >= making.ink.height;
}

GlyphAtlas::Entry GlyphAtlas::Finish(Making& making, Shelf& shelf) {
    if (making.ink.width == 0) return {};
    GlyphImage image = making.reach > 0 ? std::move(making.wide) : std::move(making.ink);
    SmearDown(image, making.drop);
    mSpent += image.width * image.height;
    return Add(image, shelf);
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::AtAnotherSize(uint8_t face, char32_t character, int pixelSize,
                                                           float outline, float drop) const {
    const auto at = [&](int size) -> std::optional<Entry> {
        const float scale = static_cast<float>(size) / pixelSize;
        // Outline and drop scale with the size, so that the look stays the same: for size 40 with
        // an outline of 4, size 20 is sought with an outline of 2, and its quad is then doubled.
        const uint64_t key = KeyOf(face, character, size, outline * scale, drop * scale);
        const auto inked = [key](const std::unordered_map<uint64_t, Entry>& entries) -> const Entry* {
            const auto found = entries.find(key);
            return found != entries.end() && found->second.page ? &found->second : nullptr;
        };
        const Entry* held = inked(mEntries);
        if (!held) held = inked(mAtHandEntries);
        if (!held) return std::nullopt;
        Entry entry = *held;
        entry.rect = {entry.rect.x / scale, entry.rect.y / scale, entry.rect.width / scale, entry.rect.height / scale};
        return entry;
    };
    // Kept at hand at this very size, it stands in as it is.
    if (std::optional<Entry> entry = at(pixelSize)) return entry;
    const int* const next = std::upper_bound(std::begin(kSizes), std::end(kSizes), pixelSize);
    const int* const own = std::lower_bound(std::begin(kSizes), std::end(kSizes), pixelSize);
    // Works outwards from the wanted size, the larger first: for 40 it tries 48, 35, 56, 30 and so
    // on.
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

void GlyphAtlas::Trim(float pixelsPerUnit) {
    mSpent = std::exchange(mIsFrameSpent, false) ? mFrameBudget : 0;
    mInks.clear();
    // Quads that still show an old entry would find other characters on a page started over, so
    // this belongs between frames.
    if (mShelf.inUse > kMostPages) {
        mEntries.clear();
        mMakings.clear();
        mShelf.inUse = 0;
    }
    MakeAtHand(pixelsPerUnit);
}

void GlyphAtlas::KeepAtHand(const std::vector<std::string_view>& texts, Typeface typeface, float size) {
    Fonts& fonts = Fonts::Instance();
    std::vector<Character> characters;
    std::unordered_set<char32_t> seen;
    const auto keep = [&](std::string_view text, bool obeyTags) {
        for (const TextLayout::Glyph& glyph : ParseRichText(text, obeyTags)) {
            if (glyph.character == ' ' || glyph.character == '\n' || !seen.insert(glyph.character).second) continue;
            characters.push_back({fonts.FaceOf(glyph.character, typeface), glyph.character});
        }
    };
    // The digits go first, so they are made first when the budget spreads the work over several
    // calls.
    keep(kDigits, false);
    for (const std::string_view text : texts) keep(text, true);
    mAtHand = std::move(characters);
    mAtHandSize = size;
    ForgetAtHand();
}

void GlyphAtlas::ForgetAtHand() {
    mAtHandEntries.clear();
    // The pages stay allocated; Add sees none in use and has OpenPage clear and reuse them.
    mAtHandShelf.inUse = 0;
    mMadeAtHand = 0;
}

void GlyphAtlas::MakeAtHand(float pixelsPerUnit) {
    if (mAtHand.empty()) return;
    int pixelSize = SizeFor(mAtHandSize * pixelsPerUnit);
    // Steps down through the sizes until the whole set fits its share of the room or the smallest
    // is reached.
    for (const int* step = std::find(std::begin(kSizes), std::end(kSizes), pixelSize);
         step != std::begin(kSizes) && PixelsAtHand(mAtHand.size(), pixelSize) > kPixelsAtHand * kRowsFilled;) {
        pixelSize = *--step;
    }
    if (std::exchange(mAtHandPixelSize, pixelSize) != pixelSize) ForgetAtHand();
    // `mMadeAtHand` carries the progress from call to call. The budget is checked between
    // characters, so the looks of one character are made together.
    for (; mMadeAtHand < mAtHand.size() && (mFrameBudget == 0 || mSpent < mFrameBudget); ++mMadeAtHand) {
        const auto [face, character] = mAtHand[mMadeAtHand];
        for (const auto& [outline, drop] : kLooksAtHand) {
            Making making = Begin(face, character, pixelSize, outline * pixelSize, drop * pixelSize);
            Continue(making, false);
            mAtHandEntries[KeyOf(face, character, pixelSize, outline * pixelSize, drop * pixelSize)] =
                Finish(making, mAtHandShelf);
        }
    }
}

void GlyphAtlas::OpenPage(Shelf& shelf) {
    if (shelf.inUse == shelf.pages.size()) shelf.pages.emplace_back();
    Texture& page = shelf.pages[shelf.inUse++];
    page.width = kPageSide;
    page.height = page.dirtyBottom = shelf.pageHeight;
    page.dirtyTop = 0;
    // A page used before still holds old ink, which would show around the new characters.
    page.coverage.assign(size_t{kPageSide} * shelf.pageHeight, 0);
    for (int y = 0; y < kWhiteSquare; ++y) std::fill_n(&page.coverage[y * kPageSide], kWhiteSquare, kFullCoverage);
    // The first row starts one clear pixel right of the white square, and its height keeps the
    // next row below the square.
    shelf.penX = shelf.rowHeight = kWhiteSquare + 1;
    shelf.rowTop = 0;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphImage& image, Shelf& shelf) {
    // A clear pixel all round belongs to the quad, so that filtering can fade the edge out.
    const int width = image.width + 2, height = image.height + 2;
    if (width > kPageSide / 2 || height > std::min(kPageSide / 2, shelf.pageHeight)) return {};
    if (shelf.penX + width > kPageSide) {
        shelf.rowTop += shelf.rowHeight;
        shelf.penX = shelf.rowHeight = 0;
    }
    if (shelf.inUse == 0 || shelf.rowTop + height > shelf.pageHeight) {
        // The shelf is full, so the caller gets an entry without a page, as it does for an image
        // that is too large.
        if (shelf.inUse == shelf.mostPages) return {};
        OpenPage(shelf);
    }

    Texture& page = shelf.pages[shelf.inUse - 1];
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            page.coverage[(shelf.rowTop + 1 + y) * kPageSide + shelf.penX + 1 + x] =
                static_cast<uint8_t>(CoverageAt(image, x, y));
        }
    }
    // An empty range starts at this row; otherwise it grows to take the row in: 10 to 30, with 12
    // pixels added at 50, becomes 10 to 62.
    page.dirtyTop = page.dirtyBottom > page.dirtyTop ? std::min(page.dirtyTop, shelf.rowTop) : shelf.rowTop;
    page.dirtyBottom = std::max(page.dirtyBottom, shelf.rowTop + height);

    const float across = 1.f / kPageSide, down = 1.f / shelf.pageHeight;
    // The entry holds the page's address, so pages must stay where they are while the shelf grows.
    // The quad's lower edge counts from the baseline: ink 12 high with its top at 10 ends at -2,
    // and the clear pixel takes it to -3.
    const Entry entry{&page,
                      {shelf.penX * across, shelf.rowTop * down, width * across, height * down},
                      {image.left - 1.f, image.top + 1.f - height, float(width), float(height)}};
    shelf.penX += width;
    shelf.rowHeight = std::max(shelf.rowHeight, height);
    return entry;
}

}  // namespace keld
