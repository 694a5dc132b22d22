#pragma once

#include "combat/FrameworkRecords.h"
#include "combat/actions/ActionRecords.h"

namespace QV::Combat {

enum class DamageRangeType { Single, Circle, Sector };
DESCRIBE_ENUM(DamageRangeType, Single, Circle, Sector)

/// The area that a hit reaches: one unit, a ring or a sector of one.
class DamageRangeConfig : public ExcutionReason {
public:
    DamageRangeType mDamageRangeType = DamageRangeType::Single;
    float mMaxRange = 0;
    float mMinRange = 0;
    std::shared_ptr<DirectionFinder> mAttackDirectionConfig;
    /// The width of a sector in degrees.
    float mAngel = 0;
    keld::EffectConfig mAttackedPointEffect;
    keld::EffectConfig mAttackedUnitEffect;

    DamageRangeConfig() = default;
    explicit DamageRangeConfig(ActionExcutionReason reason)
        : ExcutionReason(reason), mAttackDirectionConfig(std::make_shared<DirectionFinder>(reason)) {}
    void Describe(keld::Fields& fields) override;
    bool IsShow_Range() const { return mDamageRangeType != DamageRangeType::Single; }
    bool IsShow_Direction() const { return mDamageRangeType == DamageRangeType::Sector; }
};

}  // namespace QV::Combat
