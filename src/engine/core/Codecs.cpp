/*
 * Turns Data into the basic field types and back, and holds the steps that the codec templates
 * share for records, named classes, lists and pairs. One Describe serves both directions: a
 * RecordReader fills the fields, a RecordWriter collects them. What does not fit fails through
 * Data::Fail; forgiving reading catches the error entry by entry and hands it to LogLeftOut, which
 * shares a count per thread with ReadingLog.
 */
#include <fmt/format.h>

#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/Logging.h"
#include "engine/core/RecordReader.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

constexpr std::string_view kClassKey = "class";
constexpr std::string_view kItemKey = "Item";

class RecordWriter final : public Fields {
public:
    void Visit(std::string_view name, void* field, const FieldType& type) override {
        // A field type without a write function leaves no member in the output.
        if (type.write) data.Add(name, type.write(field));
    }

    Data data = Data::Map();
};

/// A piece of a text, blamed on the same place and field.
Data PieceOf(const Data& whole, std::string_view piece) {
    Data data = Data::OfText(std::string(TrimSpace(piece)), whole.place);
    data.key = whole.key;
    return data;
}

/// Up to four numbers, from a list or from a text with commas.
struct Numbers {
    float at[4] = {};
    size_t count = 0;

    Numbers(const Data& data, size_t least, size_t most) {
        const auto take = [&](const Data& item) {
            // Numbers past `most` are counted but not stored, so the array is not overrun and the
            // check below still sees the excess.
            if (count++ < most) at[count - 1] = item.AsFloat();
        };
        if (data.IsList()) {
            for (const Data& item : data.Items()) take(item);
        } else {
            for (const std::string& piece : SplitText(data.AsText(), ',')) take(PieceOf(data, piece));
        }
        if (count < least || count > most) data.Fail(fmt::format("{} to {} numbers are needed", least, most));
    }
};

Data ListOf(std::initializer_list<float> numbers) {
    Data list = Data::List();
    for (float number : numbers) list.Push(Data::OfFloat(number));
    return list;
}

Color ParseHexColor(const Data& data) {
    const std::string_view digits = std::string_view(data.Text()).substr(1);
    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // The parse must end exactly at the last digit: "#12G456" stops at the G and fails.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        data.Fail(fmt::format("\"{}\" is not a colour", data.Text()));
    }
    // Of eight digits the last two are the alpha: "#FF000080" gives FF0000 with 128 / 255, about
    // 0.5.
    return digits.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.0f);
}

/// An <Item key=...> holds its value in "value", or is the value itself.
Data ValueOfItem(const Data& item) {
    // Exactly two members, key and value, make the short form. With more, "value" counts as a
    // field of the item itself, which is kept whole but for its key.
    if (const Data* value = item.Find("value"); value && item.Items().size() == 2) return *value;
    Data rest = item;
    std::erase_if(rest.Items(), [](const Data& member) { return member.key == "key"; });
    return rest;
}

}  // namespace

void codec::ReadRecord(void* record, Describer describe, const Data& data, ReadContext& context) {
    // Null leaves the record as it was, defaults included.
    if (data.IsNull()) return;
    if (data.IsError()) data.Fail(data.Text());
    if (!data.IsMap()) data.Fail("a record is needed");
    RecordReader reader(data, context);
    describe(record, reader);
    // Must follow `describe`, which is what reads the members. The class name is passed along
    // because CreateNamedClass reads it, not this reader.
    if (context.strict) reader.RejectUnread(kClassKey);
}

Data codec::WriteRecord(const void* record, Describer describe) {
    RecordWriter writer;
    describe(const_cast<void*>(record), writer);
    return std::move(writer.data);
}

std::shared_ptr<Record> codec::CreateNamedClass(const Data& data) {
    const Data* name = data.IsMap() ? data.Find(kClassKey) : nullptr;
    if (!name) return nullptr;
    std::shared_ptr<Record> record = Classes::Create(name->AsText());
    // An unknown name fails instead of giving null, since the pointer codec takes null as leave to
    // make the declared type.
    if (!record) name->Fail(fmt::format("unknown class \"{}\"", name->AsText()));
    return record;
}

void codec::AddClassName(Data& data, const Record& record) {
    const std::string_view name = Classes::NameOf(record);
    if (!name.empty()) data.Add(kClassKey, Data::OfText(std::string(name)));
}

int64_t codec::ReadInteger(const Data& data, int64_t least, int64_t most) {
    const int64_t value = data.AsInt();
    // Checked before the caller narrows the value: 300 for a uint8_t fails here instead of
    // wrapping to 44.
    if (value < least || value > most) data.Fail(fmt::format("{} is out of range", value));
    return value;
}

int64_t codec::ReadEnum(const Data& data, const EnumNames* names) {
    // Numbers, also those written as text, bypass the names. Enums are written as integers, so
    // what Write gives reads back this way.
    if (!names || !data.IsText() || TryParseLong(data.Text())) return data.AsInt();
    if (const auto value = names->ValueOf(data.Text())) return *value;
    constexpr size_t kMostNamesListed = 24;
    const auto listed = std::span(names->names).first(std::min(names->names.size(), kMostNamesListed));
    data.Fail(fmt::format("\"{}\" is not one of {}", data.Text(), fmt::join(listed, ", ")));
}

