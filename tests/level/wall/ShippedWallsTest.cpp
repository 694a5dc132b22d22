/*
 * Builds the walls of the shipped BrickGroup table and checks that each stands untouched, loses
 * bricks to one pull and settles again. ExpectToStand runs before BrickNear picks the brick to
 * tap, so a wall that falls on its own is not mistaken for a pulled one. The first wall is also
 * checked for its hint.
 */
#include "engine/core/Random.h"
#include "level/wall/PullTest.h"

namespace keld {
namespace {

constexpr int kParts = 4;

/// Each instance takes a part of the walls, so that they can run side by side.
class ShippedWalls : public PullTest, public testing::WithParamInterface<int> {
protected:
    /// The brick nearest to `point` that is pulled rather than set off.
    static BrickCtr& BrickNear(Vec2 point) {
        std::vector<BrickCtr*> bricks = Wall().Bricks();
        std::erase_if(bricks, [](const BrickCtr* brick) {
            return brick->IsProp() || brick->mIsNail || Wall().GetNailCtr(*brick);
        });
        // At least one brick must have passed the filter, since the end iterator of an empty list
        // would be dereferenced here.
        return **std::ranges::min_element(
            bricks, {}, [point](const BrickCtr* brick) { return Distance(brick->GetNode().XY(), point); });
    }

    void ExpectToStand() {
        std::vector<std::pair<Ref<Node>, Vec2>> built;
        for (const BrickCtr* brick : Wall().Bricks()) built.emplace_back(brick->GetNode(), brick->GetNode().XY());
        RunFor(10);
        ASSERT_EQ(Wall().GetSurplusPrefect(), 1);
        for (const auto& [brick, place] : built) EXPECT_LT(Distance(brick->XY(), place), 0.05f);
        EXPECT_TRUE(Wall().JudgeIsStatic());
    }
};

TEST_P(ShippedWalls, StandUntouchedGiveWayToAPullAndComeToRest) {
    const auto& groups = StaticDataInterface::BrickGroup().All();
    // With four parts, instance 1 takes rows 1, 5, 9 and so on. The row number is also the seed,
    // so a wall's random numbers do not depend on how the parts are split.
    for (size_t i = GetParam(); i < groups.size(); i += kParts) {
        SCOPED_TRACE(groups[i]->ID);
        SeedGameRandom(i);
        BuildGroup(groups[i]->ID);
        ExpectToStand();

        Car().ResetCardAttr();
        Tap(BrickNear({3.4f, 7.2f}));
        ASSERT_TRUE(PullEnds());
        EXPECT_TRUE(RunUntil([] { return Wall().JudgeIsStatic(); }, 5));
        RunFor(2);
        EXPECT_LT(Wall().GetSurplusPrefect(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, ShippedWalls, testing::Range(0, kParts));

using FirstWall = PullTest;

TEST_F(FirstWall, OffersAHintAndRewardsTheTutorialsPull) {
    Wall().StartSoftGuid();
    EXPECT_TRUE(Scene().mSoftGuidObj->IsActive());
    TapAt(Wall().GetGuidBrickObj()->XY());
    EXPECT_FALSE(Scene().mSoftGuidObj->IsActive());
    RunFor(7);
    EXPECT_LT(Wall().GetSurplusPrefect(), 0.85f);
}

}  // namespace
}  // namespace keld
