#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Value.h"

namespace keld {

/// Logs that a bag holds a value of another type than its key declares.
void ReportMistypedEntry(std::string_view key);

/// The name of one entry of a parameter bag, declared once with the type of its value. Writers and readers go
/// through the declaration, so that a misspelt name does not compile and a value of the wrong type is logged:
///
///     inline constexpr BagKey<float> kMoveDir{"MoveDir"};
///     Bag aim{kMoveDir(90.0f)};
///     float heading = kMoveDir.Get(aim);
///
/// Numbers read as each other, and so do 2D and 3D points, as everywhere in a bag. The name's hash is worked out
/// when the program is built, so that a bag's hot paths (a hit's bags are filled and read for every hit) hash nothing.
template <class T>
class BagKey {
public:
    constexpr explicit BagKey(const char* name) : mKey(name) {}

    std::string_view Name() const { return mKey.key; }
    /// The name with its hash, to look it up in a bag without hashing it.
    Bag::HashedKey Hashed() const { return mKey; }

    /// An entry for a bag's list of entries.
    Bag::Entry operator()(T value) const { return {std::string(mKey.key), Value(std::move(value))}; }
    void Put(Bag& bag, T value) const { bag.Set(mKey, Value(std::move(value))); }
    /// Puts the value in; an object of the same type already there takes it in place, so that a bag lent from one
    /// call to the next does not allocate the entry again.
    void Refill(Bag& bag, T value) const {
        if constexpr (!std::is_arithmetic_v<T> && !std::is_enum_v<T>) {
            if (Value* held = bag.Find(mKey)) {
                if (T* object = held->As<T>()) {
                    *object = std::move(value);
                    return;
                }
            }
        }
        Put(bag, std::move(value));
    }
    /// Lets go of what the entry holds, which becomes a default `T`, and keeps its storage for `Refill`.
    void Empty(Bag& bag) const {
        if (Value* held = bag.Find(mKey)) {
            if (T* object = held->As<T>()) *object = T();
        }
    }
    /// Puts the value in unless the bag has one.
    void AddTo(Bag& bag, T value) const { bag.Add(mKey, Value(std::move(value))); }
    bool IsIn(const Bag& bag) const { return bag.Contains(mKey); }
    void RemoveFrom(Bag& bag) const { bag.Remove(mKey); }

    /// The value, or nothing when the bag lacks it or it has another type.
    std::optional<T> Find(const Bag& bag) const {
        const Value* value = bag.Find(mKey);
        if (!value || value->IsAbsent()) return std::nullopt;
        std::optional<T> read = Read(*value);
        if (!read) ReportMistypedEntry(mKey.key);
        return read;
    }
    /// The value, or `fallback` when the bag lacks it or it has another type.
    T Get(const Bag& bag, T fallback = T()) const {
        std::optional<T> value = Find(bag);
        return value ? std::move(*value) : std::move(fallback);
    }

private:
    static std::optional<T> Read(const Value& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (value.GetKind() == Value::Kind::Bool || value.GetKind() == Value::Kind::Int) return value.ToBool();
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            if (value.IsNumber()) return static_cast<T>(value.ToLong());
        } else if constexpr (std::is_floating_point_v<T>) {
            if (value.IsNumber()) return static_cast<T>(value.ToFloat());
        } else if constexpr (std::is_same_v<T, Vec2>) {
            if (value.GetKind() == Value::Kind::Vector) return value.ToVec2();
        } else if constexpr (std::is_same_v<T, Vec3>) {
            if (value.GetKind() == Value::Kind::Vector) return value.ToVec3();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value.GetKind() == Value::Kind::Text) return value.ToString();
        } else {
            if (const T* object = value.As<T>()) return *object;
        }
        return std::nullopt;
    }

    Bag::HashedKey mKey;
};

}  // namespace keld
