#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <unordered_set>

#include "engine/core/Data.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace keld {
namespace {

/// Deeper input is refused, since the tree is walked and freed by recursion.
constexpr size_t kDeepestNesting = 100;
constexpr std::string_view kNumberCharacters = "0123456789+-.eE";
constexpr std::string_view kTooDeep = "the JSON is nested too deeply";
constexpr std::string_view kNotUtf8 = "the text is not valid UTF-8";
constexpr std::string_view kKeyNotUtf8 = "the name of this member is not valid UTF-8";

bool IsOverflowing(std::string_view number) {
    double value = 0;
    return std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range;
}

/// The number that four hexadecimal digits spell, or -1.
int HexValue(std::string_view digits) {
    int value = 0;
    if (digits.size() != 4 || std::from_chars(digits.data(), digits.data() + 4, value, 16).ptr != digits.data() + 4) {
        return -1;
    }
    return value;
}

/// Whether the body of a JSON string, between its quotes, is well-formed UTF-8, escapes included.
bool IsUtf8(std::string_view body) {
    for (size_t at = 0; at < body.size();) {
        const auto byte = static_cast<unsigned char>(body[at]);
        if (byte >= 0x80) {
            const size_t length = Utf8SequenceLength(body.substr(at));
            if (!length) return false;
            at += length;
        } else if (byte == '\\' && at + 1 < body.size() && body[at + 1] == 'u') {
            const int unit = HexValue(body.substr(at + 2, 4));
            const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
            const int next = isHigh && body.substr(at + 6, 2) == "\\u" ? HexValue(body.substr(at + 8, 4)) : -1;
            if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
            if (isHigh && (next < 0xDC00 || next > 0xDFFF)) return false;
            at += isHigh ? 12 : 6;
        } else {
            at += byte == '\\' ? 2 : 1;
        }
    }
    return true;
}

/// The body of a JSON string with each byte that is not UTF-8 written as U+FFFD.
std::string WithReplacements(std::string_view body) {
    std::string replaced;
    for (size_t at = 0; at < body.size();) {
        const size_t length = static_cast<unsigned char>(body[at]) >= 0x80 ? Utf8SequenceLength(body.substr(at)) : 1;
        replaced += length ? body.substr(at, length) : "\\ufffd";
        at += std::max<size_t>(length, 1);
    }
    return replaced;
}

/// A string of the mended text, counted in the order of the text, keys and values alike, that stands for a value that
/// cannot be read; for a key, the value of that member. The count lies outside the text, so nothing in a file can
/// forge it.
struct Repair {
    size_t string = 0;
    std::string_view reason;
};

/// A text as the mending rewrote it, and the strings of it that stand for values that cannot be read, in order.
struct Mended {
    std::string text;
    std::vector<Repair> repairs;
};

/// Rewrites a text that the parser refuses for one value, so that only that value is an error, to be refused by
/// whatever reads it, as any value of a kind it cannot take: each number that no double can hold becomes a text, and
/// each text that is not UTF-8, and each value nested too deeply, becomes an empty text that is noted as a repair,
/// which the tree builder turns into an error. A member whose name is not UTF-8 keeps the name with U+FFFD and has its
/// value made an error. The lines stay where they were.
class Mending {
public:
    explicit Mending(std::string_view text) : mText(text) {}

    Mended Mend() {
        while (mAt < mText.size()) Step();
        return std::move(mOut);
    }

private:
    void Step() {
        const char first = mText[mAt];
        if (first == '"') return String();
        if (first == '{' || first == '[') return Open();
        if (first == '}' || first == ']') mDepth -= mDepth > 0;
        if (first == '-' || std::isdigit(static_cast<unsigned char>(first))) return Number();
        mOut.text += first;
        ++mAt;
    }

    /// The end of the string that starts at `at`, past its closing quote.
    size_t StringEnd(size_t at) const {
        size_t end = at + 1;
        while (end < mText.size() && mText[end] != '"') end += mText[end] == '\\' ? 2 : 1;
        return std::min(end + 1, mText.size());
    }

    void String() {
        const size_t end = StringEnd(mAt);
        const std::string_view piece = mText.substr(mAt, end - mAt);
        mAt = end;
        const std::string_view body = piece.substr(1, piece.size() - std::min<size_t>(piece.size(), 2));
        if (IsUtf8(body)) {
            PutString(piece);
        } else if (IsKey()) {
            mOut.repairs.push_back({mStrings, kKeyNotUtf8});
            PutString(fmt::format("\"{}\"", WithReplacements(body)));
        } else {
            Mark(kNotUtf8);
        }
    }

    /// Every string of the mended text passes here, so that the count matches the parser's.
    void PutString(std::string_view quoted) {
        mOut.text += quoted;
        ++mStrings;
    }

    /// Whether the string just passed names a member.
    bool IsKey() const {
        const size_t next = mText.find_first_not_of(" \t\r\n", mAt);
        return next != mText.npos && mText[next] == ':';
    }

