#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "battle/unit/BattleUnitObjectData.h"
#include "config/StaticDataInterface.h"
#include "drive/Driver.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "level/controller/LevelController.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

/// That of a window half the size of the virtual screen.
constexpr float kPixelsPerUnit = 0.5f;
/// In seconds.
constexpr float kLongFight = 45;
constexpr float kHeroHealth = 99999;
constexpr int kSkillLevel = 10;
/// A spread of projectiles, robots, drones and areas.
constexpr const char* kSkills[] = {"Fireball", "GunBot", "GunDrone", "Thundercloud"};

/// Times the update and the building of the draw list of every frame of a running level.
class FrameMeter {
public:
    void Tick() {
        const bool isLevelRunning = KeepChapterGoing();
        const auto start = std::chrono::steady_clock::now();
        World::Tick(Driver::kFrame);
        BuildFrame(mList, kPixelsPerUnit);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        // The frames that load a scene are left out.
        if (!isLevelRunning || !ActiveLevelController()) return;
        mMilliseconds.push_back(spent.count());
        mMostDrawCalls = std::max(mMostDrawCalls, mList.DrawCalls());
    }

    void Report(benchmark::State& state) {
        std::ranges::sort(mMilliseconds);
        state.counters["frames"] = static_cast<double>(mMilliseconds.size());
        state.counters["p99_ms"] = mMilliseconds[mMilliseconds.size() * 99 / 100];
        state.counters["max_ms"] = mMilliseconds.back();
        state.counters["draw_calls"] = mMostDrawCalls;
    }

private:
    /// Heals the hero and wears down the enemies of a long fight, so that every level is measured whatever the
    /// balance. False outside a running level.
    bool KeepChapterGoing() {
        const LevelController* level = ActiveLevelController();
        if (!level || !level->mIsInitFinish) return false;
        AttributeComponent& hero = level->mBattlePlayerObjectData->mAttributeComponent;
        for (const auto health : {AttributeType::MaxHp, AttributeType::Hp}) hero.SetAbilityByType(health, kHeroHealth);
        mFightTime = level->mBattleState == BattleState::Battle ? mFightTime + Driver::kFrame : 0;
        if (mFightTime < kLongFight) return true;
        for (const UnitPtr& enemy : level->GetAppointCampUnitList(BattleObjectCampType::ENEMY)) {
            if (enemy->GetCurHp() > 1) enemy->mAttributeComponent.SetAbilityByType(AttributeType::Hp, 1);
        }
        return true;
    }

    float mFightTime = 0;
    DrawList mList;
    std::vector<double> mMilliseconds;
    int mMostDrawCalls = 0;
};

void MakeVeteran(int chapterID) {
    UserModel& user = UserModel::Instance();
    user.mChapterID = chapterID;
    user.mCarInfoDic[user.mOnWarCarID].level = StaticDataInterface::Chapter().GetChapterData(chapterID)->CarLvLimit;
    for (const char* skillID : kSkills) {
        user.CompleteUnlockingSkill(skillID);
        user.mSkillInfoDic[skillID].level = kSkillLevel;
    }
    user.mOnWarSkillIDs.assign(std::begin(kSkills), std::end(kSkills));
}

/// The bot plays the last chapter from its first wall to its rewards.
void FrameChapter(benchmark::State& state) {
    FrameMeter meter;
    try {
        std::ostringstream out;
        Driver driver({}, out);
        driver.Run("skip tutorial");
        driver.Run("until scene MainScene");
        const int chapterID = StaticDataInterface::Chapter().GetLastChapterID();
        MakeVeteran(chapterID);
        driver.mTick = [&] { meter.Tick(); };
        driver.Run(fmt::format("start chapter {}", chapterID));
        for (auto _ : state) driver.Run("play won");
    } catch (const DriveError& error) {
        return state.SkipWithError(error.what());
    }
    meter.Report(state);
}

BENCHMARK(FrameChapter)->Name("Frame/Chapter")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace keld
