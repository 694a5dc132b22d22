#pragma once

#include "app/core/CustomBehaviour.h"
#include "battle/level/ObjectPool.h"

namespace keld {

/// The numbers that rise from a unit when it is hurt or healed. Their nodes come from the scene's pool.
class BattleShowInfoManager : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Neither shows an amount of 0 or less.
    void ShowDamage(Vec3 unitPos, int damage, bool isCrit);
    void ShowHpRecovery(Vec3 unitPos, int amount);

private:
    void Show(Vec3 pos, std::string text, Color color, std::string_view clip, float seconds);

    /// A `Rig` with a `TextRenderer` below it.
    Template mDamagePrefab;
    /// The next damage number flies the other way.
    bool mShowDamageDir = false;
};

}  // namespace keld
