#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Data.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

/// Deeper input is refused, since the tree is walked and freed by recursion.
constexpr size_t kDeepestNesting = 100;
constexpr std::string_view kNumberCharacters = "0123456789+-.eE";

/// Thrown at the first number that no double can hold, which the parser refuses outright.
struct NumberOverflow {};

bool IsOverflowing(std::string_view number) {
    double value = 0;
    return std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range;
}

/// The text with each number that no double can hold written as a text, so that only the value that holds it is
/// refused, by whatever reads it, and not the whole text.
std::string QuoteOverflowingNumbers(std::string_view text) {
    std::string quoted;
    for (size_t at = 0; at < text.size();) {
        size_t end = at + 1;
        if (text[at] == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
        } else if (text[at] == '-' || std::isdigit(static_cast<unsigned char>(text[at]))) {
            end = std::min(text.find_first_not_of(kNumberCharacters, at), text.size());
        }
        const std::string_view piece = text.substr(at, end - at);
        const bool isQuoted = piece.front() != '"' && IsOverflowing(piece);
        quoted.append(isQuoted ? "\"" : "").append(piece).append(isQuoted ? "\"" : "");
        at = end;
    }
    return quoted;
}

/// A float for a number that the parser read as a double; beyond a float's range, the infinity of its sign.
float ToFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::abs(value) > kLargest) return std::copysign(std::numeric_limits<float>::infinity(), value);
    return static_cast<float>(value);
}

/// Walks a text and counts the lines it has passed.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    int* line;

    reference operator*() const { return *at; }
    LineCountingIterator& operator++() {
        if (*at++ == '\n') ++*line;
        return *this;
    }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }
};

/// Builds a `Data` tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    /// `isRetry` for the text whose overflowing numbers were quoted.
    explicit TreeBuilder(bool isRetry = false) : mIsRetry(isRetry) {}

    Data Read(std::string_view text, std::string_view file) {
        mPlace = {SourcePlace::Intern(file), 1};
        nlohmann::json::sax_parse(LineCountingIterator{text.data(), &mPlace.line},
                                  LineCountingIterator{text.data() + text.size(), &mPlace.line}, this);
        return std::move(mRoot);
    }

    bool null() override { return Put(Data()); }
    bool boolean(bool value) override { return Put(Data::OfBool(value)); }
    bool number_integer(number_integer_t value) override { return Put(Data::OfInt(value)); }
    /// Beyond the range of the integers, a number is a float, which no integer field takes.
    bool number_unsigned(number_unsigned_t value) override {
        constexpr auto kLargest = static_cast<number_unsigned_t>(std::numeric_limits<int64_t>::max());
        return Put(value > kLargest ? Data::OfFloat(static_cast<float>(value))
                                    : Data::OfInt(static_cast<int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t& text) override {
        return Put(Data::OfFloat(TryParseFloat(text).value_or(ToFloat(value))));
    }
    bool string(string_t& value) override { return Put(Data::OfText(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Data::Map()); }
    bool start_array(size_t) override { return Open(Data::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        mKey = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string& token, const nlohmann::detail::exception&) override {
        if (IsOverflowing(token) && !mIsRetry) throw NumberOverflow();
        throw DataError(mPlace, "this is not valid JSON");
    }

private:
    bool Put(Data value) {
        value.place = mPlace;
        value.key = std::exchange(mKey, {});
        mLast = mOpen.empty() ? &(mRoot = std::move(value)) : &mOpen.back()->Push(std::move(value));
        return true;
    }
    bool Open(Data container) {
        if (mOpen.size() == kDeepestNesting) throw DataError(mPlace, "the JSON is nested too deeply");
        Put(std::move(container));
        mOpen.push_back(mLast);
        return true;
    }
    bool Close() {
        mOpen.pop_back();
        return true;
    }

    Data mRoot;
    Data* mLast = nullptr;
    std::vector<Data*> mOpen;
    std::string mKey;
    SourcePlace mPlace;
    bool mIsRetry;
};

}  // namespace

Data ParseJson(std::string_view text, std::string_view file) {
    try {
        return TreeBuilder().Read(text, file);
    } catch (const NumberOverflow&) {
        return TreeBuilder(true).Read(QuoteOverflowingNumbers(text), file);
    }
}

}  // namespace keld
