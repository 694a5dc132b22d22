#include "engine/render/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

/// Text is measured once at this size and scaled, so that it breaks into the same lines in every window.
constexpr int kMeasuringSize = 500;
constexpr const char* kFamilies[] = {"League Spartan",   "Noto Sans",        "Noto Sans CJK SC",  "Noto Sans CJK TC",
                                     "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans Symbols2"};
enum FaceIndex : uint8_t { kSpartan, kNoto, kSimplified, kTraditional, kJapanese, kKorean, kSymbols };

/// The fonts that each typeface asks in turn. Chinese, Japanese and Korean put their own before Noto Sans, so that
/// punctuation that both have takes the forms of the script.
std::vector<uint8_t> FacesOf(Typeface typeface) {
    switch (typeface) {
        case Typeface::SimplifiedChinese: return {kSpartan, kSimplified, kNoto, kSymbols};
        case Typeface::TraditionalChinese: return {kSpartan, kTraditional, kNoto, kSymbols};
        case Typeface::Japanese: return {kSpartan, kJapanese, kNoto, kSymbols};
        case Typeface::Korean: return {kSpartan, kKorean, kNoto, kSymbols};
        default: return {kSpartan, kNoto, kSimplified, kSymbols};
    }
}

struct CurrentTypeface {
    Typeface typeface = Typeface::Latin;
};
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

void Fonts::SetCurrent(Typeface typeface) {
    Global<CurrentTypeface>().typeface = typeface == Typeface::Current ? Typeface::Latin : typeface;
}

Typeface Fonts::Current() { return Global<CurrentTypeface>().typeface; }

const Fonts::Character& Fonts::Lookup(char32_t character, Typeface typeface) {
    if (typeface == Typeface::Current) typeface = Current();
    const auto [entry, isNew] = mCharacters.try_emplace(uint64_t{static_cast<uint8_t>(typeface)} << 32 | character);
    if (isNew) {
        const std::vector<uint8_t> faces = FacesOf(typeface);
        const auto owner = std::ranges::find_if(faces, [&](uint8_t face) { return mFaces[face]->Has(character); });
        // A character that no font has shows as the main font's box.
        const uint8_t face = owner != faces.end() ? *owner : uint8_t{kSpartan};
        if (mFaces[face]->Open()) entry->second = {face, owner != faces.end(), mFaces[face]->Advance(character)};
    }
    return entry->second;
}

float Fonts::Kerning(char32_t first, char32_t second, Typeface typeface) {
    if (first > kLastKerned || second > kLastKerned) return 0;
    const uint8_t face = FaceOf(first, typeface);
    if (face != FaceOf(second, typeface) || !mFaces[face]->Open()) return 0;
    const auto [entry, isNew] = mKerning.try_emplace(uint64_t{face} << 56 | uint64_t{first} << 28 | second);
    if (isNew) entry->second = mFaces[face]->Kerning(first, second);
    return entry->second;
}

GlyphImage Fonts::Render(uint8_t face, char32_t character, int pixelSize) {
    return face < mFaces.size() && mFaces[face]->Open() ? mFaces[face]->Render(character, pixelSize) : GlyphImage{};
}

}  // namespace keld
