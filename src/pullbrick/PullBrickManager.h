#pragma once

#include "engine/core/Global.h"
#include "level/controller/LevelController.h"

namespace keld {

/// The controller of the pull-brick mode: level play without enemies, ads, saves or analytics. Walls are pulled,
/// pickups collected, and a won level is followed by a choice of three cards. The mode cannot be lost but by leaving
/// it, and a played chapter counts in full.
///
/// Only what starts a run names it; everything else asks for the active controller.
class PullBrickManager final : public LevelController, public Singleton<PullBrickManager> {
public:
    /// Nothing is saved: a run left midway is gone.
    void SaveBattleInfo() override {}
    /// A saved run of level play is taken up when this chapter has its level, and is erased as the chapter ends.
    const BattleSaveInfo* SavedRun() const override;
    bool IsRecorded() const override { return false; }
    bool HasSkillEffects() const override { return false; }

    /// The level is decided, and the scene pauses.
    void GameOver();

    // The openings that battle code may ask for; the frame step plays them.

    /// Three short steps in `BATTLE_START`, in which nothing else of the frame step runs, and then `COMMON`.
    void InitBattleStart();
    void UpdateBattleStart(float time);
    void FinishBattleStart() { mBattleState = BattleState::COMMON; }
    /// Units appear but do nothing else until the fight's start has been shown.
    void StartWaitFightStart();
    void UpdateWaitFightStart(float time);
    void EndWaitFightStart();

    /// A second pause only takes back the request to resume.
    void Pause() override;
    void ResumeNew() { Resume(); }
    void WaitResume() { mIsNeedResume = true; }

    /// How long the idle hint waits.
    static constexpr float kHintDelay = 5;

    /// A resume has been asked for.
    bool mIsNeedResume = false;
    /// The time scale, speed-up included, as the pause began.
    float mPauseTimeScale = 0;
    /// The step of the opening, from 1, and its seconds.
    int mBattleStartState = 0;
    float mBattleStartTimer = 0;
    /// The step of the wait for the fight's start, from 0, and its seconds.
    int mWaitFightStartState = 0;
    float mWaitFightStartTimer = 0;

private:
    std::string SceneName() const override;
    void PrepareScene() override;
    bool UpdateOpening(float time) override;
    /// No enemy comes: a fight is won as soon as it begins.
    void BattleProcessUpdate(float time) override;
    /// The pick of three cards, after which the car drives on.
    void OnLevelWon() override;
    bool HasInLevelAds() const override { return false; }
    bool IsResumable(const BattleSaveInfo&) const override { return true; }
    /// No card waits for ads.
    bool IsOffered(const Static_Intensify_t& row, OfferKind kind) const override { return IsAllowed(row, kind); }
    /// A pick neither ends a pause nor forgets the skills' numbers.
    void BeginPick() override {}
    void ResetRemainCheck(bool isRunning) override;
    void UpdateCheckRemian(float time) override;
};

}  // namespace keld
