#pragma once

#include "battle/object/BattleTypes.h"

namespace keld {

class BattleUnitExecution;
class SkillDataObject;
struct Static_Skill_t;

/// The hero's normal attack.
inline constexpr std::string_view kNormalAttackSkillId = "P111";

/// What the bullets of a skill's last roll carry, and the bag that the roll read. The carried bag is kept only while a
/// bullet holds it, so that a crowd of bullets in the air shares one instead of each building its own.
struct BulletRolls {
    std::weak_ptr<const Bag> carried;
    /// The caster and damage rate that `carried` names.
    const BattleUnitObjectData* caster = nullptr;
    float rate = 0;
    /// The skill and attack that both bags name, and whether `roll` holds the lightning bonus.
    std::string skill;
    AttackType attack = AttackType::NONE;
    bool lightning = false;
    Bag roll;
};

/// One skill of one unit: its level, cooldown and trigger, backed by the skill's data asset.
class BattleSkillData : public std::enable_shared_from_this<BattleSkillData> {
public:
    /// Loads the skill's asset. Without a row or an asset it logs an error, and the skill can never be started.
    void Init(const std::string& skillId, const UnitPtr& owner);
    void BattleUpdate(float dt);

    bool CanUse() const { return mCooldownTime == 0; }
    /// Restarts the cooldown and plays the skill's sound.
    void CoolDown();
    /// The full cooldown after attack speed and upgrades.
    float GetCurCooldownValue() const;
    /// From 0 just after a use to 1 when ready.
    float GetCoolDownPercent() const;
    /// A new execution that still needs its caster and parameters; null when the asset names none.
    std::shared_ptr<BattleUnitExecution> CreateExecution();

    /// The row in the skill table, or null.
    const Static_Skill_t* Row() const { return mRow; }
    /// The name under which its uses and damage are counted; empty without a row.
    const std::string& StatisticsName() const;

    void LevelUp() { ++mLevel; }
    float GetSkillCheckRange() const { return mCheckRange; }
    void ChangeCooldownValueByAttackSpeed(float attackSpeed);
    void ChangeCheckRangeByAttackRange(float attackRange) { mCheckRange *= attackRange; }
    /// Waits `seconds`, or for 0 as long as at the start of the fight.
    void ResetAwakeColdTime(float seconds) { mCooldownTime = seconds == 0 ? mAwakeColdTime : seconds; }

    float GetCurTriggerNeedMoveDis() const;
    void ResetNeedMoveDis(float overshoot) { mNeedMoveDis = GetCurTriggerNeedMoveDis() - overshoot; }
    /// Counts a distance travelled; true whenever the asset's distance is complete.
    bool CheckFinishNeedMoveDis(float distance);
    void ResetCount(float overshoot) { mCountValue = TriggerCount() - overshoot; }
    /// Counts events; true whenever the asset's count is complete.
    bool IsFinishNeedCount(float count);

    std::string mSkillId;
    /// Shared by every skill of the same model; null when it could not be loaded.
    std::shared_ptr<SkillDataObject> mSkillData;
    std::weak_ptr<BattleUnitObjectData> mOwner;
    int mLevel = 1;
    int mUniqueKey = 1;
    /// The key of a unit that goes when the skill is removed, or -1.
    int mRelationUnitKey = -1;
    bool mIsBaseAttack = false;

    /// Seconds until it is ready.
    float mCooldownTime = 0;
    float mCooldownValue = 0;
    float mAwakeColdTime = 0;
    float mCheckRange = 0;
    float mNeedRage = 0;
    int mSkillUsePriority = 0;
    bool mIsUnique = false;

    EventTriggerBaseType mTriggerType = EventTriggerBaseType::None;
    std::string mTriggerKey;
    int mTriggerProbability = 0;
    bool mIsEffectByOtherTriggerProbability = false;
    bool mIsTriggerCountEffectByOther = false;
    bool mIsNeedCount = false;
    float mCountValue = 0;
    float mNeedMoveDis = 0;
    BulletRolls mBulletRolls;

private:
    void CopyAsset(const SkillDataObject& asset);
    float TriggerCount() const;
    bool WaitsForRage() const;

    const Static_Skill_t* mRow = nullptr;
    bool mIsFaultReported = false;
};

}  // namespace keld
