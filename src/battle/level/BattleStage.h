#pragma once

#include "app/core/CustomBehaviour.h"
#include "battle/level/ObjectPool.h"
#include "battle/object/BattleTypes.h"

namespace keld {

class BattleEffectObjectData;
class BattleEffectObjectUnit;
class BattleParticleObjectUnit;
class IBrickWall;
class ICar;

/// The most pooled effects of one template shown at once. The chapters' fights show up to about 25; a crowd under
/// thousands of bullets would show thousands of the same flash, each moved and drawn every frame, and no one could
/// tell them apart. Beyond it a new one is not shown until one of them ends.
constexpr size_t kMostEffectsOfALook = 256;

/// A projectile of a car skill, which the scene flies in battle time.
class BattleMover : public Component {
public:
    virtual void BattleUpdate(float dt) = 0;
};

/// A level's scene as units, bullets and skills see it: it owns the view halves of all battle objects, the pool, the
/// delayed actions and the car's running skills. The level derives from it and calls the `Update...` passes.
class BattleStage : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // What the level provides.

    /// The wall being pulled at, or null.
    virtual IBrickWall* GetCurAllBrickCtr() const = 0;
    /// Null while there is none.
    virtual ICar* GetCar() const = 0;
    /// Whether the point has come in past the right edge of the screen.
    virtual bool JudegeIsInCamera(Vec3 pos) const = 0;
    virtual void ShowDamage(BattleBaseObjectUnit& unit, int damage, bool isCrit) = 0;
    virtual void ShowHpRecovery(BattleBaseObjectUnit& unit, int amount) = 0;

    // Views.

    ViewPtr AddBattleUnit(const ViewPtr& view);
    /// Shows an initialised unit with a new node of the template. When that cannot be built the unit is ended, and
    /// the result is null.
    ViewPtr AddUnitView(const UnitPtr& unit, const Template& look);
    /// The same for a summon, whose skill's entries may also toughen the hero.
    void AddSummonUnitByData(const UnitPtr& summon, const Template& look);
    /// Advances every view, then releases those that have ended (but never the hero's).
    void UpdateBattleUnits(float dt);

    /// Shows the battle template of this name.
    void CreateEffectUnit(const std::string& name, Vec3 pos, float angle, float scale);
    /// An effect that the caller places and adds with `AddBattleUnit`; null without a template, and while the template
    /// is already shown `kMostEffectsOfALook` times.
    std::shared_ptr<BattleEffectObjectUnit> CreateEffectUnit(const Template& look, float angle, float scale);
    /// Makes, places and adds an effect, and gives its data for changes to layer and times; null without a template.
    BattleEffectObjectData* PlaceEffect(const Template& look, Vec3 pos, float angle = 0, float scale = 1);
    /// A particle that the caller places and adds; null when the template is missing.
    std::shared_ptr<BattleParticleObjectUnit> CreateParticleUnit(const std::string& name, float angle, float scale);

    /// A node of the template under the battle root, from the pool or, without `isReuse`, made for the caller alone.
    /// Null without a template.
    PoolEntry GetObjectByKeyInPool(const Template& look, bool isReuse = true);
    void UpdateObjectPool(float dt) { mObjectPool.Update(dt); }
    void SweepObjectPool() { mObjectPool.Sweep(); }

    // Time. Whatever waits here ends with the scene.

    /// Runs the action after that much battle time, which stands still in a pause.
    void DelayActionInBattle(std::function<void()> action, float seconds);
    void UpdateDealyAction(float dt);
    /// Runs the action after that much engine time, in the next frame at the earliest.
    void DelayAction(std::function<void()> action, float seconds);
    void PlayDelaySound(const std::string& path, float seconds);

    /// Advances the running car skills and drops the finished ones.
    void UpdateExecution(float dt);
    void AddBattleSpecialMove(BattleMover& mover) { mBulletSpecialMove.emplace_back(mover); }
    void RemoveBattleSpecialMove(const BattleMover& mover);
    void UpdateBattleSpecialMove(float dt);

    // Places.

    /// The origin when there is no car.
    Vec3 GetCarPos() const;
    /// A side without a boundary node is open.
    float GetBattleLeftBoundary() const;
    float GetBattleRightBoundary() const;
    float GetBattleDownBoundary() const;
    float GetBattleUpBoundary() const;
    Vec2 ClampToField(Vec2 pos) const;

    /// The parent of every battle object's node; it stands at the origin.
    Ref<Node> mBattleRootObject;
    Ref<Node> mBgLeftBoundaryObject, mBgRightBoundaryObject, mBgDownBoundaryObject, mBgUpBoundaryObject;
    /// Two markers above the wall, between whose heights things start to fall.
    std::vector<Ref<Node>> mStarTrans;
    std::vector<Ref<Node>> mIceUAVRandomMoveTrans;
    Ref<Node> mScreenCenterTran;
    bool mIsMoveCamera = false;

    std::vector<ViewPtr> mBattleUnitList;
    std::vector<ExecutionPtr> mBattleExecution;
    std::vector<Ref<BattleMover>> mBulletSpecialMove;

private:
    struct DealyAction {
        std::function<void()> action;
        float dealyTime = 0;
    };

    std::vector<DealyAction> mDealyActions;
    ObjectPool mObjectPool;
};

}  // namespace keld
