#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace keld {

/// Where something was read from. `file` is interned and lasts as long as the program.
struct SourcePlace {
    const char* file = nullptr;
    int line = 0;

    static const char* Intern(std::string_view file);
};

/// Bad input. The message starts with "file:line: " where those are known.
class DataError : public std::runtime_error {
public:
    DataError(SourcePlace place, std::string_view message);
};

/// A tree of plain values: the one form between files (JSON, XML, table cells) and described records.
class Data {
public:
    /// An `Error` stands for a value that was there but could not be read, such as JSON nested too deeply: every
    /// reader of it fails with its message, as with any value of a kind it cannot take.
    enum class Kind : uint8_t { Null, Bool, Int, Float, Text, List, Map, Error };

    Data() = default;
    static Data OfBool(bool value);
    static Data OfInt(int64_t value);
    static Data OfFloat(float value);
    static Data OfText(std::string value, SourcePlace place = {});
    static Data List();
    static Data Map();
    static Data OfError(std::string message, SourcePlace place);

    Kind GetKind() const { return mKind; }
    bool IsNull() const { return mKind == Kind::Null; }
    bool IsText() const { return mKind == Kind::Text; }
    bool IsList() const { return mKind == Kind::List; }
    bool IsMap() const { return mKind == Kind::Map; }
    bool IsError() const { return mKind == Kind::Error; }

    /// Each also reads a text that spells such a value, and throws `DataError` for anything else.
    bool AsBool() const;
    int64_t AsInt() const;
    float AsFloat() const;
    /// A text as it is; a number or flag printed.
    std::string AsText() const;
    /// The text of a `Text`, the message of an `Error`; empty for other kinds.
    const std::string& Text() const { return mText; }

    /// The members of a list or a map, in order; a map's members have a `key`.
    const std::vector<Data>& Items() const { return mItems; }
    std::vector<Data>& Items() { return mItems; }
    /// The first member with this key, or null.
    const Data* Find(std::string_view name) const;
    Data* Find(std::string_view name);
    /// Appends to a list.
    Data& Push(Data item);
    /// Appends to a map, without looking for the key.
    Data& Add(std::string_view name, Data item);
    /// Overwrites or appends in a map.
    Data& Set(std::string_view name, Data item);

    [[noreturn]] void Fail(std::string_view message) const;
    /// Compares content and order, not places.
    bool operator==(const Data& other) const;

    std::string key;
    SourcePlace place;

private:
    explicit Data(Kind kind) : mKind(kind) {}

    Kind mKind = Kind::Null;
    float mFloat = 0;
    int64_t mInt = 0;
    std::string mText;
    std::vector<Data> mItems;
};

/// The most values, of every kind and depth, that one text of JSON may hold: twice what a file of the size limit of
/// the player's files holds at the density of a real save (about one value in 17 bytes), and a bound on the memory of
/// a reading, which holds about 120 bytes a value: 4 MB of empty lists would take it past 150 MB.
constexpr size_t kMostJsonValues = size_t{1} << 19;

/// Keeps member order and 64-bit integers. Throws `DataError`, naming `file` and the line, and only that: also for a
/// text of more than `kMostJsonValues` values.
Data ParseJson(std::string_view text, std::string_view file = "JSON");
/// A member whose name another member of its object has too, at any depth; null where there is none. No file that
/// the game writes holds one, and a reader that finds one cannot tell which of the two was meant. A member whose name
/// is not UTF-8 counts for none: its value cannot be read, and two such names may be read alike.
const Data* FindRepeatedName(const Data& data);
/// Whether the member's name, as read, was not UTF-8: it is read with U+FFFD, and its value is an error. Such a
/// member is written nowhere, as two names that differ only there are read alike and would be written twice.
bool HasUnreadableName(const Data& member);
/// Throws `DataError` at the place of such a member, where there is one: a file whose text holds one is none that the
/// game wrote.
void RefuseRepeatedName(const Data& data);
/// One line, or indented when `pretty`.
std::string WriteJson(const Data& data, bool pretty = false);

}  // namespace keld
