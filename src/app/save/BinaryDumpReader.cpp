/*
 * Turns an object dump into a tree of plain values in two passes. `Run` first reads the records
 * one after another into `mEntries`, where objects are filed by id and refer to each other through
 * slots. `Build` then follows the slots from the root and makes lists, maps and values. Both
 * passes draw on one budget of work and stop at the same depth, and anything unsound ends in
 * `Fail`, which throws.
 */
#include <algorithm>
#include <cstring>
#include <map>

#include "app/save/BinaryDump.h"

namespace keld::BinaryDump {
namespace {

// Bounds the recursion of both passes. Building needs it as well, because references can form a
// cycle.
constexpr int kMaxDepth = 64;
/// Values and bytes of text, counted again wherever they are shared. Far above any real save.
constexpr size_t kMaxWork = 4'000'000;
/// What one value costs of that.
constexpr size_t kValueWork = 8;

[[noreturn]] void Fail(std::string_view message) { throw DataError({}, message); }

/// A primitive, or the id of an object.
struct Slot {
    // With neither member set, a slot stands for null. Once `object` is set, `value` is not looked
    // at.
    Data value = {};
    std::optional<int> object = {};
};

// `members` and `types` run in parallel, one entry for each field.
struct ClassInfo {
    std::string name;
    std::vector<std::string> members;
    std::vector<Primitive> types;
};

/// A class instance, or else an array, or else a text.
struct Entry {
    // Shared, because later instances of a class name an earlier object instead of repeating the
    // description.
    std::shared_ptr<const ClassInfo> info = {};
    std::vector<Slot> slots = {};
    std::optional<std::string> text = {};

    // Null for an array or a text, which have no fields.
    const Slot* Member(std::string_view name) const {
        if (!info) return nullptr;
        const size_t index = std::ranges::find(info->members, name) - info->members.begin();
        return index < slots.size() ? &slots[index] : nullptr;
    }
};

/// "<Name>k__BackingField" holds the property Name, and "Base+name" an inherited field.
std::string FieldName(const std::string& member) {
    // Without a '+', `rfind` gives npos and adding 1 wraps to 0, which keeps the whole name.
    // "Base+<Gold>k__BackingField" becomes "<Gold>k__BackingField" and then "Gold".
    const std::string own = member.substr(member.rfind('+') + 1);
    return own.starts_with('<') ? own.substr(1, own.find('>') - 1) : own;
}

/// Reads all records first, since a reference may point ahead, and then builds the tree from the root.
class Reader {
public:
    explicit Reader(std::string_view bytes) : mBytes(bytes) {}

    Data Run() {
        if (Number<RecordType>() != RecordType::Header) Fail("this is no object dump");
        const int root = Number<int32_t>();
        Take(3 * sizeof(int32_t));  // The header's id and the version.
        // Filled only because `ReadRecord` needs a target: the objects themselves land in
        // `mEntries`. A dump without an end record runs out of bytes and fails in `Take`.
        std::vector<Slot> topLevel;
        while (!mBytes.starts_with(static_cast<char>(RecordType::End))) ReadRecord(topLevel, 0);
        return Build({.object = root}, 0);
    }

private:
    void Spend(size_t work) {
        // Compared before subtracting, since the unsigned budget would wrap round. At 8 a value,
        // 4,000,000 allows at most 500,000 values over both passes.
        if (work > mWorkLeft) Fail("the dump is too large");
        mWorkLeft -= work;
    }

    std::string_view Take(size_t count) {
        if (count > mBytes.size()) Fail("the dump is cut short");
        // The result is a view into the caller's bytes, not a copy, and stays valid as `mBytes`
        // moves on.
        return std::exchange(mBytes, mBytes.substr(count)).substr(0, count);
    }

    template <class T>
    T Number() {
        T number;
        // Copied because the bytes need not be aligned for `T`. The format is little-endian, and
        // so the machine has to be.
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    size_t Count() {
        // Read as unsigned, so a length of -1 becomes 4,294,967,295 and fails in `Spend` before
        // any memory is taken for it.
        const size_t count = Number<uint32_t>();
        Spend(count * kValueWork);
        return count;
    }

    /// Its length comes first, seven bits a byte.
    std::string Text() {
        size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t byte = Number<uint8_t>();
            // The low seven bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300. A fifth byte
            // that still has its high bit set ends in the failure below.
            length |= size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return std::string(Take(length));
        }
        Fail("a text has no sound length");
    }

