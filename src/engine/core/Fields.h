#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace keld {

class Node;
class Value;
class ReferenceResolver;

/// How data is being read.
struct ReadContext {
    /// Whether a member that no field takes is an error (assets) or passed over (saves, peers).
    bool strict = true;
    /// Set while scene objects are read, to find what their references name.
    ReferenceResolver* references = nullptr;
    /// Whether a member that cannot be read is an error, or is logged and leaves its field as it was (saves, where one
    /// damaged value must not cost the rest).
    bool forgiving = false;
    /// Where given, counts each member or entry that forgiving reading left out.
    int* leftOut = nullptr;
};

/// Converts one type to and from `Data`. To teach `Fields` a new type, specialise it with
/// `static void Read(T&, const Data&, ReadContext&)` and `static Data Write(const T&)`.
template <class T>
struct Codec;

/// A `Codec` without its type.
struct FieldType {
    void (*read)(void* field, const Data& data, ReadContext& context);
    Data (*write)(const void* field);
    /// Points the field at a node or one of its components; false when the field or the node does not fit.
    bool (*bind)(void* field, Node& node);
};

template <class T>
bool BindField(void* field, Node& node) {
    if constexpr (requires(T & value) { Codec<T>::Bind(value, node); }) {
        return Codec<T>::Bind(*static_cast<T*>(field), node);
    } else {
        return false;
    }
}

template <class T>
inline constexpr FieldType kFieldType = {
    [](void* field, const Data& data, ReadContext& context) { Codec<T>::Read(*static_cast<T*>(field), data, context); },
    [](const void* field) { return Codec<T>::Write(*static_cast<const T*>(field)); }, &BindField<T>};

/// Visits the fields of a record. A class lists them once, in `void Describe(Fields& fields)`, and that serves
/// templates, data assets, saves and cloning: `fields("mSpeed", mSpeed)("mTarget", mTarget);`.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        Visit(name, &field, kFieldType<T>);
        return *this;
    }

    /// A shorthand that data may give but that is never written: `fields.Setter<Vec2>("size", [this](Vec2 v) {...})`.
    template <class T>
    Fields& Setter(std::string_view name, std::function<void(T)> set) {
        static constexpr FieldType kType = {[](void* field, const Data& data, ReadContext& context) {
                                                T value{};
                                                Codec<T>::Read(value, data, context);
                                                (*static_cast<std::function<void(T)>*>(field))(std::move(value));
                                            },
                                            nullptr, nullptr};
        Visit(name, &set, kType);
        return *this;
    }

    /// `type.write` and `type.bind` are null for a `Setter`.
    virtual void Visit(std::string_view name, void* field, const FieldType& type) = 0;
    /// Offers a method to the `Event` fields of templates.
    virtual void Method(std::string_view /*name*/, const std::function<void(const Value&)>& /*call*/) {}

protected:
    ~Fields() = default;
};

/// Describes a member under its own name: `FIELD(mSpeed);` inside `Describe(Fields& fields)`.
#define FIELD(member) fields(#member, member)

/// Base of the classes that data names by class: components, data assets and their polymorphic members.
class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;
    /// An override calls its base class's first.
    virtual void Describe(Fields&) {}
};

/// The `Record` classes that can be made by name.
namespace Classes {

bool Register(const char* name, const std::type_info& type, Record* (*make)());
/// Null for an unknown name.
std::unique_ptr<Record> Create(std::string_view name);
bool Exists(std::string_view name);
/// Empty for a class that is not registered.
std::string_view NameOf(const Record& record);

}  // namespace Classes

/// Makes a `Record` class known by its name. Write it once, in the class's source file, inside `namespace keld`.
#define REGISTER_CLASS(Class)                               \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::keld::Classes::Register(#Class, typeid(Class), []() -> ::keld::Record* { return new Class(); })

/// The names of an enum's members.
struct EnumNames {
    std::vector<std::string> names;
    std::vector<int64_t> values;

    template <class Enum>
    EnumNames(std::string_view commaSeparated, std::initializer_list<Enum> members) : names(Split(commaSeparated)) {
        for (Enum member : members) values.push_back(static_cast<int64_t>(member));
    }
    /// Empty for a value without a name.
    std::string_view NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    static std::vector<std::string> Split(std::string_view commaSeparated);
};

/// Lets data spell an enum by member name as well as by number: `DESCRIBE_ENUM(Side, Left, Right)`, at namespace
/// scope after the enum.
#define DESCRIBE_ENUM(Enum, ...)                                           \
    inline const ::keld::EnumNames& NamesOfEnum(Enum) {                    \
        using enum Enum;                                                   \
        static const ::keld::EnumNames names(#__VA_ARGS__, {__VA_ARGS__}); \
        return names;                                                      \
    }

/// The member name of a described enum's value.
template <class Enum>
std::string_view EnumName(Enum value) {
    return NamesOfEnum(value).NameOf(static_cast<int64_t>(value));
}

}  // namespace keld

#include "engine/core/Codecs.h"
