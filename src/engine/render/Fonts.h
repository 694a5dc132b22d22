#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"

namespace keld {

/// Which forms Chinese characters take, and so which fonts a text asks after the game's own. The same character is
/// drawn differently in simplified and traditional Chinese, Japanese and Korean. `Current` is what the language
/// that the game speaks wants.
enum class Typeface : uint8_t { Current, Latin, SimplifiedChinese, TraditionalChinese, Japanese, Korean };
DESCRIBE_ENUM(Typeface, Current, Latin, SimplifiedChinese, TraditionalChinese, Japanese, Korean)

/// The ink of one character: coverage from 0 to 255 in rows from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// The top left pixel, from the pen's position on the baseline, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// The game's typeface and the fallbacks for other scripts, each opened when a character first needs it. A
/// character is drawn by the first font of its typeface's list that has it: League Spartan, then Noto.
/// Measures are fractions of the font size. It only caches, so it outlives every scene.
class Fonts {
public:
    static Fonts& Instance();
    ~Fonts();

    /// What `Current` stands for; texts laid out before the change keep their fonts until laid out again.
    static void SetCurrent(Typeface typeface);
    static Typeface Current();

    /// The font that draws a character, as a small number that stays the same for the program's run.
    uint8_t FaceOf(char32_t character, Typeface typeface) { return Lookup(character, typeface).face; }
    float Advance(char32_t character, Typeface typeface) { return Lookup(character, typeface).advance; }
    /// What to add to the advance of `first` when `second` follows it.
    float Kerning(char32_t first, char32_t second, Typeface typeface);
    /// Whether some font of the typeface has the character, so that it is not drawn as a box.
    bool Has(char32_t character, Typeface typeface) { return Lookup(character, typeface).isProvided; }
    GlyphImage Render(uint8_t face, char32_t character, int pixelSize);

private:
    class Face;
    struct Character {
        uint8_t face = 0;
        bool isProvided = false;
        float advance = 0;
    };

    Fonts();
    const Character& Lookup(char32_t character, Typeface typeface);

    std::vector<std::unique_ptr<Face>> mFaces;
    std::unordered_map<uint64_t, Character> mCharacters;
    std::unordered_map<uint64_t, float> mKerning;
};

}  // namespace keld