    Data ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return Data::OfBool(Number<uint8_t>() != 0);
            case Primitive::Byte: return Data::OfInt(Number<uint8_t>());
            case Primitive::SByte: return Data::OfInt(Number<int8_t>());
            case Primitive::Int16: return Data::OfInt(Number<int16_t>());
            case Primitive::UInt16: return Data::OfInt(Number<uint16_t>());
            case Primitive::Int32: return Data::OfInt(Number<int32_t>());
            case Primitive::UInt32: return Data::OfInt(Number<uint32_t>());
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            // Times stay the raw number of the dump; nothing is converted here.
            case Primitive::DateTime: return Data::OfInt(Number<int64_t>());
            case Primitive::Single: return Data::OfFloat(Number<float>());
            case Primitive::Double: return Data::OfFloat(static_cast<float>(Number<double>()));
            default: Fail("the game stores no value of this type");
        }
    }

    /// Reads what follows a member's type, and tells how the member's value is written.
    Primitive ReadTypeDetails(MemberType type) {
        if (type == MemberType::Primitive) return Number<Primitive>();
        // Read only to get past it, since the array's own record names the element type again.
        if (type == MemberType::PrimitiveArray) Number<Primitive>();
        if (type == MemberType::SystemClass || type == MemberType::Class) Text();
        if (type == MemberType::Class) Number<int32_t>();  // Its library.
        return Primitive::None;
    }

    std::shared_ptr<const ClassInfo> ReadClassInfo(bool hasLibrary) {
        auto info = std::make_shared<ClassInfo>();
        info->name = Text();
        for (size_t left = Count(); left > 0; --left) info->members.push_back(FieldName(Text()));
        // The type bytes of all fields stand together, followed by the details of each in the same
        // order. So `Take` has to remove the whole block before the loop reads the first detail.
        for (char type : Take(info->members.size()))
            info->types.push_back(ReadTypeDetails(static_cast<MemberType>(type)));
        if (hasLibrary) Number<int32_t>();
        return info;
    }

    void ReadSlot(Entry& entry, Primitive type, int depth) {
        // A record may add no slot, as a library does, or several, as a run of nulls does. Callers
        // therefore loop on the number of slots and not on the number of calls.
        if (type == Primitive::None) return ReadRecord(entry.slots, depth + 1);
        entry.slots.push_back({ReadPrimitive(type)});
    }

    void ReadMembers(Entry& entry, std::shared_ptr<const ClassInfo> info, int depth) {
        // Happens when the id given for the class belongs to an array or a text, or to the very
        // object being read.
        if (!info) Fail("an object is of no known class");
        entry.info = info;
        // Paid up front, because an instance that borrows its class can have many fields for a few
        // bytes. The next field's type is found by the slots so far: after a run of three nulls,
        // reading goes on at the fourth.
        Spend(info->types.size() * kValueWork);
        while (entry.slots.size() < info->types.size()) ReadSlot(entry, info->types[entry.slots.size()], depth);
    }

    void ReadArray(Entry& entry, RecordType record, int depth) {
        if (record == RecordType::Array) {
            const uint8_t shape = Number<uint8_t>();
            // Arrays of several dimensions or with lower bounds of their own would carry more
            // numbers here, which this reader does not parse.
            if (shape > 1 || Number<int32_t>() != 1) Fail("the game stores no array of this shape");
        }
        const size_t length = Count();
        // Object and string arrays name no element type and keep `None`, so each element is read
        // as a record.
        Primitive type = Primitive::None;
        if (record == RecordType::Array) type = ReadTypeDetails(Number<MemberType>());
        if (record == RecordType::PrimitiveArray) type = Number<Primitive>();
        while (entry.slots.size() < length) ReadSlot(entry, type, depth);
    }

    int ReadObject(RecordType record, int depth) {
        const int id = Number<int32_t>();
        // Filed before its contents are read, so a nested object with the same id is caught too.
        const auto [place, isNew] = mEntries.try_emplace(id);
        if (!isNew) Fail("two objects share an id");
        // Nested objects add entries while this reference is in use, which `std::map` allows
        // without moving the old ones.
        Entry& entry = place->second;
        switch (record) {
            case RecordType::String: entry.text = Text(); break;
            case RecordType::ClassWithId: ReadMembers(entry, Find(Number<int32_t>()).info, depth); break;
            case RecordType::SystemClassWithTypes: ReadMembers(entry, ReadClassInfo(false), depth); break;
            case RecordType::ClassWithTypes: ReadMembers(entry, ReadClassInfo(true), depth); break;
            case RecordType::Array:
            case RecordType::PrimitiveArray:
            case RecordType::ObjectArray:
            case RecordType::StringArray: ReadArray(entry, record, depth); break;
            default: Fail("the dump holds an unknown record");
        }
        // The caller stores only the id, so an object written in place and one referred to look
        // the same to `Build`.
        return id;
    }

