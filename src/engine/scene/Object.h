#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Fields.h"

namespace keld {

/// Names one scene object for ever: a slot, and which of the slot's successive occupants it is.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && sGenerations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static inline const uint32_t* sGenerations = nullptr;
};

/// Base of nodes and components: what a `Ref` can point at, and what owns timers, tweens and routines.
class Object : public Record {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return mId; }
    /// False once destroyed; the memory then lasts to the end of the frame.
    bool IsAlive() const { return mId.IsAlive(); }
    /// The living object with this id, or null.
    static Object* FromId(ObjectId id);

protected:
    /// Makes every `Ref` to this object read as null.
    void Retire();

private:
    ObjectId mId;
};

[[noreturn]] void ThrowNullReference();

/// A weak handle to a node or component that reads as null once the object is destroyed. Using a null one through
/// `->` or `*` throws, which the frame loop logs.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mObject(object), mId(object ? object->Id() : ObjectId()) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return mId.IsAlive() ? mObject : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!mId.IsAlive()) ThrowNullReference();
        return mObject;
    }
    T& operator*() const { return *operator->(); }
    ObjectId Id() const { return mId; }

private:
    T* mObject = nullptr;
    ObjectId mId;
};

/// Wraps a callback so that it does nothing once `owner` is destroyed: `WhileAlive(this, [this](int code) {...})`.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [id = owner->Id(), callback = std::move(callback)](auto&&... args) {
        if (id.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace keld
