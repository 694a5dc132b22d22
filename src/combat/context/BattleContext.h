#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "app/core/CustomBehaviour.h"
#include "combat/context/CombatEvent.h"
#include "combat/runtime/Entity.h"
#include "combat/unit/UnitEntity.h"

namespace QV::Combat {

class DamageRangeConfig;

enum class BattleStatus { None, Running, Pasue, GameOver };

/// Two bounds of a value.
struct Range {
    float Start = 0;
    float End = 0;

    float Diff() const { return End - Start; }
    bool ContainValue(float value) const { return Start <= value && value <= End; }
    /// From the lowest to the highest finite float.
    static Range Max() { return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()}; }
};

/// The names of the scene's physics layers.
struct LayerType {
    static constexpr const char* LayerUnitSelf = "LayerUnitSelf";
    static constexpr const char* LayerUnitEnemy = "LayerUnitEnemy";
    static constexpr const char* LayerWall = "LayerWall";
    static constexpr const char* LayerFence = "LayerFence";
    static constexpr const char* LayerBullet = "LayerBullet";
};

/// A scene behaviour whose fixed step has another name, so that a subclass may name an event `OnFixedUpdate`.
class FixedStepBehaviour : public keld::CustomBehaviour {
protected:
    virtual void FixedStep() = 0;

private:
    void OnFixedUpdate() final { FixedStep(); }
};

/// One battle of the combat runtime, as a scene behaviour: it owns the entity tree, drives it while the battle
/// runs, keeps the two teams and answers the target queries of skills, bullets and AI.
class BattleContext : public FixedStepBehaviour {
public:
    using UnitList = std::vector<std::shared_ptr<UnitEntity>>;

    static BattleContext* Instance();

    keld::Ref<keld::Node> mBattleRoot;
    UnitList mSelfTeamList;
    UnitList mEnemyTeamList;
    std::shared_ptr<UnitEntity> mPlayerUnit;
    BattleStatus mGameStatus = BattleStatus::None;
    ComponentType mAIComponentType = ComponentType::Of<DefaultAIComponent>();
    ComponentType mBehaviorComponentType = ComponentType::Of<BehaviorComponent>();
    std::vector<ComponentType> mExpandComponentList;
    bool mIsAIEnable = true;
    float mTimeScale = 1;

    std::function<void(UnitEntity*)> OnUnitInitAfter;
    CombatEvent<> OnEnemyClear;
    CombatEvent<> OnSelfClear;
    CombatEvent<UnitEntity*> OnUnitDead;
    CombatEvent<float> OnFixedUpdate;
    std::function<void(UnitEntity*, int, int)> OnHpChanged;

    bool mIsRunning() const { return mGameStatus == BattleStatus::Running; }
    float mTimeDelta() const;
    float mFixedDeltaTime() const;

    void StartBattle();
    void PasueBattle() { mGameStatus = BattleStatus::Pasue; }
    void ResumeBattle();
    void RevertBattle() { mGameStatus = BattleStatus::None; }
    void EndBattle() { mGameStatus = BattleStatus::GameOver; }
    void ResetBattle();

    void AddUnitEntity(const std::shared_ptr<UnitEntity>& unitEntity);
    void RemoveUnitEntity(UnitEntity* unitEntity);

    std::shared_ptr<UnitEntity> FindFirstEnemyUnit(GroupType selfGroupType) const;
    std::shared_ptr<UnitEntity> FindNearTarget(const UnitList& list, keld::Vec3 centerPosition, Range range) const;
    /// None without a unit.
    std::shared_ptr<UnitEntity> FindNearEnemy(const UnitEntity* unitEntity, Range range) const;
    std::shared_ptr<UnitEntity> FindNearFriend(const UnitEntity* unitEntity, Range range) const;
    std::shared_ptr<UnitEntity> FindNearUnit(const UnitEntity* unitEntity, GroupType groupType, Range range) const;
    UnitList GetTargetUnits(const DamageRangeConfig& damageRangeConfig, const std::shared_ptr<UnitEntity>& targetUnit,
                            keld::Vec3 centerPoint, float rotation, GroupType affectGroupType,
                            GroupType attackerGroupType) const;
    UnitList GetUnitsByCircleRange(keld::Vec3 centerPosition, float minRange, float maxRange,
                                   GroupType targetGroupType) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void FixedStep() override;

private:
    const UnitList& OwnList(const UnitEntity& unit) const;
    const UnitList& OppositeList(const UnitEntity& unit) const;
};

}  // namespace QV::Combat
