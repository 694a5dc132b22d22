#include "app/util/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/util/Checksums.h"
#include "engine/core/Math.h"

namespace keld {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kRandomAlphabet = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";
// UTF-8 sorts like the code points it encodes.
constexpr std::string_view kFirstIdeograph = "\u4e00";
constexpr std::string_view kLastIdeograph = "\u9fa5";

/// Reads all of a text that has passed `IsNumeric`.
template <class Number>
std::errc ReadNumber(std::string_view text, Number& number) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, number);
    if (error == std::errc::invalid_argument || end != last) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a number of the expected kind");
    }
    return error;
}

template <class Parser>
auto ParsePieces(std::string_view text, char split, Parser parse) {
    std::vector<decltype(parse(text))> pieces;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(split, start), text.size());
        pieces.push_back(parse(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

bool Utils::IsNumeric(std::string_view value) {
    const auto skipDigits = [&] { value.remove_prefix(std::min(value.find_first_not_of(kDigits), value.size())); };
    if (value.starts_with('+') || value.starts_with('-')) {
        value.remove_prefix(1);
    }
    skipDigits();
    if (value.starts_with('.')) {
        value.remove_prefix(1);
    }
    skipDigits();
    return value.empty();
}

float Utils::FloatParseByString(std::string_view str) {
    float number = 0;
    if (str.empty() || !IsNumeric(str) || ReadNumber(str, number) == std::errc()) {
        return number;
    }
    const bool tooLarge = str.find_first_of("123456789") < str.find('.');
    return (str.starts_with('-') ? -1.0f : 1.0f) * (tooLarge ? std::numeric_limits<float>::max() : 0.0f);
}

int Utils::IntParseByString(std::string_view str) { return TruncToInt(FloatParseByString(str)); }

int64_t Utils::LongParseByString(std::string_view str) {
    int64_t number = 0;
    if (!str.empty() && IsNumeric(str) && ReadNumber(str, number) != std::errc()) {
        throw std::out_of_range("\"" + std::string(str) + "\" does not fit into 64 bits");
    }
    return number;
}

bool Utils::BooleanParseByString(std::string_view str) { return ToLower(str) == "true"; }

std::vector<std::string> Utils::ParseStrings(std::string_view szString, char split) {
    return ParsePieces(szString, split, [](std::string_view piece) { return std::string(piece); });
}

std::vector<int> Utils::ParseIntStrings(std::string_view szString, char split) {
    return ParsePieces(szString, split, IntParseByString);
}

std::vector<int64_t> Utils::ParseLongStrings(std::string_view szString, char split) {
    return ParsePieces(szString, split, LongParseByString);
}

std::vector<float> Utils::ParseFloatStrings(std::string_view szString, char split) {
    return ParsePieces(szString, split, FloatParseByString);
}

std::vector<bool> Utils::ParseBooleanStrings(std::string_view szString, char split) {
    return ParsePieces(szString, split, BooleanParseByString);
}

bool Utils::HasChinese(std::string_view str) {
    for (; !str.empty(); str.remove_prefix(1)) {
        const std::string_view character = str.substr(0, kFirstIdeograph.size());
        if (character >= kFirstIdeograph && character <= kLastIdeograph) {
            return true;
        }
    }
    return false;
}

std::string Utils::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lower;
}

std::string Utils::RandomString(int len) {
    std::string text;
    for (int i = 0; i < len; ++i) {
        text += kRandomAlphabet[RandomHelper::RandomRange(0, static_cast<int>(kRandomAlphabet.size()))];
    }
    return text;
}

std::string Utils::MD5(std::string_view input) {
    std::string ascii;
    for (unsigned char byte : input) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
        }
    }
    return input.empty() ? "" : ByteHelper::ToHex(MD5Helper::Digest(ascii), "X2");
}

}  // namespace keld
