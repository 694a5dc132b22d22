#pragma once

#include "level/LevelTest.h"

namespace keld {

/// The first level, held in its pull phase: the scene's own frame step is off, so only the wall and the car act.
class PullTest : public LevelTest {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Begin());
        Scene().SetEnabled(false);
    }

    static CarCtr& Car() { return *Scene().Car(); }
    static AllBrickCtr& Wall() { return *Scene().CurAllBrickCtr(); }
    static float Chains() { return Car().GetCarAttributeValue(AttributeType::ChainCount); }

    /// Builds a wall of the BrickGroup table in front of the car and lets its joints set.
    void BuildGroup(const std::string& groupID) {
        Level().mBrickModPosIndex = 1;
        Scene().CreateBrickUnit(groupID);
        RunFor(0.3f);
    }

    /// The same for a drawing, which stands in for the chapter's first wall.
    void Build(const std::string& drawing) {
        const std::string name = fmt::format("Drawn{}", ++mDrawings);
        WriteAsset(
            "Common/Battle/Prefab/" + name + ".xml",
            R"(<Include path="Common/Battle/Prefab/Walls/Wall.prefab"><drawing>)" + drawing + "</drawing></Include>");
        SetTable("BrickGroup", "ID|Prefab|PropCount", {fmt::format("Wall_01|{}|{}", name, mPropCount)});
        BuildGroup("Wall_01");
    }

    void TapAt(Vec2 point) {
        PressWorld(point);
        Frames(1);
    }
    void Tap(const BrickCtr& brick) { TapAt(brick.GetNode().XY()); }
    bool PullEnds(float seconds = 10) {
        return RunUntil([] { return !Level().Pull().IsAddForce(); }, seconds);
    }

    /// How many bricks of a drawn wall roll for a random prop.
    int mPropCount = 0;

private:
    int mDrawings = 0;
};

}  // namespace keld
