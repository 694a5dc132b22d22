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

    /// How long the idle hint waits.
    static constexpr float kHintDelay = 5;

private:
    std::string SceneName() const override;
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
