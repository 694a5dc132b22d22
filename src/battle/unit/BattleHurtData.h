#pragma once

#include "battle/object/BattleTypes.h"

namespace keld {

/// One hit on its way from the attacker's roll to the target.
struct BattleHurtData {
    /// Null for damage over time.
    UnitPtr mAttacker;
    float mDamage = 0;
    bool mIsCrit = false;
    AttackType mAttackType = AttackType::NONE;
    bool mPrintDamage = true;
    /// What a bullet needs to roll the hit again: "skillID", "AttackType", "damageRate" and "creater".
    Bag param;

    /// Takes over everything but the print flag.
    void Clone(const BattleHurtData& source) {
        const bool printDamage = mPrintDamage;
        *this = source;
        mPrintDamage = printDamage;
    }
    /// The same without `param`, for a hit that is dealt at once and never rolled again: copying the bag would cost
    /// a crowd's every hit several allocations.
    void CloneWithoutParam(const BattleHurtData& source) {
        mAttacker = source.mAttacker;
        mDamage = source.mDamage;
        mIsCrit = source.mIsCrit;
        mAttackType = source.mAttackType;
    }
};

/// The form in which a bag holds "hurtData".
using HurtPtr = std::shared_ptr<BattleHurtData>;

}  // namespace keld
