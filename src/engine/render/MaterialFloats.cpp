/*
 * Finds a node's float properties by comparing roles, so the static_cast in Of relies on
 * Role::Material belonging to this class alone.
 */
#include "engine/render/MaterialFloats.h"

namespace keld {

REGISTER_CLASS(MaterialFloats);

const MaterialFloats* MaterialFloats::Of(const Node& node) {
    for (const Component* component : node.Components()) {
        if (component->GetRole() == Role::Material) return static_cast<const MaterialFloats*>(component);
    }
    return nullptr;
}

float MaterialFloats::GetFloat(const std::string& name, float fallback) const {
    const float* value = mFloats.Find(name);
    return value ? *value : fallback;
}

}  // namespace keld
