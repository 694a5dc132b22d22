#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace keld {

/// The ink of one character: coverage from 0 to 255 in rows from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// The top left pixel, from the pen's position on the baseline, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// The game's typeface and the fallbacks for other scripts, each opened when a character first needs it.
/// Measures are fractions of the font size. It only caches, so it outlives every scene.
class Fonts {
public:
    static Fonts& Instance();
    ~Fonts();

    float Advance(char32_t character) { return Lookup(character).advance; }
    /// What to add to the advance of `first` when `second` follows it.
    float Kerning(char32_t first, char32_t second);
    GlyphImage Render(char32_t character, int pixelSize);

private:
    class Face;
    struct Character {
        Face* face = nullptr;
        float advance = 0;
    };

    Fonts();
    const Character& Lookup(char32_t character);

    std::vector<std::unique_ptr<Face>> mFaces;
    std::unordered_map<char32_t, Character> mCharacters;
    std::unordered_map<uint64_t, float> mKerning;
};

}  // namespace keld