    void Open() {
        if (++mDepth <= kDeepestNesting) {
            mOut.text += mText[mAt++];
            return;
        }
        // The whole value is passed over, to the bracket that closes it.
        size_t lines = 0;
        for (size_t open = 0; mAt < mText.size();) {
            const char at = mText[mAt];
            if (at == '"') {
                mAt = StringEnd(mAt);
                continue;
            }
            open += at == '{' || at == '[';
            open -= (at == '}' || at == ']') && open > 0;
            lines += at == '\n';
            ++mAt;
            if (open == 0) break;
        }
        --mDepth;
        Mark(kTooDeep);
        mOut.text.append(lines, '\n');
    }

    void Number() {
        const size_t end = std::min(mText.find_first_not_of(kNumberCharacters, mAt), mText.size());
        const std::string_view piece = mText.substr(mAt, end - mAt);
        mAt = end;
        if (IsOverflowing(piece)) {
            PutString(fmt::format("\"{}\"", piece));
        } else {
            mOut.text += piece;
        }
    }

    /// Puts an empty text in place of a value that cannot be read.
    void Mark(std::string_view reason) {
        mOut.repairs.push_back({mStrings, reason});
        PutString("\"\"");
    }

    std::string_view mText;
    size_t mAt = 0;
    size_t mDepth = 0;
    /// The strings put out so far.
    size_t mStrings = 0;
    Mended mOut;
};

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
    /// `repairs` are those of a text that `Mending` rewrote: the strings that stand for errors.
    explicit TreeBuilder(std::span<const Repair> repairs = {}) : mRepairs(repairs) {}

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
    bool string(string_t& value) override {
        if (const std::optional<std::string_view> reason = NextString()) {
            return Put(Data::OfError(std::string(*reason), mPlace));
        }
        return Put(Data::OfText(std::move(value)));
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Data::Map()); }
    bool start_array(size_t) override { return Open(Data::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (const std::optional<std::string_view> reason = NextString()) mKeyError = *reason;
        mKey = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override {
        throw DataError(mPlace, "this is not valid JSON");
    }

private:
    /// Counts the string that the parser has just read; the reason for the repair that it stands for, if it does.
    std::optional<std::string_view> NextString() {
        const size_t string = mStrings++;
        if (mRepairs.empty() || mRepairs.front().string != string) return std::nullopt;
        const std::string_view reason = mRepairs.front().reason;
        mRepairs = mRepairs.subspan(1);
        return reason;
    }

    bool Put(Data value) {
        if (++mValues > kMostJsonValues) {
            throw DataError(mPlace, fmt::format("the JSON holds more than {} values", kMostJsonValues));
        }
        if (!mKeyError.empty()) value = Data::OfError(std::exchange(mKeyError, {}), mPlace);
        value.place = mPlace;
        value.key = std::exchange(mKey, {});
        mLast = mOpen.empty() ? &(mRoot = std::move(value)) : &mOpen.back()->Push(std::move(value));
        return true;
    }
    bool Open(Data container) {
        if (mOpen.size() == kDeepestNesting) throw DataError(mPlace, std::string(kTooDeep));
        const bool isError = !mKeyError.empty();
        Put(std::move(container));
        // An error holds nothing: what the container holds goes into one of its own, never kept.
        mOpen.push_back(isError ? &mDiscarded.emplace_back(Data::List()) : mLast);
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
    /// Set by a member's name that is not UTF-8, for its value.
    std::string mKeyError;
    std::deque<Data> mDiscarded;
    SourcePlace mPlace;
    /// The repairs still ahead, and the strings read so far.
    std::span<const Repair> mRepairs;
    size_t mStrings = 0;
    size_t mValues = 0;
};

}  // namespace

bool HasUnreadableName(const Data& member) { return member.IsError() && member.Text() == kKeyNotUtf8; }

const Data* FindRepeatedName(const Data& data) {
    if (data.IsMap()) {
        std::unordered_set<std::string_view> names;
        names.reserve(data.Items().size());
        for (const Data& member : data.Items()) {
            // A name that is not UTF-8 is read with U+FFFD, so that two that differ may be read alike; such a
            // member holds nothing that can be read anyway.
            if (!HasUnreadableName(member) && !names.insert(member.key).second) return &member;
        }
    }
    for (const Data& item : data.Items()) {
        if (const Data* repeated = FindRepeatedName(item)) return repeated;
    }
    return nullptr;
}

void RefuseRepeatedName(const Data& data) {
    if (const Data* repeated = FindRepeatedName(data)) {
        throw DataError(repeated->place, fmt::format("the name {} is given twice in one object", repeated->key));
    }
}

// Most texts are read at once; only one that is refused is mended, and read again if the mending changed it.
Data ParseJson(std::string_view text, std::string_view file) {
    try {
        return TreeBuilder().Read(text, file);
    } catch (const DataError&) {
        const Mended mended = Mending(text).Mend();
        if (mended.text == text) throw;
        return TreeBuilder(mended.repairs).Read(mended.text, file);
    }
}

}  // namespace keld
