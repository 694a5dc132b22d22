/*
 * Cuts, trims, parses and escapes text without changing its input. The splitting functions shorten
 * a local view as they go and copy only the pieces they return. Excerpt walks the text a character
 * at a time and relies on Utf8SequenceLength to tell a well-formed character from a stray byte,
 * which it then escapes.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>

namespace keld {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr size_t kExcerptBytes = 300;
constexpr unsigned char kFirstPrintable = ' ', kDelete = 0x7F;
/// The controls U+0080 to U+009F are 0xC2 followed by 0x80 to 0x9F.
constexpr unsigned char kC1Lead = 0xC2, kC1SecondEnd = 0xA0;
constexpr unsigned char kLastAscii = 0x7F;

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kNibbleBits = 4, kNibbleMask = 0xF;

std::string Hex(unsigned char c) { return {kHexDigits[c >> kNibbleBits], kHexDigits[c & kNibbleMask]}; }

/// The length of the well-formed UTF-8 character that `text` starts with; 0 when its first byte starts none.
size_t CharacterLength(std::string_view text) {
    // The text must not be empty, because its first byte is read unchecked.
    return static_cast<unsigned char>(text[0]) <= kLastAscii ? 1 : Utf8SequenceLength(text);
}

// An error covers empty text and a number out of range, and the end check covers leftovers: "12x"
// stops at the x and gives nothing. from_chars skips no leading space and takes no plus sign.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

std::string Excerpt(std::string_view text) {
    std::string shown;
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = CharacterLength(text.substr(at));
        // A byte that starts no character is shown alone.
        const size_t step = std::max<size_t>(length, 1);
        // The limit counts bytes of the input, not of the longer escaped output. A character of
        // three bytes at offset 299 would end at 302, so it is left out whole.
        if (at + step > kExcerptBytes) break;
        const auto c = static_cast<unsigned char>(text[at]);
        if (length == 0 || c < kFirstPrintable || c == kDelete) {
            shown += "\\x" + Hex(c);
        } else if (c == kC1Lead && static_cast<unsigned char>(text[at + 1]) < kC1SecondEnd) {
            shown += "\\u00" + Hex(static_cast<unsigned char>(text[at + 1]));
        } else {
            shown += text.substr(at, length);
        }
        at += step;
    }
    return shown + (at < text.size() ? "…" : "") + " (" + std::to_string(text.size()) + " bytes)";
}

std::string_view TrimSpace(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The text after the last separator is added below the loop, so "a,,b" gives "a", "" and "b",
    // and an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // Trimming first means that the text starts with a word, so each round takes at least one byte
    // and the loop ends.
    while (!(text = TrimSpace(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(kSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found everywhere and would never use up the text, so it replaces nothing.
    // Replacements are not searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }

size_t Utf8SequenceLength(std::string_view text) {
    // Past the end this gives 0, which is no continuation byte, so a sequence that is cut short
    // fails the checks below.
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    const int lead = byte(0);
    const size_t length = lead < 0xC2 || lead > 0xF4 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Four leads narrow the range of the second byte. 0xE0 and 0xF0 would otherwise allow overlong
    // forms, 0xED surrogates, and 0xF4 code points above U+10FFFF.
    const int least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const int most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < least || byte(1) > most) return 0;
    for (size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace keld
