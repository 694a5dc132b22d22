#pragma once

#include "engine/render/Camera.h"
#include "level/LevelTest.h"
#include "level/hud/SelfSkillItem.h"
#include "level/wall/DropGoodItem.h"

namespace keld {

/// A running level, with shortcuts for what a player does in it.
class SceneTest : public LevelTest {
public:
    static float CameraX() { return Camera::Main()->GetNode().XY().x; }
    static int Chains() { return TruncToInt(Scene().Car()->GetCarAttributeValue(AttributeType::ChainCount)); }
    static int HeldInLevel(const std::string& propID) { return Level().GetSkillPropCount(propID); }
    static int CountUnits(std::string_view unitID) {
        return static_cast<int>(std::ranges::count_if(
            Level().Units(), [&](const UnitPtr& unit) { return unit->mIsActive && unit->mUnitId == unitID; }));
    }
    static void AlwaysTriggerTwice() {
        Hero().mAttributeComponent.SetAbilityByType(AttributeType::ProbabilitySkillReleasesTwo, 2);
    }

    void TapWorld(Vec2 point) {
        PressWorld(point);
        Frames(2);
    }
    void TapWall() {
        const std::vector<BrickCtr*> bricks = Scene().ActiveWall()->Bricks();
        TapWorld(bricks[bricks.size() / 2]->GetNode().XY());
    }

    /// Lets a prop fall out of the wall and reach the hero.
    void PickUp(const std::string& propID, float worth = 0) {
        Level().Pull().QueueLoad({{}, worth, propID});
        Frames(1);
        ASSERT_TRUE(RunUntil([] { return Scene().DropGoodItems().empty(); }, 2));
        Frames(3);
    }

    /// Starts a fight in which no enemy comes near for a few seconds.
    void Fight() {
        Level().ChangeState(BattleState::Battle);
        ASSERT_TRUE(Reaches(BattleState::Battle));
        Frames(1);
    }

    /// Wins the level and leaves the shop, which sets the camera going.
    void WinAndLeaveShop() {
        if (!Level().mIsNextGoToTheGasStation) {
            Fight();
            Level().GM_PassLv();
        }
        ASSERT_TRUE(Opens(Constant::BattleShopDialog));
        ASSERT_TRUE(Tap("Next"));
        ASSERT_TRUE(RunUntil([] { return Scene().mIsMoveCamera; }, 1));
    }
};

}  // namespace keld
