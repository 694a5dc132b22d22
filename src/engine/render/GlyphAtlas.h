#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"

namespace keld {

/// Texture pages of the characters drawn lately, at the sizes they have in the window. It only caches. A frame may be
/// held to a budget of new characters: beyond it, a character that the atlas has at another size is drawn from that
/// size, scaled, and made at its own in a later frame, so that a text that grows into view does not make every size
/// that it passes in the frame that first shows it. Characters that texts will show can be kept at hand: made ahead,
/// at one size, so that the frame that first shows one has a size to draw it from.
class GlyphAtlas {
public:
    /// The pixels of new characters that a frame of the running game makes, with what each costs beside its pixels and
    /// the work of pressing its outline: about half a millisecond of work.
    static constexpr int kPixelsPerFrame = 20'000;

    /// The side of a page of characters.
    static constexpr int kPageSide = 1024;
    /// The characters kept at hand lie on pages of their own, this high, as few as they take; at most
    /// `kPixelsAtHand` of them, as much as half a page of the others.
    static constexpr int kAtHandPageHeight = 128;
    static constexpr int kPixelsAtHand = kPageSide * kPageSide / 2;

    /// A character in a font (`Fonts::FaceOf`).
    struct Character {
        uint8_t face = 0;
        char32_t character = 0;
    };

    struct Entry {
        /// Null for a character without ink.
        Texture* page = nullptr;
        Rect uv{};
        /// From the pen's position, in pixels, y up.
        Rect rect{};
    };

    static GlyphAtlas& Instance();

    /// The size to draw characters at when they are shown `pixels` high. Sizes come in steps, so that text that
    /// grows or shrinks does not fill the atlas.
    static int SizeFor(float pixels);

    /// A character of a font (`Fonts::FaceOf`), widened all round by `outline` pixels and downwards by `drop` more.
    /// Over the frame's budget, the same character at the nearest size that the atlas has, if any, scaled to this one.
    Entry Find(uint8_t face, char32_t character, int pixelSize, float outline, float drop);

    /// Starts afresh when the pages have piled up, renews the frame's budget and spends it first on the characters
    /// kept at hand that are still to be made, at the size they have in a window of `pixelsPerUnit`. Only between
    /// frames, because draw lists point at the pages.
    void Trim(float pixelsPerUnit = 1);

    /// Keeps the characters of these texts at hand in place of those kept before: each in the game's usual outlined
    /// look and plain, at the largest size up to `size` screen units at which all of them fit `kPixelsAtHand`. They
    /// are made over the next frames from their budgets (at the next frame without one) and stand in for sizes not
    /// yet made; a text is still drawn at its own size once that is made. Tags of rich text are left out; the
    /// digits are always kept, for the numbers that fill texts in.
    void KeepAtHand(const std::vector<std::string_view>& texts, Typeface typeface, float size);
    /// The characters kept at hand, and how many of them are made at the size they are kept at.
    const std::vector<Character>& AtHand() const { return mAtHand; }
    size_t MadeAtHand() const { return mMadeAtHand; }
    /// The size in pixels that the characters kept at hand are made at; 0 until a frame has worked it out.
    int AtHandPixelSize() const { return mAtHandPixelSize; }
    /// The pixels of new characters that a frame makes while another size can stand in; 0 (the start) for no limit,
    /// as a picture taken of a frame must show every character at its own size.
    void SetFrameBudget(int pixels) { mFrameBudget = pixels; }
    int FrameBudget() const { return mFrameBudget; }
    /// Leaves the new characters of the frame being built, and those kept at hand, to later frames wherever another
    /// size can stand in: for a frame that has done much else, such as making a dialog.
    void SpendFrame() { mIsFrameSpent = true; }
    bool IsFrameSpent() const { return mIsFrameSpent; }

private:
    /// Pages filled row by row.
    struct Shelf {
        int pageHeight = 0;
        size_t mostPages = 0;
        std::deque<Texture> pages;
        size_t inUse = 0;
        int penX = 0;
        int rowTop = 0;
        int rowHeight = 0;
    };
    /// A character being made: its ink, and the outline pressed so far, row by row of the ink.
    struct Making {
        GlyphImage ink;
        GlyphImage wide;
        std::vector<int16_t> pen;
        int reach = 0;
        int drop = 0;
        /// The next row of the ink to press the pen along.
        int row = 0;
        int64_t presses = 0;
    };

    static uint64_t KeyOf(uint8_t face, char32_t character, int pixelSize, float outline, float drop);
    /// Renders, widens and places a character.
    Entry Make(uint8_t face, char32_t character, int pixelSize, float outline, float drop);
    /// Renders a character and readies its outline.
    Making Begin(uint8_t face, char32_t character, int pixelSize, float outline, float drop);
    /// Presses the outline on, while the frame's budget lasts unless `withinBudget` is false; whether it is done.
    bool Continue(Making& making, bool withinBudget = true);
    /// Drops the shadow and places the character on a page of the shelf.
    Entry Finish(Making& making, Shelf& shelf);
    /// The character at the nearest other size that the atlas has, larger first, scaled to `pixelSize`.
    std::optional<Entry> AtAnotherSize(uint8_t face, char32_t character, int pixelSize, float outline,
                                       float drop) const;
    /// Null when the shelf has no room left.
    Entry Add(const GlyphImage& image, Shelf& shelf);
    void OpenPage(Shelf& shelf);
    void ForgetAtHand();
    /// Makes characters kept at hand while the frame's budget lasts.
    void MakeAtHand(float pixelsPerUnit);

    /// The characters drawn, made at their own sizes; it starts afresh once more than a few pages are in use.
    Shelf mShelf{kPageSide, SIZE_MAX};
    std::unordered_map<uint64_t, Entry> mEntries;
    /// The characters kept at hand, on pages of their own, so that the others lie on their pages as they would
    /// without them. They only stand in, and stay when the others start afresh.
    Shelf mAtHandShelf{kAtHandPageHeight, kPixelsAtHand / kPageSide / kAtHandPageHeight};
    std::unordered_map<uint64_t, Entry> mAtHandEntries;
    /// The characters rendered in this frame, before they are widened.
    std::unordered_map<uint64_t, GlyphImage> mInks;
    /// Characters whose outlines are pressed over several frames, by key.
    std::unordered_map<uint64_t, Making> mMakings;
    int mFrameBudget = 0;
    bool mIsFrameSpent = false;
    /// The pixels of new characters made in this frame, with what each costs beside its pixels.
    int mSpent = 0;
    std::vector<Character> mAtHand;
    float mAtHandSize = 0;
    int mAtHandPixelSize = 0;
    /// The characters kept at hand that are made, in the order of the list.
    size_t mMadeAtHand = 0;
};

}  // namespace keld
