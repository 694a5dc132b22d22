#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace keld {

/// Hears a native library's events, on a thread of the library's own.
class NativeEventCallback {
public:
    virtual ~NativeEventCallback() = default;
    virtual void onEvent(const std::string& json) = 0;
};

/// A class of a native library, reached as a phone's bridge reaches one: by the names of its static methods.
class NativeClass {
public:
    virtual ~NativeClass() = default;
    /// Throws `std::invalid_argument` for a method that it lacks.
    virtual Value CallStatic(std::string_view method, const std::vector<Value>& arguments) = 0;
};

/// The class of that qualified name; null when no library has it.
NativeClass* FindNativeClass(std::string_view qualifiedName);

}  // namespace keld
