#pragma once

#include <string_view>
#include "app/core/CustomBehaviour.h"

#include "battle/level/ObjectPool.h"

namespace keld {

/// The numbers that rise from a unit when it is hurt or healed. Their nodes come from the scene's pool.
class BattleShowInfoManager : public CustomBehaviour {
public:
    /// How a clip of `DamageNumber.xml` carries a number: to the right, or with `mirrored` to the left, as far as
    /// `sideways` in world units, and at most `widest` times its size.
    struct Flight {
        std::string_view clip;
        std::string_view mirrored;
        float sideways;
        float widest;
    };

    void Describe(Fields& fields) override;

    /// Neither shows an amount of 0 or less. A number stays on the screen for all of its flight.
    void ShowDamage(Vec3 unitPos, int damage, bool isCrit);
    void ShowHpRecovery(Vec3 unitPos, int amount);

private:
    void Show(Vec3 pos, std::string text, Color color, const Flight& flight, bool toTheLeft, float seconds);

    /// A `Rig` with a `TextRenderer` below it.
    Template mDamagePrefab;
    /// The next damage number flies the other way.
    bool mShowDamageDir = false;
};

}  // namespace keld
