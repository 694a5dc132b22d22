#pragma once

namespace keld {

class BattleUnitConfig;
class BattleUnitObjectData;

/// Runs a unit's hit-point bar. An enemy's fades in when it is hit and out again after a while; on the player's side
/// it always shows. A second fill trails behind the real one.
class UnitHpBar {
public:
    void Appear();
    void Disappear() { mHpLeftPaintTimer = 0; }
    void Update(BattleUnitConfig& config, const BattleUnitObjectData& unit, float dt);

private:
    void Fade(float dt);

    float mAlpha = 0;
    /// Seconds until it starts to fade out.
    float mHpLeftPaintTimer = 0;
    /// The hit points that the trailing fill and the number show.
    float mCurPaintHp = 0;
    int mShownNumber = -1;
};

}  // namespace keld
