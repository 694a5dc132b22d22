#include <benchmark/benchmark.h>

#include <iostream>

#include "../tests/battle/support/Arena.h"
#include "drive/Driver.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
/// Long enough for the pool to hold every bullet and hit effect that the fight needs.
constexpr int kWarmUpFrames = 400;
/// How fast the throws a frame follow a lack or a surplus of bullets.
constexpr float kThrowGain = 0.002f;
constexpr Range kCrowdX{1, 5.5f}, kCrowdY{-7.5f, -1.5f};
constexpr Range kThrowAngle{-25, 25};

/// A crowd that walks at the hero and never thins out, under a hail of his bricks.
class Crowd {
public:
    Crowd(int enemies, int bullets) : mBullets(bullets) {
        const auto& kinds = StaticDataInterface::Enemy().All();
        for (int i = 0; std::ssize(mEnemies) < enemies; ++i) {
            const Static_Enemy_t& kind = *kinds[i % kinds.size()];
            if (kind.Type != 1) continue;
            const UnitPtr enemy = mEnemies.emplace_back(mArena.AddEnemy(kind.ID, {kCrowdX.Random(), kCrowdY.Random()}));
            enemy->mAttributeComponent.SetAbilityByType(AttributeType::MaxHp, 1e7f);
            enemy->mAttributeComponent.SetAbilityByType(AttributeType::Hp, 1e7f);
        }
        mHero->mIsInvincible = true;
    }

    /// One whole frame but for the drawing: data, views, rigs and particles, and the throws that keep up the hail,
    /// steered by the bullets counted after the frame before.
    void Frame() {
        for (const UnitPtr& enemy : mEnemies) {
            if (enemy->mPos.x < kCrowdX.start) enemy->mPos.x = kCrowdX.end;
        }
        mThrowsAFrame += kThrowGain * static_cast<float>(mBullets - mLiveBullets);
        for (int i = RoundToInt(mThrowsAFrame); i > 0; --i) {
            mHero->StartAttack(mThrow, false, {{"MoveDir", kThrowAngle.Random()}});
        }
        World::Tick(kFrameSeconds);
    }

    /// Counts the bullets in the air once a frame, between frames: a walk over every object that is the
    /// benchmark's own work, not the game's, so the measured loop leaves it out.
    int CountBullets() {
        mLiveBullets = static_cast<int>(std::ranges::count(mArena.controller.Objects(), BattleBaseObjectType::BULLET,
                                                           &BattleBaseObjectData::mBaseType));
        return mLiveBullets;
    }
    int TakeHits() { return static_cast<int>(std::exchange(mArena.damageNumbers, {}).size()); }

private:
    Arena& mArena = Arena::Open();
    UnitPtr mHero = mArena.AddHero();
    SkillPtr mThrow = mHero->CreateBattleSkillData(std::string(kNormalAttackSkillId));
    UnitList mEnemies;
    /// The bullets in the air that the throws keep up.
    int mBullets;
    int mLiveBullets = 0;
    float mThrowsAFrame = 0;
};

/// Apart, so that a profiler can count the measured frames alone: valgrind --tool=callgrind --collect-atstart=no
/// --toggle-collect='*MeasuredFrame*'.
[[gnu::noinline]] void MeasuredFrame(Crowd& crowd) { crowd.Frame(); }

void MeasureCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < kWarmUpFrames; ++i) {
        crowd.Frame();
        crowd.CountBullets();
    }
    crowd.TakeHits();
    double bullets = 0;
    for (auto _ : state) {
        MeasuredFrame(crowd);
        state.PauseTiming();
        bullets += crowd.CountBullets();
        state.ResumeTiming();
    }
    state.counters["bullets"] = {bullets, benchmark::Counter::kAvgIterations};
    state.counters["hits a frame"] = {static_cast<double>(crowd.TakeHits()), benchmark::Counter::kAvgIterations};
}

void FightCrowd(benchmark::State& state) {
    Driver driver({.seed = 1}, std::cout);
    driver.Run("skip tutorial");
    driver.Run("until scene MainScene");
    World::BeginScene("Arena");
    MeasureCrowd(state);
    driver.Finish();
}
/// Enemies and bullets: the crowd of a late wave, and that wave under ever more fire.
BENCHMARK(FightCrowd)
    ->Name("Fight/Crowd")
    ->ArgNames({"enemies", "bullets"})
    ->Args({200, 500})
    ->Args({200, 1000})
    ->Args({200, 2000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
