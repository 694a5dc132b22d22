#pragma once

#include <optional>

#include "battle/object/BattleTypes.h"
#include "combat/AttributeBuffData.h"

namespace keld {

/// The uniqueness ids that mean something to a unit.
namespace BuffId {
inline constexpr std::string_view kFrozen = "Forst";
inline constexpr std::string_view kSlowed = "Retard";
inline constexpr std::string_view kBurning = "Fire";
inline constexpr std::string_view kStunned = "Stun";
inline constexpr std::string_view kPoisoned = "Poison";
inline constexpr std::string_view kStatic = "Static";
inline constexpr std::string_view kExcited = "XingFenJi";
inline constexpr std::string_view kHasted = "EquipEntry_8";
}  // namespace BuffId

/// A running buff on one unit.
class BattleBuffData {
public:
    void Init(AttributeType type, float value, float duration);
    /// `value` replaces the record's own; the level formula applies to either.
    void InitByAttributeBuffData(const AttributeBuffData& record, int level, std::optional<float> value = {});

    /// Runs the timer.
    void battleUpdate(float dt);
    /// Runs the interval, at which a buff on `Hp` hurts the unit.
    void UpdateByUnitObjectData(BattleUnitObjectData& unit, float dt);
    /// Counts one round of a `Round` buff.
    void StartBufferByRoundType();
    void ResetBuffTimer() { mBuffTimer = mDuration; }
    void ResetBuffRound() { mRoundCount = 0; }
    void AddStackableNum(int count) { mCurStackableNum += count; }
    bool IsMaxStackableNum() const { return mCurStackableNum >= mCanStackableNum; }

    void AddEffect(BattleUnitObjectData& unit) { AddEffectOf(*this, unit); }
    /// Stacks or refreshes this buff with another of its uniqueness id.
    void Absorb(const BattleBuffData& newer, BattleUnitObjectData& unit);
    /// Takes back what this buff and its stacks have changed, once.
    void RemoveEffect(BattleUnitObjectData& unit);

    AttributeType mAttributeType = AttributeType::Attack;
    float mAttributeValue = 0;
    EffectUseType mEffectUseType = EffectUseType::None;
    AttackType mAttackType = AttackType::NONE;
    std::string mBelongSkillName;

    /// What the timer restarts at; with 0 or less the buff never runs out.
    float mDuration = 0;
    float mBuffTimer = 0;
    float mIntervalTime = 0;
    float mMaxIntervalTime = 0;
    int mRoundCount = 0;
    int mMaxRoundCount = 0;
    bool mIsOver = false;

    bool mIsmIsUniqueness = false;
    std::string mUniquenessId;
    bool mIsStackable = false;
    int mCanStackableNum = 1;
    int mCurStackableNum = 1;
    bool mIsBeneficial = false;
    bool mIsExitByOtherRound = false;

private:
    void AddEffectOf(const BattleBuffData& source, BattleUnitObjectData& unit);
    void RollSpecialChange(const AttributeBuffData& record);

    std::vector<std::pair<AttributeType, float>> mApplied;
};

using BuffPtr = std::shared_ptr<BattleBuffData>;

/// A push that moves a unit for a while.
struct BattleForceData {
    /// Units per second.
    float mForcePower = 0;
    float mForceDir = 0;
    float mForceDuration = 0;
    /// Where the push stops moving the unit, if anywhere.
    std::optional<Vec2> mEndPos = {};
    float mForceTimer = 0;
    bool mIsActive = true;
    /// The end point has been reached.
    bool mIsStatic = false;

    void BattleUpdate(float dt, BattleBaseObjectData& unit);
};

/// `pos`, with each coordinate that has come within 0.1 of the goal's put on it.
Vec2 SnapAxes(Vec2 pos, Vec2 goal);

}  // namespace keld
