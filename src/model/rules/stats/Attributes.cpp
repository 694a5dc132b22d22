/*
 * Holds the arithmetic on attribute maps that the other stat rules build on: table ids are checked
 * before they become keys, maps merge by summing, and the parts of a stat fold into one number.
 */
#include "model/rules/stats/Attributes.h"

#include <algorithm>

#include "engine/core/Logging.h"

namespace keld::GameFunction {

void AddAttribute(AttributeMap& attributes, int id, float value) {
    if (!IsAttributeType(id)) {
        LogError("A table names the unknown attribute {}", id);
        return;
    }
    attributes[static_cast<AttributeType>(id)] += value;
}

void AddAttributes(AttributeMap& attributes, const AttributeMap& more) {
    for (const auto& [key, value] : more) attributes[key] += value;
}

void AddAttributes(AttributeMap& attributes, const std::vector<int>& ids, const std::vector<float>& values) {
    // With three ids and two values, the first two pairs are added and the third id is logged.
    if (values.size() < ids.size()) LogError("A table gives no value for the attribute {}", ids[values.size()]);
    for (size_t i = 0; i < std::min(ids.size(), values.size()); ++i) AddAttribute(attributes, ids[i], values[i]);
}

AttributeMap FullAttributeMap() {
    AttributeMap attributes;
    for (const AttributeType key : AllAttributeTypes()) attributes[key] = 0.0f;
    return attributes;
}

float GetFinalAttribute(int attribute, const AttributeMap& attributes) {
    enum Part { kBase = 1, kAdd, kPct, kFinalAdd, kFinalPct };
    // A stat's parts sit at its id times 100 plus 1 to 5, so stat 12 reads keys 1201 to 1205. Base
    // 100, Add 20, Pct 0.5, FinalAdd 10 and FinalPct 0.1 give (120 x 1.5 + 10) x 1.1 = 209.
    const auto part = [&](Part which) { return attributes.Get(static_cast<AttributeType>(attribute * 100 + which)); };
    return ((part(kBase) + part(kAdd)) * (1.0f + part(kPct)) + part(kFinalAdd)) * (1.0f + part(kFinalPct));
}

AttributeMap GetCompoundAttr(const AttributeMap& a, const AttributeMap& b) {
    AttributeMap sum = a;
    AddAttributes(sum, b);
    return sum;
}

}  // namespace keld::GameFunction
