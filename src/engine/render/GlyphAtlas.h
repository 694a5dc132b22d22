#pragma once

#include <deque>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace keld {

struct GlyphImage;

/// Texture pages of the characters drawn lately, at the sizes they have in the window. It only caches.
class GlyphAtlas {
public:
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
    const Entry& Find(uint8_t face, char32_t character, int pixelSize, float outline, float drop);

    /// Starts afresh when the pages have piled up. Only between frames, because draw lists point at the pages.
    void Trim();

private:
    Entry Add(const GlyphImage& image);
    void OpenPage();

    std::deque<Texture> mPages;
    size_t mPagesInUse = 0;
    int mPenX = 0;
    int mRowTop = 0;
    int mRowHeight = 0;
    std::unordered_map<uint64_t, Entry> mEntries;
};

}  // namespace keld
