#pragma once

#include <deque>

#include "battle/object/BattleBaseObjectData.h"
#include "battle/unit/AttributeComponent.h"
#include "battle/unit/BattleBuffData.h"
#include "battle/unit/BattleHurtData.h"
#include "battle/unit/BattleSkillData.h"
#include "battle/unit/EventComponent.h"
#include "engine/scene/Node.h"

namespace keld {

class BattleBaseAI;
class BattleUnitConfig;
struct Static_Enemy_t;

enum class BattleUnitState { IDLE = 1, LINE_ATTACK, ONHURT, DEAD, HIT_FLY };

/// The hero's unit id.
inline constexpr std::string_view kHeroUnitId = "UnitPlayer";

/// The logic half of everything that fights: the hero, robots, drones, summons and enemies.
///
/// Make one with `BattleController::CreateUnitData`, call one of the kind initialisers, and give it a view with
/// `BattleStage::AddUnitView`.
class BattleUnitObjectData : public BattleBaseObjectData {
public:
    BattleUnitObjectData();
    ~BattleUnitObjectData() override;

    // Creation (UnitCreation.cpp).

    void Init() override;
    /// Stand-in values, most of which the kind initialisers overwrite.
    void InitAttribute();
    void InitPlayerHero();
    void InitRobatData(int slot, const std::string& brickPropId);
    void InitIceUAVData(const std::string& brickPropId);
    /// A flyer that dies when its skill's time is up.
    void InitNoPeopleFlyData(const std::string& brickPropId);
    /// A companion that stays on the hero.
    void InitBySummonConfig(const std::string& summonId, BattleObjectCampType camp,
                            const std::vector<std::string>& skillIds);
    void InitByEnemyId(const std::string& enemyId, int level);

    UnitPtr Self() { return std::static_pointer_cast<BattleUnitObjectData>(shared_from_this()); }
    /// The hero stays in the level's lists when he dies, as he may be revived.
    bool IsHero() const { return mIsPlayer && !mNoneCampType; }
    /// A robot or a drone.
    bool IsRobot() const;
    /// The settings on its view's node, or null.
    BattleUnitConfig* Config() const;

    // The frame step, actions and movement (UnitUpdate.cpp).

    void BattleUpdate(float dt) override;
    void OnRemoved() override;
    void UpdateAI(float dt);
    void UpdateSkillList(float dt);
    void UpdateExecutionList(float dt);
    void UpdateBindingPos();
    void UpdateDestoryDownTime(float dt);

    /// Makes it the main action, finishing the one that runs.
    void StartNewAction(ExecutionPtr action);
    /// Runs it beside the main action.
    void StartNewCurActionList(ExecutionPtr action);
    /// Starts it and runs it whatever the AI does.
    void AddBattleExecution(const ExecutionPtr& execution);
    bool IsHaveExecuteAction() const;

    void CheckPosBoundary() override;
    float GetMoveSpeed() const override { return Stat(AttributeType::MoveSpeed); }
    bool JudgeIsStatic() const { return GetMoveSpeed() == 0; }
    void UpdateMoveToTarget(float dt, Vec3 target);
    /// Moves without turning; an angle of -1 means the way it faces.
    void UpdateMoveForward(float dt, float angle = -1);
    void UpdateRandomMove(float dt);
    /// Glides to `target` over the following frames, the faster the smaller `time` is.
    void UpdateMoveToTargetByAnim(float time, Vec3 target, std::function<void()> onArrival);
    void SetMoveStatus(bool moving) const;
    void SetRotationZ(float angle) const;
    void SetBindingObject(Node* node) { mBindingObject = node; }
    void AddSwimBubble();
    void AddBubble(Vec2 pos, float scale, float angle, float delay, float speed);

    // Vitals and targeting (UnitVitals.cpp).

