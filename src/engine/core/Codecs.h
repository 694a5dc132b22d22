#pragma once

#include "engine/core/Fields.h"

// The field types that every record may use: flags, numbers, enums, texts, vectors, colours, `Data`, described
// records, and vectors, ordered maps, optionals and shared pointers of those.

namespace keld {

namespace codec {

/// Bounds the log of one reading, with those it holds: the first few values that forgiving reading passes over are
/// logged, and the rest counted in one line at its end, so that a file of a million bad entries logs a few lines.
class ReadingLog {
public:
    /// `data` is what the reading reads; its file names the reading in the line of the count.
    explicit ReadingLog(const Data& data);
    ~ReadingLog();
    ReadingLog(const ReadingLog&) = delete;
    ReadingLog& operator=(const ReadingLog&) = delete;

    /// Counts a value passed over; whether its line is to be logged.
    static bool Takes();
};

}  // namespace codec

/// Fills `value`; members that the data lacks keep their value. Throws `DataError`.
template <class T>
void FromData(T& value, const Data& data, ReadContext context = {}) {
    const codec::ReadingLog log(data);
    Codec<T>::Read(value, data, context);
}

template <class T>
Data ToData(const T& value) {
    return Codec<T>::Write(value);
}

/// A deep copy of the described fields.
template <class T>
T CloneFields(const T& value) {
    T copy{};
    FromData(copy, ToData(value));
    return copy;
}

namespace codec {

using Describer = void (*)(void* record, Fields& fields);

void ReadRecord(void* record, Describer describe, const Data& data, ReadContext& context);
Data WriteRecord(const void* record, Describer describe);
/// Makes the class that the data's "class" member names; null when it names none.
std::shared_ptr<Record> CreateNamedClass(const Data& data);
void AddClassName(Data& data, const Record& record);
int64_t ReadInteger(const Data& data, int64_t least, int64_t most);
int64_t ReadEnum(const Data& data, const EnumNames* names);
/// Calls `onItem` for each item of a list, of an element's <Item> children, or of a text split at ";" (at white
/// space when it has no ";").
void ForEachItem(const Data& data, const std::function<void(const Data&)>& onItem);
/// Calls `onPair` for each member of a map, each <Item key=...>, or each "key=value" item of a text.
void ForEachPair(const Data& data, const std::function<void(const Data& key, const Data& value)>& onPair);
void LogLeftOut(const DataError& error);

/// Reads one entry of a list or a map. Where reading forgives, an entry that cannot be read is logged and left out,
/// and the others are kept.
template <class Read>
void ReadEntry(const ReadContext& context, const Read& read) {
    if (!context.forgiving) return read();
    try {
        read();
    } catch (const DataError& error) {
        LogLeftOut(error);
        if (context.leftOut) ++*context.leftOut;
    }
}

template <class T>
void DescribeAs(void* record, Fields& fields) {
    if constexpr (std::is_base_of_v<Record, T>) {
        static_cast<Record*>(static_cast<T*>(record))->Describe(fields);
    } else {
        static_cast<T*>(record)->Describe(fields);
    }
}

}  // namespace codec

/// A class with a `Describe`.
template <class T>
struct Codec {
    static void Read(T& value, const Data& data, ReadContext& context) {
        codec::ReadRecord(&value, &codec::DescribeAs<T>, data, context);
    }
    static Data Write(const T& value) { return codec::WriteRecord(&value, &codec::DescribeAs<T>); }
};

/// Declares the codec of a type whose `Read` and `Write` are defined in a source file.
#define DECLARE_CODEC(Type)                                                    \
    template <>                                                                \
    struct Codec<Type> {                                                       \
        static void Read(Type& value, const Data& data, ReadContext& context); \
        static Data Write(const Type& value);                                  \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(float);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Vec2);   ///< "x,y", or one number for both.
DECLARE_CODEC(Vec3);   ///< "x,y" or "x,y,z".
DECLARE_CODEC(Rect);   ///< "x,y,width,height".
DECLARE_CODEC(Color);  ///< "#RRGGBB", "#RRGGBBAA" or "r,g,b,a".
DECLARE_CODEC(Data);

template <class T>
requires std::is_integral_v<T>
struct Codec<T> {
    static void Read(T& value, const Data& data, ReadContext&) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>>;
        value = static_cast<T>(codec::ReadInteger(data, Limits::min(), Limits::max()));
    }
    static Data Write(T value) { return Data::OfInt(static_cast<int64_t>(value)); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Data& data, ReadContext&) {
        const EnumNames* names = nullptr;
        if constexpr (requires { NamesOfEnum(value); }) names = &NamesOfEnum(value);
        value = static_cast<T>(codec::ReadEnum(data, names));
    }
    static Data Write(T value) { return Data::OfInt(static_cast<int64_t>(value)); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Data& data, ReadContext& context) {
        list.clear();
        codec::ForEachItem(data, [&](const Data& item) {
            codec::ReadEntry(context, [&] {
                T value{};
                Codec<T>::Read(value, item, context);
                list.push_back(std::move(value));
            });
        });
    }
    static Data Write(const std::vector<T>& list) {
        Data data = Data::List();
        for (const T& value : list) data.Push(Codec<T>::Write(value));
        return data;
    }
    static bool Bind(std::vector<T>& list, Node& node) {
        T value{};
        if (!BindField<T>(&value, node)) return false;
        list.push_back(std::move(value));
        return true;
    }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
    static void Read(OrderedMap<K, V>& map, const Data& data, ReadContext& context) {
        map.Clear();
        codec::ForEachPair(data, [&](const Data& keyData, const Data& valueData) {
            codec::ReadEntry(context, [&] {
                K key{};
                Codec<K>::Read(key, keyData, context);
                V value{};
                Codec<V>::Read(value, valueData, context);
                map[key] = std::move(value);
            });
        });
    }
    static Data Write(const OrderedMap<K, V>& map) {
        Data data = Data::Map();
        for (const auto& [key, value] : map) data.Add(Codec<K>::Write(key).AsText(), Codec<V>::Write(value));
        return data;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, ReadContext& context) {
        if (data.IsNull()) return value.reset();
        Codec<T>::Read(value.emplace(), data, context);
    }
    static Data Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Data(); }
};

/// A pointer to a `Record` keeps the concrete class, under the member "class".
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& pointer, const Data& data, ReadContext& context) {
        if (data.IsNull()) return pointer.reset();
        std::shared_ptr<Plain> made = Create(data);
        Codec<Plain>::Read(*made, data, context);
        pointer = std::move(made);
    }
    static Data Write(const std::shared_ptr<T>& pointer) {
        if (!pointer) return {};
        Data data = Codec<Plain>::Write(*pointer);
        if constexpr (std::is_base_of_v<Record, T>) codec::AddClassName(data, *pointer);
        return data;
    }

private:
    static std::shared_ptr<Plain> Create(const Data& data) {
        if constexpr (std::is_base_of_v<Record, T>) {
            if (const auto named = codec::CreateNamedClass(data)) {
                if (auto fitting = std::dynamic_pointer_cast<Plain>(named)) return fitting;
                data.Fail("this class does not belong here");
            }
        }
        if constexpr (std::is_default_constructible_v<Plain>) return std::make_shared<Plain>();
        data.Fail("a class is needed here");
    }
};

}  // namespace keld
