#include "engine/render/LineBreaks.h"

#include <string_view>
#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/render/RichText.h"

namespace keld {
namespace {

using Glyph = TextLayout::Glyph;

/// Punctuation that clings to what comes before it, and small kana, the long-vowel mark and the iteration marks that
/// belong to the kana before them: none of them starts a line.
constexpr std::u32string_view kNeverFirst =
    U"，。、！？：；）」』】》〉〕］｝〗〙〟’”…‥・．ー〜々〻ゝゞヽヾ％"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"ｧｨｩｪｫｬｭｮｯｰ"
    U",.!?:;)%";
/// Punctuation that clings to what comes after it: none of it ends a line.
constexpr std::u32string_view kNeverLast = U"（「『【《〈〔［｛〖〘〝‘“([";
/// Punctuation after which a Japanese phrase ends.
constexpr std::u32string_view kEndsAPhrase = U"，。、！？：；）」』】》〉〕］｝〗〙〟’”…‥・．";

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }
bool IsBetween(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsChineseOrJapanese(char32_t c) {
    return IsBetween(c, 0x2E80, 0x9FFF) || IsBetween(c, 0xF900, 0xFAFF) || IsBetween(c, 0xFF00, 0xFFEF);
}
bool IsChineseCharacter(char32_t c) {
    return IsBetween(c, 0x3400, 0x4DBF) || IsBetween(c, 0x4E00, 0x9FFF) || IsBetween(c, 0xF900, 0xFAFF) || c == U'々' ||
           c == U'〆';
}
bool IsHiragana(char32_t c) { return IsBetween(c, 0x3041, 0x309F); }
bool IsKatakana(char32_t c) {
    return IsBetween(c, 0x30A0, 0x30FF) || IsBetween(c, 0x31F0, 0x31FF) || IsBetween(c, 0xFF66, 0xFF9F);
}
bool IsDigit(char32_t c) { return IsBetween(c, '0', '9') || IsBetween(c, 0xFF10, 0xFF19); }

/// Whether a Japanese word ends between the two: after the kana of a phrase, at a change between Chinese characters
/// and katakana, before the particle after a katakana or Latin word, at a change of script, or at punctuation. The
/// kana after Chinese characters may end their word, so they stay with it.
bool EndsAJapaneseWord(char32_t before, char32_t after) {
    if (IsIn(kEndsAPhrase, before) || IsIn(kNeverLast, after)) return true;
    if (IsHiragana(before)) return !IsHiragana(after);
    if (IsChineseCharacter(before)) return IsKatakana(after) || !IsChineseOrJapanese(after);
    if (IsKatakana(before)) return !IsKatakana(after);
    return true;
}

BreakChance ChanceBetween(char32_t before, char32_t after, bool isJapanese) {
    // A percent sign that a language sets apart from its figure stays on the figure's line.
    if (before == ' ') return after == '%' ? BreakChance::Never : BreakChance::BetweenWords;
    // A compound breaks after its hyphen, but a sign before a figure stays with it.
    if (before == '-' && after >= 'A') return BreakChance::BetweenWords;
    if (!IsChineseOrJapanese(before) && !IsChineseOrJapanese(after)) return BreakChance::Never;
    if (IsIn(kNeverFirst, after) || IsIn(kNeverLast, before)) return BreakChance::Never;
    // A number and its counter, as in 1個 or 3天.
    if (IsDigit(before)) return BreakChance::Never;
    if (!isJapanese || EndsAJapaneseWord(before, after)) return BreakChance::BetweenWords;
    return BreakChance::InsideAWord;
}

/// The names that no line breaks inside, by their first character. Names that no line would break inside anyway
/// are left out.
struct NamesKeptWhole {
    std::unordered_map<char32_t, std::vector<std::u32string>> byFirst;
};

/// Whether the rules of the loosest script would let a line break inside the name at another place than a space.
bool CouldBreak(const std::u32string& name) {
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i - 1] != ' ' && ChanceBetween(name[i - 1], name[i], true) != BreakChance::Never) return true;
    }
    return false;
}

bool StandsAt(const std::vector<Glyph>& glyphs, size_t at, const std::u32string& name) {
    if (glyphs.size() - at < name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (glyphs[at + i].character != name[i]) return false;
    }
    return true;
}

void KeepNamesWhole(const std::vector<Glyph>& glyphs, std::vector<BreakChance>& chances) {
    const auto& byFirst = Global<NamesKeptWhole>().byFirst;
    if (byFirst.empty()) return;
    for (size_t at = 0; at < glyphs.size(); ++at) {
        const auto names = byFirst.find(glyphs[at].character);
        if (names == byFirst.end()) continue;
        for (const std::u32string& name : names->second) {
            if (!StandsAt(glyphs, at, name)) continue;
            for (size_t i = at + 1; i < at + name.size(); ++i) {
                if (glyphs[i - 1].character != ' ') chances[i] = BreakChance::Never;
            }
            // A name is a word of its own, also where it runs into another without a space.
            for (const size_t edge : {at, at + name.size()}) {
                if (edge < chances.size() && chances[edge] == BreakChance::InsideAWord) {
                    chances[edge] = BreakChance::BetweenWords;
                }
            }
        }
    }
}

}  // namespace

std::vector<BreakChance> BreakChances(const std::vector<Glyph>& glyphs, bool isJapanese) {
    std::vector<BreakChance> chances(glyphs.size(), BreakChance::Never);
    for (size_t i = 1; i < glyphs.size(); ++i) {
        chances[i] = ChanceBetween(glyphs[i - 1].character, glyphs[i].character, isJapanese);
    }
    KeepNamesWhole(glyphs, chances);
    return chances;
}

void SetNamesKeptWhole(const std::vector<std::string>& names) {
    auto& byFirst = Global<NamesKeptWhole>().byFirst;
    byFirst.clear();
    for (const std::string& name : names) {
        std::u32string characters;
        for (const Glyph& glyph : ParseRichText(name, false)) characters += glyph.character;
        if (CouldBreak(characters)) byFirst[characters.front()].push_back(std::move(characters));
    }
}

}  // namespace keld