    float Stat(AttributeType type) const { return mAttributeComponent.GetAbilityByType(type); }
    /// A change of a part of `MaxHp` moves `Hp` with it.
    void ChangeAttributeByType(AttributeType type, float value);
    int GetCurHp() const { return CeilToInt(Stat(AttributeType::Hp)); }
    int GetMaxHp() const { return CeilToInt(Stat(AttributeType::MaxHp)); }
    int GetCurMp() const { return CeilToInt(Stat(AttributeType::Mp)); }
    int GetMaxMp() const { return CeilToInt(Stat(AttributeType::MaxMp)); }
    int GetCurRage() const { return CeilToInt(Stat(AttributeType::CurRage)); }
    int GetMaxRage() const { return CeilToInt(Stat(AttributeType::MaxRage)); }
    /// Heals and shows the number.
    void RecoveryHp(float amount);
    /// Heals a fraction of the maximum, from 0 at the lowest.
    void RecoveryHpPerfect(float fraction);
    /// Heals a fraction of what it has.
    void RecoveryCurHpPerfect(float fraction);
    void RecoveryShildTemp(float amount);
    void RecoveryMp(float amount);
    void ConsumeMp(float amount);
    void RecoveryRage(float amount);
    void RecoveryRageByKill();
    void UseAllRage();
    bool isFullRage() const { return GetCurRage() == GetMaxRage(); }
    float GetRagePercent() const;
    /// Drops the temporary shield between fights.
    void ResetPlerAttr();

    bool IsEnableAttacked() const;
    bool IsHaveLockOnTarget() const { return mCurLockOnTarget && mCurLockOnTarget->IsEnableAttacked(); }
    bool IsTargetInAttackRange(const BattleSkillData& skill, const BattleBodyComponent& body) const;
    /// Whether the lock-on target is within the skill's range.
    bool IsTargetInAttackRange(const BattleSkillData& skill) const;
    bool IsTargetInBaseAttackRange() const { return mBaseAttackSkill && IsTargetInAttackRange(*mBaseAttackSkill); }
    /// A skill with less range is never chosen by the AI.
    static bool IsPlayerInSkillRange(float range) { return range >= 1; }
    bool CanBaseAttack() const { return mBaseAttackSkill && mBaseAttackSkill->CanUse(); }

    // Damage and death (UnitDamage.cpp).

    /// Rolls one hit. The player's side reads "skillID", "AttackType" and "SpecialDeamgePct" and ignores `rate`.
    BattleHurtData GetBattleHurtData(float rate, const Bag& parameters = {});
    void Onhurt(BattleHurtData hurt, const std::string& skillId);
    void Dead();
    /// The unit's own reaction to an event, after its skills have had theirs.
    void CheckTrigger(EventTriggerBaseType event, const TriggerData& data);

    // Skills (UnitSkills.cpp).

    /// A skill that belongs to the unit but is not in its list.
    SkillPtr CreateBattleSkillData(const std::string& skillId, int level = 1);
    /// A unique skill that the unit has already is returned without being added.
    SkillPtr AddSkillById(const std::string& skillId, int level = 1);
    SkillPtr AddUniqueSkillById(const std::string& skillId);
    /// Adds a new skill whatever the unit has.
    SkillPtr GetBattleSkillByID(const std::string& skillId);
    void AddBaseAttackSkillById(const std::string& skillId);
    void ChangeBaseAttackSkillById(const std::string& skillId);
    void AddSuperSkillById(const std::string& skillId);
    void PresetSpecialSkill();
    bool IsHaveSkillById(std::string_view skillId) const { return GetSkillDataById(skillId) != nullptr; }
    /// The last skill with that id, or null.
    SkillPtr GetSkillDataById(std::string_view skillId) const;
    void RemoveAllSkill();
    void RemoveSkillById(const std::string& skillId, int level);
    /// Queues a skill prop for the hero's AI.
    void AddSkillPropID(const std::string& propId) { mSkillPropIDs.push_back(propId); }
    /// Takes the oldest queued prop; empty when there is none.
    std::string GetSkillPropID();

    // A skill that has nothing to run only calls the bag's "finishedCallBack".

    /// Uses the skill as the main action.
    void StartAttack(const SkillPtr& skill, Bag parameters);
    /// Uses the skill as a side action. The flag changes nothing.
    void StartAttack(const SkillPtr& skill, bool isNeedClear, Bag parameters);
    void StartBaseAttack(Bag parameters);
    /// Raises no event and is not counted.
    void StartSkillById(const std::string& skillId, Bag parameters);
    bool CanSuperskill() const { return mAceSkill && mAceSkill->CanUse(); }
    void StartSuperSkill(const Bag& parameters = {});
    void UpdateAlwaysSkill();
    /// The skill's execution with this unit as its caster, not yet running; null when it has none.
    ExecutionPtr Cast(BattleSkillData& skill, std::shared_ptr<Bag> parameters);
    /// The same with parameters of its own, moved into the execution's bag.
    ExecutionPtr Cast(BattleSkillData& skill, Bag parameters);
    void CountSkillUse(const std::string& name) const;

