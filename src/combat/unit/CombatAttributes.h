/*
 * Defines the numbering of unit attributes and the component that stores them. The numbering
 * carries the logic: an attribute's id times ten plus a digit from 1 to 5 names one of its parts,
 * so a part leads back to its attribute by integer division. Callers write parts through Set and
 * read the derived attribute through the index operator. Setup must run before the owner is known
 * and the stored ids exist.
 */
#pragma once

#include <unordered_map>

#include "combat/runtime/Entity.h"

namespace QV::Combat {

class UnitEntity;

/// The framework's own attribute ids: `Hp` is the current health; every other attribute X has the parts X·10+1 to
/// X·10+5 (Base, Add, Pct, FinalAdd, FinalPct; the percents are whole numbers).
enum class AttributeType {
    // Has no parts: it is written directly, and a write to it derives no other attribute.
    Hp = 1000,
    // The ids run on from here without gaps, and Setup fills them as a range. The part ids below
    // are fixed numbers, so inserting a name in the middle would separate the later attributes
    // from their parts.
    MaxHP,
    AttackPower,
    CritProbability,
    MoveSpeed,
    AttackSpeed,
    CritMultiplier,
    Momentum,
    MissPR,
    FallPR,
    StandUpPR,
    NormalAttackDamage,
    HeavyAttackDamage,
    Defense,
    JumpAttackDamage,
    SkillDamage,
    SkillResist,
    ImmuneFillNum,
    // The end of the range that Setup fills, 1018; an attribute added after it needs that bound
    // moved as well.
    RepelLen,
    // Recompute ignores ids below this value, which keeps the attributes themselves from being
    // taken for parts.
    Max = 10000,
    // The parts of each attribute; those of `NormalAttackDamage` are named `NormalAttack...`.
    MaxHPBase = 10011,
    MaxHPAdd = 10012,
    MaxHPPct = 10013,
    MaxHPFinalAdd = 10014,
    MaxHPFinalPct = 10015,
    AttackPowerBase = 10021,
    AttackPowerAdd = 10022,
    AttackPowerPct = 10023,
    AttackPowerFinalAdd = 10024,
    AttackPowerFinalPct = 10025,
    CritProbabilityBase = 10031,
    CritProbabilityAdd = 10032,
    CritProbabilityPct = 10033,
    CritProbabilityFinalAdd = 10034,
    CritProbabilityFinalPct = 10035,
    MoveSpeedBase = 10041,
    MoveSpeedAdd = 10042,
    MoveSpeedPct = 10043,
    MoveSpeedFinalAdd = 10044,
    MoveSpeedFinalPct = 10045,
    // Writing a part of this attribute also refreshes the attack interval.
    AttackSpeedBase = 10051,
    AttackSpeedAdd = 10052,
    AttackSpeedPct = 10053,
    AttackSpeedFinalAdd = 10054,
    AttackSpeedFinalPct = 10055,
    CritMultiplierBase = 10061,
    CritMultiplierAdd = 10062,
    CritMultiplierPct = 10063,
    CritMultiplierFinalAdd = 10064,
    CritMultiplierFinalPct = 10065,
    MomentumBase = 10071,
    MomentumAdd = 10072,
    MomentumPct = 10073,
    MomentumFinalAdd = 10074,
    MomentumFinalPct = 10075,
    MissPRBase = 10081,
    MissPRAdd = 10082,
    MissPRPct = 10083,
    MissPRFinalAdd = 10084,
    MissPRFinalPct = 10085,
    FallPRBase = 10091,
    FallPRAdd = 10092,
    FallPRPct = 10093,
    FallPRFinalAdd = 10094,
    FallPRFinalPct = 10095,
    // The tenth attribute carries into the next digit: 1010 * 10 + 1 is 10101.
    StandUpPRBase = 10101,
    StandUpPRAdd = 10102,
    StandUpPRPct = 10103,
    StandUpPRFinalAdd = 10104,
    StandUpPRFinalPct = 10105,
    NormalAttackBase = 10111,
    NormalAttackAdd = 10112,
    NormalAttackPct = 10113,
    NormalAttackFinalAdd = 10114,
    NormalAttackFinalPct = 10115,
    HeavyAttackDamageBase = 10121,
    HeavyAttackDamageAdd = 10122,
    HeavyAttackDamagePct = 10123,
    HeavyAttackDamageFinalAdd = 10124,
    HeavyAttackDamageFinalPct = 10125,
    DefenseBase = 10131,
    DefenseAdd = 10132,
    DefensePct = 10133,
    DefenseFinalAdd = 10134,
    DefenseFinalPct = 10135,
    JumpAttackDamageBase = 10141,
    JumpAttackDamageAdd = 10142,
    JumpAttackDamagePct = 10143,
    JumpAttackDamageFinalAdd = 10144,
    JumpAttackDamageFinalPct = 10145,
    SkillDamageBase = 10151,
    SkillDamageAdd = 10152,
    SkillDamagePct = 10153,
    SkillDamageFinalAdd = 10154,
    SkillDamageFinalPct = 10155,
    SkillResistBase = 10161,
    SkillResistAdd = 10162,
    SkillResistPct = 10163,
    SkillResistFinalAdd = 10164,
    SkillResistFinalPct = 10165,
    ImmuneFillNumBase = 10171,
    ImmuneFillNumAdd = 10172,
    ImmuneFillNumPct = 10173,
    ImmuneFillNumFinalAdd = 10174,
    ImmuneFillNumFinalPct = 10175,
    RepelLenBase = 10181,
    RepelLenAdd = 10182,
    RepelLenPct = 10183,
    RepelLenFinalAdd = 10184,
    RepelLenFinalPct = 10185,
};

/// The parts of an attribute, by their last digit.
enum class AttributePart { Base = 1, Add, Pct, FinalAdd, FinalPct };

constexpr int AttributeId(AttributeType type) { return static_cast<int>(type); }
// AttackPower with Pct gives 1002 * 10 + 3 = 10023. Not meant for Hp, which has no parts.
constexpr int AttributeId(AttributeType type, AttributePart part) {
    return static_cast<int>(type) * 10 + static_cast<int>(part);
}

/// A unit's attributes by id: writing a part recomputes its attribute, and `Hp` follows a change of `MaxHP`.
class AttributeComponent : public Component {
public:
    // Seconds. It equals 100 / kSlowestAttackSpeed, so the interval does not jump at the limit;
    // change the two together.
    static constexpr float kSlowestAttackInterval = 5;
    static constexpr int kSlowestAttackSpeed = 20;

    // Writing here directly skips the recomputation and the health notification; Set does both.
    std::unordered_map<int, int> NumericDic;

    void Setup(InitValue initData) override;

    /// 0 for an id that is not stored.
    int operator[](int id) const;
    int operator[](AttributeType type) const { return (*this)[AttributeId(type)]; }
    // Does not limit the value: a direct write of Hp is stored as given, while AddHP keeps it
    // within bounds.
    void Set(int id, int value);
    void Set(AttributeType type, int value) { Set(AttributeId(type), value); }
    void AddHP(int hp);
    float mAttackInterval() const { return mAttackIntervalSeconds; }
    // Null before Setup, and when the entity is not a unit.
    UnitEntity* mOwnerUnit() const { return mOwner; }

private:
    void Recompute(int id);

    UnitEntity* mOwner = nullptr;
    // Holds until a changed AttackSpeed part is written; the zeros that Setup stores do not touch
    // it.
    float mAttackIntervalSeconds = 2;
};

}  // namespace QV::Combat
