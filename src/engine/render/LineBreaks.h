#pragma once

// Where a line of text may end. Between words it may always; inside a word only when the word alone is wider than the
// line; and never where the rules of the script forbid it, nor inside a name that the language keeps whole.

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"

namespace keld {

enum class BreakChance : uint8_t {
    /// The two characters stay on one line.
    Never,
    /// Only when the word that holds them does not fit a line of its own.
    InsideAWord,
    BetweenWords,
};

/// The chance of a break before each character of the text (the first has none). Japanese breaks between its words:
/// a run of katakana, or of Chinese characters with the kana that follow them, and the particle after a katakana or
/// Latin word. Chinese breaks between any two characters. A number keeps its counter, a name kept whole keeps its
/// letters (its spaces still break) and is a word of its own, and no line starts with closing punctuation, a small kana
/// or the long-vowel mark.
std::vector<BreakChance> BreakChances(const std::vector<TextLayout::Glyph>& glyphs, bool isJapanese);

/// The names that no line breaks inside, in the language being spoken, such as the game's terms. Texts laid out
/// before keep their lines until they are laid out again.
void SetNamesKeptWhole(const std::vector<std::string>& names);

}  // namespace keld
