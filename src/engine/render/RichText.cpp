/*
 * Peels a UTF-8 text from the front, one tag or character at a time, and gives each character the
 * colour and link open at that point. A tag helper either consumes its whole tag or leaves the
 * text untouched, so the next branch can try the same place. TakeCharacter comes last and consumes
 * at least one byte, which ends the loop on any input.
 */
#include "engine/render/RichText.h"

#include <bit>
#include <charconv>

namespace keld {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr std::string_view kOpeningTag = "<color=#";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::string_view kOpeningLink = "<link=";
constexpr std::string_view kClosingLink = "</link>";

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: 0xE2 is 11100010, so 3 bytes. None means
    // ASCII, and a single one is a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in place and starts the next character, so a cut
        // sequence does not swallow the letter after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

std::optional<Color> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(kOpeningTag)) return std::nullopt;
    const char* digits = text.data() + kOpeningTag.size();
    const char* end = text.data() + text.size();
    uint32_t rgba = 0;
    const char* after = std::from_chars(digits, end, rgba, 16).ptr;
    // The digit count also rejects an empty number and one too long for 32 bits. Testing for the
    // end first keeps the read inside the text.
    if (after == end || *after != '>' || (after - digits != 6 && after - digits != 8)) return std::nullopt;
    // Without an alpha the colour is opaque: FF8000 becomes FF8000FF.
    if (after - digits == 6) rgba = rgba << 8 | 0xFF;
    text.remove_prefix(after + 1 - text.data());
    const auto channel = [rgba](int shift) { return (rgba >> shift & 0xFF) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::shared_ptr<const std::string> TakeOpeningLink(std::string_view& text) {
    const size_t end = text.starts_with(kOpeningLink) ? text.find('>') : text.npos;
    if (end == text.npos) return nullptr;
    const auto id = std::make_shared<std::string>(text.substr(kOpeningLink.size(), end - kOpeningLink.size()));
    // Quotes are optional: <link="a"> and <link=a> give the same id.
    std::erase(*id, '"');
    text.remove_prefix(end + 1);
    return id;
}

}  // namespace

std::vector<TextLayout::Glyph> ParseRichText(std::string_view text, bool obeyTags) {
    std::vector<TextLayout::Glyph> glyphs;
    std::vector<Color> colors;
    std::shared_ptr<const std::string> link;
    while (!text.empty()) {
        if (const std::optional<Color> color = obeyTags ? TakeOpeningTag(text) : std::nullopt) {
            // Colours nest, and a closing tag with nothing open falls through to plain text. Links
            // do not nest: a second opening replaces the first.
            colors.push_back(*color);
        } else if (!colors.empty() && text.starts_with(kClosingTag)) {
            text.remove_prefix(kClosingTag.size());
            colors.pop_back();
        } else if (auto opened = obeyTags ? TakeOpeningLink(text) : nullptr) {
            link = std::move(opened);
        } else if (link && text.starts_with(kClosingLink)) {
            text.remove_prefix(kClosingLink.size());
            link = nullptr;
        } else if (const char32_t character = TakeCharacter(text);
                   character >= ' ' || character == '\n' || character == '\t') {
            TextLayout::Glyph& glyph = glyphs.emplace_back();
            glyph.character = character == '\t' ? ' ' : character;
            glyph.link = link;
            if (!colors.empty()) glyph.color = colors.back();
        }
    }
    return glyphs;
}

}  // namespace keld
