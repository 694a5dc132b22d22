#pragma once

#include <algorithm>

#include "engine/core/Codecs.h"
#include "engine/core/Value.h"

namespace keld {

/// Look-ups in enums that have a `DESCRIBE_ENUM`.
struct EnumHelper {
    /// The position of a value among the members sorted as unsigned numbers; -1 when no member has it.
    template <class T>
    static int EnumIndex(int value) {
        const std::vector<int64_t>& values = NamesOfEnum(T()).values;
        if (std::ranges::count(values, value) == 0) return -1;
        const auto comesBefore = [value](int64_t other) {
            return static_cast<uint32_t>(other) < static_cast<uint32_t>(value);
        };
        return static_cast<int>(std::ranges::count_if(values, comesBefore));
    }

    /// The member of exactly that name, or 0.
    template <class T>
    static T FromString(std::string_view str) {
        return static_cast<T>(NamesOfEnum(T()).ValueOf(str).value_or(0));
    }
};

/// Reaches the fields that a class describes by their names.
class NamedMember {
public:
    /// `defaultValue` unless the field exists and is exactly a `T`.
    template <class T, class Owner>
    static T GetProperty(Owner& obj, std::string_view propertyType, T defaultValue) {
        const T* field = Find<T>(obj, propertyType);
        return field ? *field : defaultValue;
    }

    /// False, and no change, unless the field exists and is exactly a `T`.
    template <class T, class Owner>
    static bool SetProperty(Owner& obj, std::string_view propertyType, T newValue) {
        T* field = Find<T>(obj, propertyType);
        if (field) *field = std::move(newValue);
        return field != nullptr;
    }

private:
    template <class T, class Owner>
    static T* Find(Owner& owner, std::string_view wanted) {
        struct Search final : Fields {
            void Visit(std::string_view name, void* field, const FieldType& type) override {
                if (name == wanted && &type == &kFieldType<T>) found = static_cast<T*>(field);
            }
            std::string_view wanted;
            T* found = nullptr;
        } search;
        search.wanted = wanted;
        codec::DescribeAs<Owner>(&owner, search);
        return search.found;
    }
};

/// Calls the methods that a class offers in its `Describe` by their names.
struct MethodInfoHelper {
    /// False when the object offers no such method. What the method throws reaches the caller.
    static bool Run(std::string_view method, Record& obj, const Value& param = {});
};

}  // namespace keld