    /// Appends the values that the next record stands for: usually one.
    void ReadRecord(std::vector<Slot>& slots, int depth) {
        if (depth > kMaxDepth) Fail("the dump is nested too deeply");
        Spend(kValueWork);
        switch (const auto record = Number<RecordType>()) {
            case RecordType::Library:
                Number<int32_t>();
                Text();
                // Adds no slot, since a library is no value.
                break;
            case RecordType::Null: slots.emplace_back(); break;
            case RecordType::ShortNullRun: AppendNulls(slots, Number<uint8_t>()); break;
            case RecordType::NullRun: AppendNulls(slots, Number<uint32_t>()); break;
            case RecordType::TypedPrimitive: slots.push_back({ReadPrimitive(Number<Primitive>())}); break;
            case RecordType::Reference: slots.push_back({.object = Number<int32_t>()}); break;
            default: slots.push_back({.object = ReadObject(record, depth)});
        }
    }

    void AppendNulls(std::vector<Slot>& slots, size_t count) {
        // Paid before the resize: a run takes five bytes in the dump but may claim billions of
        // nulls.
        Spend(count * kValueWork);
        slots.resize(slots.size() + count);
    }

    const Entry& Find(int id) const {
        const auto found = mEntries.find(id);
        if (found == mEntries.end()) Fail("the dump refers to an object that it lacks");
        return found->second;
    }

    Data Build(const Slot& slot, int depth) {
        if (depth > kMaxDepth) Fail("the dump is nested too deeply");
        // An object is built anew for each reference to it, so shared ones are paid for each time.
        // A cycle ends at the depth limit.
        Spend(kValueWork);
        if (!slot.object) return slot.value;
        const Entry& entry = Find(*slot.object);
        if (entry.text) {
            Spend(entry.text->size());
            return Data::OfText(*entry.text);
        }
        // Neither text nor class, so it is an array and counts at its full length.
        if (!entry.info) return BuildList(entry.slots, entry.slots.size(), depth);
        if (entry.info->name.starts_with("System.Collections.Generic.List`")) {
            const Slot* size = entry.Member("_size");
            // The array may have spare room: with 4 items and a size of 3, the last is dropped. A
            // negative size turns into a huge count, which `BuildList` refuses.
            return BuildList(ItemsOf(entry, "_items"), size ? size->value.AsInt() : 0, depth);
        }
        if (entry.info->name.starts_with("System.Collections.Generic.Dictionary`"))
            return BuildDictionary(entry, depth);
        return BuildFields(entry, depth);
    }

    /// An empty collection may lack its array.
    const std::vector<Slot>& ItemsOf(const Entry& collection, std::string_view member) {
        // Static, because the function returns a reference to it.
        static const std::vector<Slot> kNone;
        Spend(collection.slots.size());
        const Slot* array = collection.Member(member);
        return array && array->object ? Find(*array->object).slots : kNone;
    }

    Data BuildList(const std::vector<Slot>& items, size_t count, int depth) {
        if (count > items.size()) Fail("a list is longer than its array");
        Data list = Data::List();
        for (size_t index = 0; index < count; ++index) list.Push(Build(items[index], depth + 1));
        return list;
    }

    Data BuildDictionary(const Entry& entry, int depth) {
        Data map = Data::Map();
        for (const Slot& item : ItemsOf(entry, "KeyValuePairs")) {
            Data pair = Build(item, depth + 1);
            // `BuildFields` leaves out nulls, so a null key fails here, while an entry with a null
            // value is dropped by the next line.
            if (!pair.Find("key")) Fail("a dictionary entry has no key");
            if (Data* value = pair.Find("value")) map.Add(pair.Find("key")->AsText(), std::move(*value));
        }
        return map;
    }

    /// A null field is left out, and so keeps its default.
    Data BuildFields(const Entry& entry, int depth) {
        const std::vector<std::string>& names = entry.info->members;
        // An enum or a boxed number is a class with this single field, and is replaced by the
        // number inside.
        if (names.size() == 1 && (names[0] == "value__" || names[0] == kBoxedValue))
            return Build(entry.slots[0], depth + 1);
        Data fields = Data::Map();
        for (size_t index = 0; index < names.size(); ++index) {
            // The dump holds the names once for each class, but every instance gets its own copy,
            // so they are paid for here.
            Spend(names[index].size());
            Data value = Build(entry.slots[index], depth + 1);
            if (!value.IsNull()) fields.Add(names[index], std::move(value));
        }
        return fields;
    }

    std::string_view mBytes;
    std::map<int, Entry> mEntries;
    // Not refilled between the passes: what reading uses up is missing when the tree is built.
    size_t mWorkLeft = kMaxWork;
};

}  // namespace

// Each call has its own `Reader`, so ids and budget start afresh.
Data Read(std::string_view bytes) { return Reader(bytes).Run(); }

}  // namespace keld::BinaryDump
