#include "engine/render/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>

#include "engine/core/Logging.h"

namespace keld {
namespace {

/// Text is measured once at this size and scaled, so that it breaks into the same lines in every window.
constexpr int kMeasuringSize = 500;
constexpr const char* kFamilies[] = {"League Spartan", "Noto Sans", "Noto Sans CJK SC", "Noto Sans Symbols2"};
/// Pairs are kerned only among the Latin letters and signs.
constexpr char32_t kLastKerned = 0x24F;

struct FontFile {
    std::string path;
    int index = 0;
};

/// The bold cut of a family or, when that is not installed, the nearest font that is.
FontFile FindFont(const char* family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr);
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FontFile file;
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file.path = reinterpret_cast<char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return file;
}

/// The inked part of a rendered character, whose pen stood at (`penX`, `baseline`) on the surface.
GlyphImage InkOf(const SDL_Surface& surface, int penX, int baseline) {
    const auto alpha = [&](int x, int y) {
        return static_cast<uint8_t>(static_cast<const uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24);
    };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    GlyphImage image{right - left, bottom - top, left - penX, baseline - top, {}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) image.coverage.push_back(alpha(x, y));
    }
    return image;
}

}  // namespace

class Fonts::Face {
public:
    explicit Face(const char* family) : mFamily(family) {}
    ~Face() {
        TTF_CloseFont(mMeasuring);
        TTF_CloseFont(mDrawing);
    }

    bool Open() {
        if (!std::exchange(mWasTried, true)) {
            mFile = FindFont(mFamily);
            mMeasuring = OpenFont();
            if (!mMeasuring) LogWarn("The font \"{}\" cannot be opened: {}", mFamily, TTF_GetError());
        }
        return mMeasuring;
    }

    bool Has(char32_t character) { return Open() && TTF_GlyphIsProvided32(mMeasuring, character); }

    float Advance(char32_t character) const {
        int advance = 0;
        TTF_GlyphMetrics32(mMeasuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    /// Only the shaper reads a modern font's kerning, so it is found by measuring the pair with and without a partner.
    float Kerning(Uint16 first, Uint16 second) const {
        const int kerning = Width({first, second}) - Width({first}) - Width({second}) + Width({});
        return static_cast<float>(kerning) / kMeasuringSize;
    }

    GlyphImage Render(char32_t character, int pixelSize) {
        if (!mDrawing) mDrawing = OpenFont();
        if (!mDrawing) return {};
        if (std::exchange(mDrawingSize, pixelSize) != pixelSize) TTF_SetFontSize(mDrawing, pixelSize);
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(mDrawing, character, {255, 255, 255, 255});
        if (!surface) return {};
        // The surface grows to hold ink that lies left of the pen or above the ascent.
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(mDrawing, character, &minX, nullptr, nullptr, &maxY, nullptr);
        GlyphImage image = InkOf(*surface, std::max(0, -minX), std::max(TTF_FontAscent(mDrawing), maxY));
        SDL_FreeSurface(surface);
        return image;
    }

private:
    TTF_Font* OpenFont() const {
        TTF_Font* font = TTF_OpenFontIndex(mFile.path.c_str(), kMeasuringSize, mFile.index);
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    /// Between two bars, so that ink which overhangs its advance does not count.
    int Width(std::vector<Uint16> text) const {
        text.insert(text.begin(), '|');
        text.insert(text.end(), {'|', 0});
        int width = 0;
        TTF_SizeUNICODE(mMeasuring, text.data(), &width, nullptr);
        return width;
    }

    const char* mFamily;
    FontFile mFile;
    bool mWasTried = false;
    TTF_Font* mMeasuring = nullptr;
    TTF_Font* mDrawing = nullptr;
    int mDrawingSize = kMeasuringSize;
};

Fonts& Fonts::Instance() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() {
    if (TTF_Init() != 0) LogError("Text cannot be drawn: {}", TTF_GetError());
    for (const char* family : kFamilies) mFaces.push_back(std::make_unique<Face>(family));
}

Fonts::~Fonts() {
    mFaces.clear();
    TTF_Quit();
}

const Fonts::Character& Fonts::Lookup(char32_t character) {
    const auto [entry, isNew] = mCharacters.try_emplace(character);
    if (isNew) {
        const auto owner = std::ranges::find_if(mFaces, [&](const auto& face) { return face->Has(character); });
        // A character that no font has shows as the main font's box.
        Face* face = (owner != mFaces.end() ? *owner : mFaces.front()).get();
        if (face->Open()) entry->second = {face, face->Advance(character)};
    }
    return entry->second;
}

float Fonts::Kerning(char32_t first, char32_t second) {
    if (first > kLastKerned || second > kLastKerned) return 0;
    const auto [entry, isNew] = mKerning.try_emplace(uint64_t{first} << 32 | second);
    if (isNew) {
        const Face* face = Lookup(first).face;
        if (face && face == Lookup(second).face) entry->second = face->Kerning(first, second);
    }
    return entry->second;
}

GlyphImage Fonts::Render(char32_t character, int pixelSize) {
    Face* face = Lookup(character).face;
    return face ? face->Render(character, pixelSize) : GlyphImage{};
}

}  // namespace keld
