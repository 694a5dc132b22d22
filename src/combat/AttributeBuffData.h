#pragma once

#include <string>

#include "combat/CombatTypes.h"
#include "config/AttributeType.h"
#include "engine/assets/Template.h"

namespace keld {

/// How a buff acts: once and taken back at its end, at every interval, or for a number of rounds.
enum class EffectUseType { None, Interval, Round };
DESCRIBE_ENUM(EffectUseType, None, Interval, Round)

/// Who receives an effect. `Ship` is the hero.
enum class EffectTargetType {
    Self = 1,
    OneRandomTeammate,
    AllTeammate,
    AllTeammateInRange,
    HeaviestInjuryTeammate,
    Ship,
    AllTurret,
    HitUnit,
    RandomOneTurret,
    HitUnitArea,
    AllTeammateRobat,
};
DESCRIBE_ENUM(EffectTargetType, Self, OneRandomTeammate, AllTeammate, AllTeammateInRange, HeaviestInjuryTeammate, Ship,
              AllTurret, HitUnit, RandomOneTurret, HitUnitArea, AllTeammateRobat)

/// One configured effect on units: a timed buff, or an immediate heal, push, score or attribute change.
struct AttributeBuffData {
    /// The skill whose bonuses scale the effect.
    std::string mSkillID;
    EffectTargetType mEffectTargetType = EffectTargetType::Self;
    float mEffectTargetRange = 0;
    /// Fire bonuses raise the value, ice bonuses the duration.
    AttackType mAttackType = AttackType::NONE;

    AttributeType mAttributeType = AttributeType::Attack;
    float mAttributeValue = 0;
    FormulaType mLevelChangeFormulaType = FormulaType::None;
    float mLevelChangeValue = 0;
    /// Multiplies the value by `mSpecialAttributeType` of the creator, or of the target.
    bool mIsSpecialAttributeValue = false;
    bool mIsUseTargetAttributeValue = false;
    AttributeType mSpecialAttributeType = AttributeType::Attack;

    /// A chance that the buff gets another value and uniqueness id.
    bool mIsHaveSpecialChange = false;
    int mSpecialChangeProbability = 0;
    float mSpecialBuffValue = 0;
    std::string mSpecialSign;

    /// A timed buff rather than an immediate change.
    bool mIsBuff = false;
    EffectUseType mEffectUseType = EffectUseType::None;
    float mIntervalTime = 0;
    int mRoundTime = 0;
    /// Seconds; 0 or less never runs out.
    float mDuration = -1;
    /// A unit carries one buff with this id at most. The id also chooses the status look.
    bool mIsUniqueness = false;
    std::string mUniquenessId;
    bool mIsStackable = false;
    int mCanStackableNum = 1;
    bool mIsBeneficial = false;
    /// Ends when the pull phase returns.
    bool mIsExitByOtherRound = false;

    float mForcePower = 0;
    float mForceDuration = 0;
    bool mIsFixedForceDir = false;
    /// Degrees; -1 pulls the target to what hit it.
    float mForceDir = 0;

    bool mIsHaveEffectRes = false;
    Template mEffectRes;
    /// Seconds before the effect shows.
    float mEffectResTimer = 0;
    /// 0 means 1.
    float mEffectResScale = 0;

    void Describe(Fields& fields);
};

}  // namespace keld
