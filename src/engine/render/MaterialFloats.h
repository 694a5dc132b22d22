#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"

namespace keld {

/// Named float properties of the renderer on the same node, such as the "_Arc1" and "_Angle" of a sector. A renderer
/// that knows a name reads it; the others keep it as data.
class MaterialFloats : public Component {
public:
    MaterialFloats() : Component(Role::Material) {}

    /// The one on a node, or null; found without a cast, for what draws every frame.
    static const MaterialFloats* Of(const Node& node);

    void SetFloat(const std::string& name, float value) { mFloats[name] = value; }
    /// `fallback` for a property that was never set.
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasFloat(const std::string& name) const { return mFloats.Find(name) != nullptr; }

private:
    OrderedMap<std::string, float> mFloats;
};

}  // namespace keld
