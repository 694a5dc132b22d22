#include "engine/render/MaterialFloats.h"

namespace keld {

REGISTER_CLASS(MaterialFloats);

float MaterialFloats::GetFloat(const std::string& name, float fallback) const {
    const float* value = mFloats.Find(name);
    return value ? *value : fallback;
}

}  // namespace keld
