#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace keld {

/// One entry of a parameter bag or the payload of a message: absent, a flag, a number, a text, a vector or any
/// copyable object. Whole and fractional numbers read as each other, as do 2D and 3D vectors; an enum is its number.
class Value {
public:
    enum class Kind { Absent, Bool, Int, Float, Text, Vector, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    /// Store a callback as the `std::function` type that its reader asks for, not as a bare lambda.
    template <class T>
    requires(!std::is_same_v<T, Value>) Value(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            mKind = Kind::Bool;
            mInt = value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            mKind = Kind::Int;
            mInt = static_cast<int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            mKind = Kind::Float;
            mVector.x = static_cast<float>(value);
        } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
            mKind = Kind::Vector;
            mVector = value;
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            mKind = Kind::Text;
            mObject = std::string(std::move(value));
        } else {
            mKind = Kind::Object;
            mObject = std::move(value);
        }
    }

    Kind GetKind() const { return mKind; }
    bool IsAbsent() const { return mKind == Kind::Absent; }
    bool IsNumber() const { return mKind == Kind::Int || mKind == Kind::Float; }

    /// Each gives `fallback` for a value of another kind.
    bool ToBool(bool fallback = false) const;
    int ToInt(int fallback = 0) const;
    int64_t ToLong(int64_t fallback = 0) const;
    float ToFloat(float fallback = 0) const;
    Vec2 ToVec2(Vec2 fallback = {}) const { return ToVec3(fallback).XY(); }
    Vec3 ToVec3(Vec3 fallback = {}) const { return mKind == Kind::Vector ? mVector : fallback; }
    template <class Enum>
    Enum ToEnum(Enum fallback = Enum()) const {
        return static_cast<Enum>(ToLong(static_cast<int64_t>(fallback)));
    }
    /// A text as it is, a number or flag printed; otherwise `fallback`.
    std::string ToString(std::string_view fallback = {}) const;

    /// The stored object (or text) when it is exactly a `T`, else null.
    template <class T>
    const T* As() const {
        static_assert(!std::is_arithmetic_v<T> && !std::is_enum_v<T>, "read numbers with ToInt, ToFloat or ToEnum");
        return std::any_cast<T>(&mObject);
    }
    /// The same, to be changed where it lies.
    template <class T>
    T* As() {
        return const_cast<T*>(std::as_const(*this).As<T>());
    }
    /// A copy of the stored object, or a default `T`.
    template <class T>
    T To() const {
        const T* object = As<T>();
        return object ? *object : T();
    }

private:
    Kind mKind = Kind::Absent;
    Vec3 mVector;
    int64_t mInt = 0;
    std::any mObject;
};

/// Named parameters. `bag.Get("count").ToInt()` reads one; a missing key gives an absent value.
using Bag = OrderedMap<std::string, Value>;

}  // namespace keld
