#pragma once

#include <any>
#include <memory>

#include "engine/core/Fields.h"

namespace QV::Combat {

class Entity;

/// The opaque value that an entity or a component is made with: a shared object, read back as the class that the
/// reader expects, or as none when it is something else.
class InitValue {
public:
    InitValue() = default;
    template <class T>
    InitValue(std::shared_ptr<T> value) : mValue(Normalise(std::move(value))) {}  // NOLINT: a value of any kind

    bool HasValue() const { return mValue.has_value(); }

    template <class T>
    std::shared_ptr<T> As() const {
        if (const auto* exact = std::any_cast<std::shared_ptr<T>>(&mValue)) return *exact;
        if constexpr (std::is_base_of_v<keld::Record, T>) {
            if (const auto* record = std::any_cast<std::shared_ptr<keld::Record>>(&mValue)) {
                return std::dynamic_pointer_cast<T>(*record);
            }
        }
        if constexpr (std::is_base_of_v<Entity, T>) {
            if (const auto* entity = std::any_cast<std::shared_ptr<Entity>>(&mValue)) {
                return std::dynamic_pointer_cast<T>(*entity);
            }
        }
        return nullptr;
    }

private:
    // Records and entities are kept under their root, so that any class on the way down can read them.
    template <class T>
    static std::any Normalise(std::shared_ptr<T> value) {
        if (!value) return {};
        if constexpr (std::is_base_of_v<keld::Record, T>) {
            return std::shared_ptr<keld::Record>(std::move(value));
        } else if constexpr (std::is_base_of_v<Entity, T>) {
            return std::shared_ptr<Entity>(std::move(value));
        } else {
            return value;
        }
    }

    std::any mValue;
};

}  // namespace QV::Combat
