#pragma once

#include "battle/level/BattleController.h"

namespace keld {

enum class EffectUnitType;

/// The rarer questions about a level's objects, and orders to many of them at once.
class FieldSurvey {
public:
    using Camp = BattleObjectCampType;

    /// What `GetNearestEnemyDis` answers when there is nobody.
    static constexpr float kNoDistance = 99999;

    explicit FieldSurvey(const BattleController& level) : mLevel(level) {}

    float GetNearestEnemyDis(Vec3 pos, Camp camp) const;
    /// The nearest attackable unit above the point for `UP`, else below it; null when there is none.
    UnitPtr GetOneNearestEnemyByPosAndDir(Vec3 pos, Camp camp, BattleObjectDirectionType direction) const;
    bool IsNotHaveEnemy() const { return mLevel.GetCanAttackBattleEnemyNum() == 0; }
    int GetNotDeadBattlePlayerNum() const;
    /// The newest active unit of the player's side that matches, or null.
    UnitPtr GetUnitDataBySlotIndex(int slot) const;
    UnitPtr GetUnitDataByUid(int64_t uid) const;
    std::vector<ObjectPtr> GetAppointCampBulletList(Camp camp) const;
    std::vector<ObjectPtr> GetHostileBulletList(Camp camp) const {
        return GetAppointCampBulletList(GetEnemyCampType(camp));
    }
    /// The edges count as inside.
    bool IsInBoundary(Vec2 pos) const;

    /// End the turret effects, and the reward items.
    void CleanAllFloater() const;
    void CleanAllEvent() const;

    void SetAllUnitEnterStaticStateExceptPlayer() const;
    void SetTargetCampUnitEnterStaticStateExceptPlayer(Camp camp) const;
    void SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData& target) const;
    void SetAllUnitCancelStaticState() const;

private:
    using Condition = std::function<bool(const BattleBaseObjectData&)>;

    std::vector<ObjectPtr> ObjectsWhere(const Condition& condition) const;
    void EnterStaticStateWhere(const Condition& condition) const;
    void EndEffects(EffectUnitType type) const;
    UnitList ActivePlayerUnits() const { return mLevel.GetAppointCampUnitListWithoutTarget(Camp::PLAYER); }

    const BattleController& mLevel;
};

}  // namespace keld
