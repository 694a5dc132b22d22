#pragma once

#include <string>

#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace keld {

/// A call that a template wires up: "Method", "Method(text)" or "Method(3)". It goes to the nearest component, on
/// the sender's node or above, that offers the method in its `Describe`:
/// `fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });`
struct Event {
    std::string method;
    Value argument;

    bool IsSet() const { return !method.empty(); }
    /// Does nothing when unset; logs an error when nobody offers the method.
    void Invoke(Node& sender) const;
};

DECLARE_CODEC(Event);

/// Calls `method` on the nearest component at or above `sender` that offers it; false when none does.
bool CallUpwards(Node& sender, std::string_view method, const Value& argument = {});

}  // namespace keld
