#pragma once

#include <array>

#include "config/AttributeType.h"

namespace keld {

/// One stat: its five parts, and their combined value, which is worked out again only after a write.
class AttributeData {
public:
    /// In the order of the last digit of a part's id.
    enum Part { kBase, kFixed, kPercent, kFinalFixed, kFinalPercent, kPartCount };

    float Get() const;
    float GetPart(Part part) const { return mParts[part]; }
    void SetPart(Part part, float value) {
        mParts[part] = value;
        mIsChange = true;
    }

private:
    std::array<float, kPartCount> mParts{};
    mutable float mfinalValue = 0;
    mutable bool mIsChange = false;
};

/// The numbers of a unit or of the car. A stat's id reads its final value and writes its base; a part's id reads and
/// writes that part. An id that names neither reads 0 and takes no writes.
class AttributeComponent {
public:
    /// Sets everything to 0.
    void Init() { mAttributeList.fill({}); }

    float GetAbilityByType(AttributeType type) const;
    void SetAbilityByType(AttributeType type, float value);
    void ChangeAbilityByType(AttributeType type, float value);

    // These take a stat's id only.
    void SetBaseAbilityByType(AttributeType stat, float value) {
        SetAbilityByType(PartOf(stat, AttributeData::kBase), value);
    }
    void SetFixedAbilityByType(AttributeType stat, float value) {
        SetAbilityByType(PartOf(stat, AttributeData::kFixed), value);
    }
    void SetPercentAbilityByType(AttributeType stat, float value) {
        SetAbilityByType(PartOf(stat, AttributeData::kPercent), value);
    }
    void ChangeBaseAbilityByType(AttributeType stat, float value) {
        ChangeAbilityByType(PartOf(stat, AttributeData::kBase), value);
    }
    void ChangeFixedAbilityByType(AttributeType stat, float value) {
        ChangeAbilityByType(PartOf(stat, AttributeData::kFixed), value);
    }
    void ChangePercentAbilityByType(AttributeType stat, float value) {
        ChangeAbilityByType(PartOf(stat, AttributeData::kPercent), value);
    }
    /// The percentage part.
    float GetPrefectValue(AttributeType stat) const { return GetAbilityByType(PartOf(stat, AttributeData::kPercent)); }

private:
#define KELD_COUNT_STAT(name, id) +1
    static constexpr int kStatCount = 0 KELD_STATS(KELD_COUNT_STAT);
#undef KELD_COUNT_STAT

    static AttributeType PartOf(AttributeType stat, AttributeData::Part part);

    std::array<AttributeData, kStatCount> mAttributeList;
};

}  // namespace keld
