#pragma once

#include "battle/object/BattleTypes.h"

namespace keld {

/// Parameters that many hits carry alike, such as every bullet rolled from one skill by one caster: made once, shared,
/// and never changed afterwards. Reads as an empty bag when it holds none.
class SharedParams {
public:
    SharedParams() = default;
    explicit SharedParams(std::shared_ptr<const Bag> bag) : mBag(std::move(bag)) {}

    operator const Bag&() const { return mBag ? *mBag : Empty(); }

private:
    static const Bag& Empty() {
        static const Bag kEmpty;
        return kEmpty;
    }

    std::shared_ptr<const Bag> mBag;
};

/// One hit on its way from the attacker's roll to the target.
struct BattleHurtData {
    /// Null for damage over time.
    UnitPtr mAttacker;
    float mDamage = 0;
    bool mIsCrit = false;
    AttackType mAttackType = AttackType::NONE;
    bool mPrintDamage = true;
    /// What a bullet needs to roll the hit again: "skillID", "AttackType", "damageRate" and "creater".
    SharedParams param;

    /// Takes over everything but the print flag.
    void Clone(const BattleHurtData& source) {
        const bool printDamage = mPrintDamage;
        *this = source;
        mPrintDamage = printDamage;
    }
    /// The same without `param`, for a hit that is dealt at once and never rolled again.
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