void codec::ForEachItem(const Data& data, const std::function<void(const Data&)>& onItem) {
    for (const Data& item : data.Items()) {
        if (data.IsMap() && item.key != kItemKey) item.Fail("a list holds only <Item> elements");
        onItem(item);
    }
    if (data.IsList() || data.IsMap()) return;
    const std::string text = data.AsText();
    // With a ";" the white space inside an item survives: "a b; c" gives "a b" and "c", while "a b
    // c" gives three items.
    for (const std::string& piece : text.find(';') == text.npos ? SplitWords(text) : SplitText(text, ';')) {
        // Blank pieces are skipped, so a ";" at the end adds no item.
        if (!TrimSpace(piece).empty()) onItem(PieceOf(data, piece));
    }
}

void codec::ForEachPair(const Data& data, const std::function<void(const Data&, const Data&)>& onPair) {
    if (data.IsMap()) {
        for (const Data& member : data.Items()) {
            // An Item without a key falls back to the plain form, with its own name as the key.
            const Data* key = member.key == kItemKey && member.IsMap() ? member.Find("key") : nullptr;
            key ? onPair(*key, ValueOfItem(member)) : onPair(Data::OfText(member.key, member.place), member);
        }
        return;
    }
    ForEachItem(data, [&](const Data& item) {
        const std::string_view text = item.Text();
        // Only the first "=" divides: "a=b=c" gives the key "a" and the value "b=c".
        const size_t equals = text.find('=');
        if (equals == text.npos) item.Fail("pairs of the form key=value are needed");
        onPair(PieceOf(item, text.substr(0, equals)), PieceOf(item, text.substr(equals + 1)));
    });
}

namespace {

/// The values passed over whose lines one reading logs.
constexpr int kLoggedPerReading = 20;

/// The readings under way on this thread, one inside another, and the file and what the outermost passed over.
struct Reading {
    int depth = 0;
    int passedOver = 0;
    const char* file = nullptr;
};
thread_local Reading tReading;

}  // namespace

codec::ReadingLog::ReadingLog(const Data& data) {
    // Readings nest when a codec calls FromData; only the outermost sets the file.
    if (tReading.depth++ == 0) tReading.file = data.place.file;
}

codec::ReadingLog::~ReadingLog() {
    if (--tReading.depth > 0) return;
    // Taking the count also resets it for the thread's next reading. With 25 passed over, 5 went
    // unlogged; with 20 or fewer there is nothing to add.
    const int unlogged = std::exchange(tReading.passedOver, 0) - kLoggedPerReading;
    if (unlogged <= 0) return;
    const std::string_view file = tReading.file ? tReading.file : "";
    LogWarn("{}{}{} more values of this reading could not be read and were passed over", file, file.empty() ? "" : ": ",
            unlogged);
}

// Outside a reading nothing is counted, as no destructor would reset it, and the line is logged.
bool codec::ReadingLog::Takes() { return tReading.depth == 0 || ++tReading.passedOver <= kLoggedPerReading; }

void codec::LogLeftOut(const DataError& error) {
    if (ReadingLog::Takes()) LogWarn("{}; the entry is left out", error.what());
}

void Codec<bool>::Read(bool& value, const Data& data, ReadContext&) { value = data.AsBool(); }
Data Codec<bool>::Write(const bool& value) { return Data::OfBool(value); }

void Codec<float>::Read(float& value, const Data& data, ReadContext&) { value = data.AsFloat(); }
Data Codec<float>::Write(const float& value) { return Data::OfFloat(value); }

void Codec<std::string>::Read(std::string& value, const Data& data, ReadContext&) {
    // An empty map reads as an empty text.
    value = data.IsMap() && data.Items().empty() ? "" : data.AsText();
}
Data Codec<std::string>::Write(const std::string& value) { return Data::OfText(value); }

void Codec<Vec2>::Read(Vec2& value, const Data& data, ReadContext&) {
    const Numbers numbers(data, 1, 2);
    // "2" gives a count of 1, so at[0] fills both; "2,3" takes at[1]. The least of 1 keeps the
    // index from falling below 0.
    value = {numbers.at[0], numbers.at[numbers.count - 1]};
}
Data Codec<Vec2>::Write(const Vec2& value) { return ListOf({value.x, value.y}); }

void Codec<Vec3>::Read(Vec3& value, const Data& data, ReadContext&) {
    const Numbers numbers(data, 2, 3);
    // With two numbers z stays 0, from the array's initial zeros.
    value = {numbers.at[0], numbers.at[1], numbers.at[2]};
}
Data Codec<Vec3>::Write(const Vec3& value) { return ListOf({value.x, value.y, value.z}); }

void Codec<Rect>::Read(Rect& value, const Data& data, ReadContext&) {
    const Numbers numbers(data, 4, 4);
    value = {numbers.at[0], numbers.at[1], numbers.at[2], numbers.at[3]};
}
Data Codec<Rect>::Write(const Rect& value) { return ListOf({value.x, value.y, value.width, value.height}); }

void Codec<Color>::Read(Color& value, const Data& data, ReadContext&) {
    if (data.Text().starts_with('#')) {
        value = ParseHexColor(data);
        return;
    }
    const Numbers numbers(data, 3, 4);
    // Three numbers give an opaque colour.
    value = {numbers.at[0], numbers.at[1], numbers.at[2], numbers.count == 4 ? numbers.at[3] : 1};
}
Data Codec<Color>::Write(const Color& value) { return ListOf({value.r, value.g, value.b, value.a}); }

void Codec<Data>::Read(Data& value, const Data& data, ReadContext&) { value = data; }
Data Codec<Data>::Write(const Data& value) { return value; }

}  // namespace keld
