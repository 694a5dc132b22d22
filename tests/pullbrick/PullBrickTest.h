#pragma once

#include "level/LevelTest.h"
#include "pullbrick/PullBrickManager.h"
#include "pullbrick/PullBrickScene.h"

namespace keld {

/// A chapter played in the pull-brick mode, with shortcuts for what a player does in it.
class PullBrickTest : public LevelTest {
public:
    static LevelController& Mode() { return PullBrickManager::Instance(); }
    static LevelScene& ModeScene() { return *Mode().Scene(); }
    static BattleUnitObjectData& ModeHero() { return Mode().Hero(); }
    static int CountUnits(std::string_view unitID) {
        return static_cast<int>(std::ranges::count_if(
            Mode().Units(), [&](const UnitPtr& unit) { return unit->mIsActive && unit->mUnitId == unitID; }));
    }
    static float CameraX() { return Camera::Main()->GetNode().XY().x; }

    /// Starts the chapter in the mode, as the main page's "Enter" does, and waits until it can be played.
    void BeginMode(int chapterID = 1) {
        User().mChapterID = std::max(User().mChapterID, chapterID);
        Running().mBattleType = BattleType::PullBrick;
        Dialogs().DestroyAllDialog();
        Mode().OpenBattleScene(GameFunction::GetBattleLevelData(chapterID), false);
        ASSERT_TRUE(LoadScene("Scene/PullBrickScene.scene"));
        ASSERT_TRUE(RunUntil([] { return Mode().mIsInitFinish; }, 1));
        RunFor(0.5f);
    }

    bool ModeReaches(BattleState state, float seconds = 5) {
        return RunUntil([=] { return Mode().mBattleState == state; }, seconds);
    }

    /// Spends the chains, which wins the level once the wall has settled: the fight has no enemy.
    void SpendChains() { Mode().Car()->SetCarChainCount(0); }

    /// Picks the first card of the choice that follows a won level, and waits for the car to reach the next stop.
    bool PickAndDriveOn() {
        if (!Opens(Constant::ThreeChooseDialog, 30) || !Tap("Card1")) return false;
        return RunUntil([] { return ModeScene().mIsMoveCamera; }, 2) && RunUntil(IsReady, 8);
    }

    /// The car has stopped at a wall and takes taps, or a station's dialog is open.
    static bool IsReady() {
        const LevelController& mode = Mode();
        if (ModeScene().mIsMoveCamera || mode.mIsChangeState) return false;
        if (mode.mIsNextGoToTheGasStation) return IsOpen(Constant::ThreeChooseDialog);
        return mode.mBattleState == BattleState::NONE && ModeScene().mChainCountUIObj->IsActiveSelf();
    }

    void TapModeWall() {
        const std::vector<BrickCtr*> bricks = ModeScene().ActiveWall()->Bricks();
        PressWorld(bricks[bricks.size() / 2]->GetNode().XY());
        Frames(2);
    }

    /// Lets a prop fall out of the wall and reach the hero.
    void PickUp(const std::string& propID, float worth = 0) {
        Mode().Pull().QueueLoad({{}, worth, propID});
        Frames(1);
        ASSERT_TRUE(RunUntil([] { return ModeScene().DropGoodItems().empty(); }, 2));
        Frames(3);
    }
};

}  // namespace keld
