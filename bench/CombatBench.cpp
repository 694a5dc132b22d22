/*
 * Measures one fixed step of a crowded battle. Crowd builds the scene, lets the world tick once,
 * starts the battle and then arms every unit with repeating timers. From there on the timers fire
 * the shots and attach the short buffs, so the benchmark merely calls Step. The live counts are
 * read from MasterEntity while the Crowd still stands, because its destructor resets the world.
 */
#include <benchmark/benchmark.h>

#include "combat/abilities/BuffAbility.h"
#include "combat/abilities/SkillActionList.h"
#include "combat/context/BattleContext.h"
#include "combat/objects/Bullets.h"
#include "combat/view/UnitView.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace QV::Combat {
namespace {

constexpr int kUnitsATeam = 100;
// Over 200 units this comes to about 800 bullets a second, and the buff interval below to about
// 200 short buffs.
constexpr float kShotInterval = 0.25f;
constexpr float kBuffInterval = 1;
constexpr int kWarmUpSteps = 200;

/// An action list of two steps, so that it runs as an interpreter.
EventData Pulse(float interval) {
    EventData pulse(ActionExcutionReason::Buff);
    pulse.IsEventTrigger = true;
    pulse.EventExecType = EventExecType::Interval;
    pulse.ExecInterval = interval;
    pulse.ActionList = {std::make_shared<ActionTag>(ActionExcutionReason::Buff),
                        std::make_shared<ActionTag>(ActionExcutionReason::Buff)};
    return pulse;
}

/// Two teams of 100 units facing each other. Each unit wears a lasting buff that runs a list every half second,
/// gets a short buff every second, and shoots a bullet at an enemy every quarter second from its own timer.
class Crowd {
public:
    Crowd() {
        RegisterFrameworkClasses();
        keld::Node& root = keld::Node::Create("Battle");
        mContext = &root.Add<BattleContext>();
        mBullet.mBulletRes = keld::Template::Parse("<Node class='BulletNormal'/>");
        mBullet.mBulletSpeed = 6;
        auto lasting = std::make_shared<keld::BuffDataObject>();
        lasting->AttributeModifyList = {{AttributeId(AttributeType::AttackPower, AttributePart::Add),
                                         keld::AttributeModify::Operator::Increase, 5}};
        lasting->EventDataList = {Pulse(0.5f)};
        mShort = std::make_shared<keld::BuffDataObject>();
        // Shorter than kBuffInterval, so by these times a unit's short buff ends 0.2 seconds
        // before the next one is attached.
        mShort->DefaultContinueTime = 0.8f;
        mShort->StatusType = StatusType::Stun;
        mShort->EventDataList = {Pulse(0.3f)};
        // All units point to this one asset, so a change to it reaches both teams.
        auto asset = std::make_shared<keld::UnitDataObject>();
        asset->BuffList = {lasting};
        for (int i = 0; i < 2 * kUnitsATeam; ++i) {
            const bool self = i < kUnitsATeam;
            keld::Node& node = keld::Node::Create("Unit", &root);
            // The teams stand in two columns 16 apart, with 0.2 between neighbours: unit 150 is an
            // enemy at x = 8, y = 50 * 0.2 = 10.
            node.SetPosition({self ? -8.f : 8.f, static_cast<float>(i % kUnitsATeam) * 0.2f, 0});
            auto& view = node.Add<GameUnitView>();
            view.mUnitData = asset;
            view.mGroupType = self ? GroupType::SelfTeam : GroupType::EnemyTeam;
            mViews.push_back(&view);
        }
        // Arm dereferences each view's mUnitEntity, so the tick and the start of the battle have
        // to come first.
        keld::World::Tick(keld::Time::kFixedDelta);
        mContext->StartBattle();
        for (GameUnitView* view : mViews) Arm(view->mUnitEntity);
    }
    // The library may call the benchmark function several times while it settles the iteration
    // count, and each call must begin with an empty world.
    ~Crowd() { keld::World::Reset(); }

    void Step() { keld::World::Tick(keld::Time::kFixedDelta); }
    size_t Components() const { return MasterEntity::Create().AllComponents.size(); }
    /// The live entities of one type.
    template <class T>
    static double Live() {
        double live = 0;
        for (const auto& known : MasterEntity::Create().Entities[typeid(T)]) {
            // The list holds weak pointers, so an entity that is already freed fails to lock; one
            // that is disposed but still referenced is left out too.
            if (const auto entity = known.lock(); entity && !entity->IsDisposed) ++live;
        }
        return live;
    }

private:
    void Arm(const std::shared_ptr<UnitEntity>& unit) {
        UnitEntity* shooter = unit.get();
        // The callbacks hold plain pointers to the unit and to this Crowd, so they must not run
        // once either is gone.
        shooter->StartScheduler([this, shooter] { Shoot(*shooter); }, kShotInterval, -1);
        shooter->StartScheduler([this, shooter] { shooter->AttachBuffAbility(mShort)->ActivateAbility(); },
                                kBuffInterval, -1);
    }

    void Shoot(UnitEntity& shooter) {
        const auto& foes =
            shooter.mGroupType == GroupType::SelfTeam ? mContext->mEnemyTeamList : mContext->mSelfTeamList;
        // A new target is drawn for each shot, and the opposing list has to hold at least one
        // unit.
        const auto& target = foes[keld::GameRandom().Int(0, static_cast<int>(foes.size()))];
        const auto bullet = Entity::Create<BulletEntity>();
        bullet->InitBullet(mBullet, shooter.mPosition(), shooter.SelfAs<UnitEntity>(), target, target->mPosition(),
                           GroupType::EnemyTeam, 1);
        bullet->Emit();
    }

    BattleContext* mContext = nullptr;
    BulletConfig mBullet;
    std::shared_ptr<keld::BuffDataObject> mShort;
    std::vector<GameUnitView*> mViews;
};

void CombatCrowd(benchmark::State& state) {
    Crowd crowd;
    // A new crowd has no bullets from its timers yet, so these steps let the load build up
    // unmeasured.
    for (int i = 0; i < kWarmUpSteps; ++i) crowd.Step();
    double components = 0;
    for (auto _ : state) {
        crowd.Step();
        components += static_cast<double>(crowd.Components());
    }
    // The sum is divided by the iterations: 900, 1000 and 1100 components over three steps report
    // 1000. The two counters below are instead single counts taken after the last step.
    state.counters["components"] = {components, benchmark::Counter::kAvgIterations};
    state.counters["bullets"] = Crowd::Live<BulletEntity>();
    state.counters["buffs"] = Crowd::Live<BuffAbilityEntity>();
}
BENCHMARK(CombatCrowd)->Name("Combat/Crowd")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace QV::Combat
