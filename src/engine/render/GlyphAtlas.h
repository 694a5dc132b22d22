#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"

namespace keld {

/// Texture pages of the characters drawn lately, at the sizes they have in the window. It only caches. A frame may be
/// held to a budget of new characters: beyond it, a character that the atlas has at another size is drawn from that
/// size, scaled, and made at its own in a later frame, so that a text that grows into view does not make every size
/// that it passes in the frame that first shows it.
class GlyphAtlas {
public:
    /// The pixels of new characters that a frame of the running game makes, with what each costs beside its pixels and
    /// the work of pressing its outline: about half a millisecond of work.
    static constexpr int kPixelsPerFrame = 20'000;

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

    /// Starts afresh when the pages have piled up, and renews the frame's budget. Only between frames, because draw
    /// lists point at the pages.
    void Trim();
    /// The pixels of new characters that a frame makes while another size can stand in; 0 (the start) for no limit,
    /// as a picture taken of a frame must show every character at its own size.
    void SetFrameBudget(int pixels) { mFrameBudget = pixels; }
    int FrameBudget() const { return mFrameBudget; }

private:
    static uint64_t KeyOf(uint8_t face, char32_t character, int pixelSize, float outline, float drop);
    /// Renders, widens and places a character.
    Entry Make(uint8_t face, char32_t character, int pixelSize, float outline, float drop);
    /// The character at the nearest other size that the atlas has, larger first, scaled to `pixelSize`.
    std::optional<Entry> AtAnotherSize(uint8_t face, char32_t character, int pixelSize, float outline,
                                       float drop) const;
    Entry Add(const GlyphImage& image);
    void OpenPage();

    std::deque<Texture> mPages;
    size_t mPagesInUse = 0;
    int mPenX = 0;
    int mRowTop = 0;
    int mRowHeight = 0;
    std::unordered_map<uint64_t, Entry> mEntries;
    /// The characters rendered in this frame, before they are widened.
    std::unordered_map<uint64_t, GlyphImage> mInks;
    int mFrameBudget = 0;
    /// The pixels of new characters made in this frame, with what each costs beside its pixels.
    int mSpent = 0;
};

}  // namespace keld
