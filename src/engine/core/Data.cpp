/*
 * Builds and reads a tagged tree value, and turns a failed reading into a `DataError` that carries
 * its place. The factories fill just the slot their kind uses and leave the rest at their
 * defaults, so equality can compare every slot. The readers try their own kind, then the text, and
 * end in `FailAs`, which goes through `Fail` to add the key and place.
 */
#include "engine/core/Data.h"

#include <fmt/format.h>

#include <mutex>
#include <set>

#include "engine/core/Text.h"

namespace keld {
namespace {

std::string Locate(SourcePlace place, std::string_view message) {
    if (!place.file) return std::string(message);
    if (place.line == 0) return fmt::format("{}: {}", place.file, message);
    return fmt::format("{}:{}: {}", place.file, place.line, message);
}

[[noreturn]] void FailAs(const Data& data, std::string_view wanted) {
    // An error's own message tells why the value could not be read, so it goes out in place of the
    // wanted kind.
    if (data.IsError()) data.Fail(data.Text());
    data.Fail(data.IsText() ? fmt::format("\"{}\" is not {}", data.Text(), wanted)
                            : fmt::format("{} is needed", wanted));
}

}  // namespace

const char* SourcePlace::Intern(std::string_view file) {
    static std::mutex mutex;
    static auto* files = new std::set<std::string, std::less<>>;
    std::lock_guard lock(mutex);
    // The nodes of a set never move and the set is never freed, so a returned pointer stays good
    // while names are added and during static destruction.
    return files->emplace(file).first->c_str();
}

DataError::DataError(SourcePlace place, std::string_view message) : std::runtime_error(Locate(place, message)) {}

Data Data::OfBool(bool value) {
    Data data(Kind::Bool);
    data.mInt = value;
    return data;
}

Data Data::OfInt(int64_t value) {
    Data data(Kind::Int);
    data.mInt = value;
    return data;
}

Data Data::OfFloat(float value) {
    Data data(Kind::Float);
    data.mFloat = value;
    return data;
}

Data Data::OfText(std::string value, SourcePlace place) {
    Data data(Kind::Text);
    data.mText = std::move(value);
    data.place = place;
    return data;
}

Data Data::List() { return Data(Kind::List); }
Data Data::Map() { return Data(Kind::Map); }

Data Data::OfError(std::string message, SourcePlace place) {
    Data data(Kind::Error);
    data.mText = std::move(message);
    data.place = place;
    return data;
}

bool Data::AsBool() const {
    if (mKind == Kind::Bool || mKind == Kind::Int) return mInt != 0;
    // An error keeps its message in `mText`, so its kind is checked first, or a message of "1"
    // would read as true.
    if (mKind != Kind::Error && (mText == "true" || mText == "1")) return true;
    if (mKind != Kind::Error && (mText == "false" || mText == "0")) return false;
    FailAs(*this, "true or false");
}

int64_t Data::AsInt() const {
    if (mKind == Kind::Int) return mInt;
    // A float has 24 significant bits: 16777217 is already rounded to 16777216, so a larger float
    // may not be the number that was written. 3.0 reads as 3, while 2.5 fails.
    constexpr float kExactlyWholeUpTo = 1 << 24;
    if (mKind == Kind::Float && std::abs(mFloat) <= kExactlyWholeUpTo && mFloat == std::trunc(mFloat)) {
        return static_cast<int64_t>(mFloat);
    }
    if (const auto number = TryParseLong(TrimSpace(mText)); number && mKind != Kind::Error) return *number;
    FailAs(*this, "a whole number");
}

float Data::AsFloat() const {
    if (mKind == Kind::Float) return mFloat;
    if (mKind == Kind::Int) return static_cast<float>(mInt);
    if (const auto number = TryParseFloat(TrimSpace(mText)); number && mKind != Kind::Error) return *number;
    FailAs(*this, "a number");
}

std::string Data::AsText() const {
    switch (mKind) {
        case Kind::Null:
        case Kind::Text: return mText;
        case Kind::Bool: return mInt ? "true" : "false";
        case Kind::Int: return std::to_string(mInt);
        case Kind::Float: return fmt::format("{}", mFloat);
        default: FailAs(*this, "a text");
    }
}

const Data* Data::Find(std::string_view name) const {
    for (const Data& item : mItems) {
        if (item.key == name) return &item;
    }
    return nullptr;
}

Data* Data::Find(std::string_view name) { return const_cast<Data*>(std::as_const(*this).Find(name)); }

// The reference holds until the next append, which may move the items.
Data& Data::Push(Data item) { return mItems.emplace_back(std::move(item)); }

Data& Data::Add(std::string_view name, Data item) {
    item.key = name;
    return Push(std::move(item));
}

Data& Data::Set(std::string_view name, Data item) {
    item.key = name;
    Data* old = Find(name);
    // The new member takes the old one's position, with its own place and items. Only the first of
    // several members with this key is replaced.
    return old ? *old = std::move(item) : Push(std::move(item));
}

void Data::Fail(std::string_view message) const {
    throw DataError(place, key.empty() ? std::string(message) : fmt::format("{}: {}", key, message));
}

bool Data::operator==(const Data& other) const {
    return mKind == other.mKind && key == other.key && mInt == other.mInt && mFloat == other.mFloat &&
           mText == other.mText && mItems == other.mItems;
}

}  // namespace keld
