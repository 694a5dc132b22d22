#pragma once

#include "level/scene/LevelScene.h"

namespace keld {

/// The scene of the pull-brick mode. It is level play's scene without the tutorial's hooks, ads or a saved run: the
/// hero only rides along, every pickup acts, and the heading counts the walls that were fought at.
class PullBrickScene : public LevelScene {
public:
    void Describe(Fields& fields) override;
    LevelController& Controller() const override;

    /// The level is decided: the run pauses.
    void GameOver() { Pause(); }
    /// The fight's start has been shown. The HUD of the fight is the pull's, which stays as it is.
    void ShowBattleUi() {}
    /// The camera of the fight is the camera of the pull.
    void SetFightCameraMsg() { SetCommonCameraMsg(); }

    /// Tutorial steps may call these; they only log.
    void StartGuideEvent(const std::string& guideID);
    void EndGuideEvent(const std::string& guideID);

private:
    void InitHero(BattleUnitObjectData& hero) override;
    void RestoreRun() override;
    void GrantEquipment() override;
    /// "reached/total" of the levels that are fights, the level being played counted as reached.
    void ShowChapterCount(Label& heading) const override;
    void SweepPool(float) override { SweepObjectPool(); }
    float FirstWallPropsDelay() const override { return 0; }
    bool HasTurnLimits() const override { return false; }
};

}  // namespace keld