    // Buffs and pushes (UnitBuffs.cpp).

    void AddBuffData(const BuffPtr& buff);
    void AddBuffDataByValue(AttributeType type, float value, float duration);
    BuffPtr GetBattleBuffDataByUniquenessId(std::string_view id) const;
    /// Takes the buff's effect back; it stays listed until it runs out.
    void RemoveBuffData(BattleBuffData& buff) { buff.RemoveEffect(*this); }
    /// Ends the buffs that last until the pull phase returns.
    void RemoveBuffByCondition();
    void RemoveAllBuff();
    void UpdateBuffData(float dt);
    void UpdateBuffEffectPaint();
    /// Whether a buff has this `BuffId`.
    bool HasBuff(std::string_view id) const;
    bool IsHaveForstEffect() const { return HasBuff(BuffId::kFrozen); }
    bool IsHavePoisonEffect() const { return HasBuff(BuffId::kPoisoned); }
    bool IsInvincibleState() const;
    std::string GetPoisonEffectSkillID() const;
    /// A boss ignores pushes.
    void AddBattleForceData(const BattleForceData& force);
    void UpdateBattleForceDataList(float dt);

    std::string mUnitId;
    std::string mUnitMod;
    std::string mUnitName;
    int mLv = 1;
    int mEnemyType = 1;
    /// A robot's slot.
    int mPosId = 0;
    int64_t mUid = 0;
    bool mIsBoss = false;
    /// On the player's side.
    bool mIsPlayer = false;
    /// A companion, which cannot be attacked and is swept away when it ends.
    bool mNoneCampType = false;
    bool mIsSummon = false;

    BattleUnitState mCurBattleUnitState = BattleUnitState::IDLE;
    bool mIsDead = false;
    bool mIsHitFly = false;
    bool mIsSelfExplosion = false;
    /// Holds back the AI and the actions.
    bool mIsGuide = false;
    bool mIsTimeDestory = false;
    float mDestoryDownTime = -1;
    /// The player's side was hurt with foes about; some summons answer that.
    bool mIsTriggerBeHurt = false;
    float mContinueAttackTimer = 0;
    /// While above 0 a dead hero is about to rise again.
    int mReBrithCount = 0;

    AttributeComponent mAttributeComponent;
    EventComponent mEventComponent{*this};
    std::unique_ptr<BattleBaseAI> mBattleBaseAI;
    UnitPtr mCurLockOnTarget;

    std::vector<SkillPtr> mBattleSkillDataList;
    SkillPtr mBaseAttackSkill;
    SkillPtr mAceSkill;
    SkillPtr mSpecialSkill;
    ExecutionPtr mCurAction;
    std::vector<ExecutionPtr> mCurActionList;
    std::vector<ExecutionPtr> mBattleExecutionList;
    std::vector<BuffPtr> mBuffDataList;
    std::vector<BattleForceData> mBattleForceDataList;

private:
    void InitPlayerSide(const std::string& unitId);
    void InitGunner(const std::string& brickPropId, std::unique_ptr<BattleBaseAI> ai);
    void InitEnemyAttributes(const Static_Enemy_t& row);
    void InitEnemySkills(const Static_Enemy_t& row);
    void AddAiSkill(const std::string& skillId);

    float RollDamageTaken(BattleHurtData& hurt);
    float AbsorbByShields(float damage, float unrolled);
    void ShowHit(const BattleHurtData& hurt, float damage) const;
    void OfferHelpAtFirstHit() const;
    void SpreadPoison();
    void ScheduleRebirth();
    void SettleRebirth();
    void HealOnHit(const Bag& hit);
    int CountRebirthSkills() const;

    /// Adds to the base of `type` and keeps it within `limit`.
    void Refill(AttributeType type, float amount, int limit);
    ExecutionPtr Use(const SkillPtr& skill, Bag parameters);
    void DropSkill(size_t index);
    void RemoveBuffsWhere(bool (*condition)(const BattleBuffData&));

    std::deque<std::string> mSkillPropIDs;
    Ref<Node> mBindingObject;
    std::optional<Vec2> mCurTargetMovePos;
    bool mIsAppear = false;
    bool mIsLimitDeadTrigger = false;
    bool mIsRebirthGraceOver = false;
    bool mIsRemoved = false;
};

}  // namespace keld
