#pragma once

#include <vector>

#include "config/AttributeType.h"

namespace keld::GameFunction {

/// Adds under the attribute whose id a table gives. An unknown id is logged and skipped.
void AddAttribute(AttributeMap& attributes, int id, float value);
/// Adds every entry of `more`.
void AddAttributes(AttributeMap& attributes, const AttributeMap& more);
/// Adds the parallel id and value lists of a table row.
void AddAttributes(AttributeMap& attributes, const std::vector<int>& ids, const std::vector<float>& values);
/// Every attribute and part there is, at 0.
AttributeMap FullAttributeMap();

/// ((Base + Add) x (1 + Pct) + FinalAdd) x (1 + FinalPct) of a stat.
float GetFinalAttribute(int attribute, const AttributeMap& attributes);
inline float GetFinalAttribute(AttributeType attribute, const AttributeMap& attributes) {
    return GetFinalAttribute(static_cast<int>(attribute), attributes);
}
inline float GetAttributeMaxValue(int attribute, const AttributeMap& attributes) {
    return GetFinalAttribute(attribute, attributes);
}
/// The sum of two maps.
AttributeMap GetCompoundAttr(const AttributeMap& a, const AttributeMap& b);

}  // namespace keld::GameFunction
