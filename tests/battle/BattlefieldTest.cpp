/*
 * Checks the ground that battles stand on: distances between bodies, the search for units in
 * reach, the bounds, short-lived effects and their pooled nodes, and delayed actions. The searches
 * are compared with a plain query over the units, both between frames and from inside the
 * controller's pass, when units are being added, ended and moved. Time moves either through
 * arena.Step, which advances the battle directly, or through frames, which obey the arena's time
 * scale.
 */
#include "app/util/RandomHelper.h"
#include "battle/object/BattleEffectObject.h"
#include "battle/support/ArenaTest.h"

namespace keld {
namespace {

using BattlefieldTest = ArenaTest;
using Camp = BattleObjectCampType;

/// Runs a function in the middle of the controller's pass, as a bullet does.
struct InPass : BattleBaseObjectData {
    // The function must be set before the next frame, since calling an empty one throws.
    void BattleUpdate(float) override { step(); }
    std::function<void()> step;
};

TEST_F(BattlefieldTest, BodiesMeasureFromAPointToAPointOrARectanglesEdge) {
    BattleBaseObjectData point, box;
    box.mBattleBodyComponent = {&box, BattleBodyType::Rectangle, 0, 4, 2};
    // The box reaches 2 to each side and 1 up and down. A point on its edge gives 0, one inside
    // gives -10 however deep it lies, and (5, 5) is 3 and 4 away from the edges, which gives 5.
    // Swapping the two bodies must not change the result.
    for (const auto& [place, distance] : {std::pair{Vec2(1, 0), -10.0f}, {{2, 0}, 0}, {{0, -4}, 3}, {{5, 5}, 5}}) {
        point.mPos = place;
        EXPECT_EQ(GetDisByBodyComponent(point.mBattleBodyComponent, box.mBattleBodyComponent), distance);
        EXPECT_EQ(GetDisByBodyComponent(box.mBattleBodyComponent, point.mBattleBodyComponent), distance);
    }
    // The point still stands at (5, 5) from the last turn of the loop. A circle against a
    // rectangle gives 0 there, not a distance.
    point.mBattleBodyComponent.mBattleBodyType = BattleBodyType::Circular;
    EXPECT_EQ(GetDisByBodyComponent(point.mBattleBodyComponent, box.mBattleBodyComponent), 0);
}

TEST_F(BattlefieldTest, TheHitTestFindsWhatMeasuringEveryUnitFindsWhileUnitsMoveComeAndGo) {
    const auto anywhere = [] {
        return Vec2{RandomHelper::RandomRange(-3.0f, 3.0f), RandomHelper::RandomRange(-3.0f, 3.0f)};
    };
    const auto addMover = [&] {
        arena.AddDummy(anywhere())->AddBattleForceData({30, RandomHelper::RandomRange(0.0f, 360.0f), 0.1f});
    };
    size_t found = 0;
    const auto compare = [&] {
        BattleBaseObjectData bullet;
        bullet.mPos = anywhere();
        UnitList hit;
        // The search keeps its place in this cursor, so it must start at 0 for each new query and
        // be passed back unchanged until nothing is returned.
        size_t next = 0;
        while (auto* unit = controller.NextUnitInReach(bullet.mPos.XY(), 1.5f, Camp::ENEMY, next))
            hit.push_back(unit->Self());
        // The search goes by camp and reach alone, so units that cannot be attacked are taken out
        // before comparing. The lists must also agree in order.
        std::erase_if(hit, [](const UnitPtr& unit) { return !unit->IsEnableAttacked(); });
        EXPECT_EQ(hit, controller.GetCanAttackBattleEnemyListInRangeWithoutTarget(bullet, 1.5f, {}, Camp::ENEMY));
        found += hit.size();
    };
    AddIdleHero()->SetPos({});
    for (int i = 0; i < 10; ++i) addMover();
    const auto probe = std::make_shared<InPass>();
    // Adds one unit and ends another in the middle of the pass, so the search has to cope with a
    // list that changes under it. One in and one out also keeps the crowd at about the same size.
    probe->step = [&] {
        addMover();
        controller.Units()[2]->End();
        compare();
    };
    controller.AddBattleObjectData(probe);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Moves a unit after the frame is over, so whatever the search remembers about places must
        // follow SetPos as well.
        controller.Units().back()->SetPos(anywhere());
        compare();
    }
    // Two empty lists are equal too; this makes sure that enough of the comparisons found
    // something.
    EXPECT_GT(found, 50u);
}

// A bullet away from every enemy tests none of them; one that is pushed out of the crowd in its own step is still
// found where it went, and the hero, of the other camp, does not count as an enemy near him.
TEST_F(BattlefieldTest, TheHitTestFollowsAnEnemyPushedOutOfTheCrowdInItsOwnStep) {
    AddIdleHero()->SetPos(Vec3{-6, 0, 0});
    for (int i = 0; i < 6; ++i) arena.AddDummy({static_cast<float>(i % 3), static_cast<float>(i / 3)});
    // The last dummy stands at (2, 1), in the corner of a grid of three by two, and is driven
    // along x.
    const UnitPtr pushed = controller.Units().back();
    pushed->AddBattleForceData({120, 0, 1});
    std::vector<std::pair<Vec2, UnitList>> queries;
    const auto probe = std::make_shared<InPass>();
    probe->step = [&] {
        BattleBaseObjectData bullet;
        for (const Vec2 point : {pushed->BodyPos().XY(), Vec2{-6, 0}, Vec2{-30, 40}}) {
            bullet.mPos = point;
            UnitList hit;
            size_t next = 0;
            while (auto* unit = controller.NextUnitInReach(point, 0.2f, Camp::ENEMY, next)) hit.push_back(unit->Self());
            EXPECT_EQ(hit, controller.GetCanAttackBattleEnemyListInRangeWithoutTarget(bullet, 0.2f, {}, Camp::ENEMY))
                << "at " << point.x << ", " << point.y;
            queries.emplace_back(point, hit);
        }
    };
    controller.AddBattleObjectData(probe);
    for (int i = 0; i < 10; ++i) Frames(1);
    ASSERT_EQ(queries.size(), 30u);
    // Each frame makes three queries, so the third from the end is the last frame's query at the
    // pushed enemy. By then it is far beyond the grid and must be the only one found.
    const auto& [farthest, found] = queries[queries.size() - 3];
    EXPECT_GT(farthest.x, 10);
    EXPECT_EQ(found, UnitList{pushed});
}

TEST_F(BattlefieldTest, TheStrongestAreHandedOutOnceEach) {
    const UnitPtr weak = arena.AddDummy({}, 5), strong = arena.AddDummy({}, 9);
    // The controller remembers whom it has handed out, so the same call gives the next strongest
    // each time and nothing once all have been given.
    EXPECT_EQ(controller.GetMaxHpEnemy(Camp::ENEMY), strong);
    EXPECT_EQ(controller.GetMaxHpEnemy(Camp::ENEMY), weak);
    EXPECT_EQ(controller.GetMaxHpEnemy(Camp::ENEMY), nullptr);
}

TEST_F(BattlefieldTest, OnlyUnitsAreKeptInsideTheBounds) {
    arena.mBgRightBoundaryObject = arena.Marker({4, 0});
    arena.mBgDownBoundaryObject = arena.Marker({0, -8});
    // A unit is pulled back to the nearest place inside, from (9, -20) to (4, -8), while the
    // effect below stays where it was put.
    EXPECT_EQ(arena.AddDummy({9, -20})->mPos.XY(), Vec2(4, -8));
    EXPECT_EQ(arena.PlaceEffect(Template::Load(BattleTemplatePath("EffectDead")), {9, -20, 0})->mPos.XY(),
              Vec2(9, -20));
}

TEST_F(BattlefieldTest, AnEffectWaitsLivesAndLendsItsNodeToTheNext) {
    const Template look = Template::Load(BattleTemplatePath("EffectJiaXue"));
    BattleEffectObjectData* effect = arena.PlaceEffect(look, {});
    effect->mAppearDelayTimer = 0.5f;
    const Ref<Node> node = effect->View()->mObj;
    arena.Step(0.4f);
    EXPECT_FALSE(node->IsActive());
    arena.Step(0.2f);
    EXPECT_TRUE(node->IsActive());
    // The effect's own time starts when it appears, not when it is placed: 0.6 has passed, less
    // the delay of 0.5.
    EXPECT_NEAR(effect->mBattleEffectTimer, 0.1f, 1e-5f);
    arena.Step(3);
    EXPECT_TRUE(controller.Objects().empty());
    EXPECT_TRUE(arena.mBattleUnitList.empty());
    // The ended effect gave its node back, and the next effect of the same template gets that very
    // node.
    EXPECT_EQ(arena.PlaceEffect(look, {})->View()->mObj.Get(), node.Get());

    arena.Step(4);
    // With battle time stopped, the node that lies unused in the pool is kept. Once the battle
    // steps on it is destroyed, and the Ref, which does not keep it alive, turns false.
    arena.timeScale = 0;
    Play(301);
    EXPECT_TRUE(node);
    arena.Step(10);
    Frames(1);
    EXPECT_FALSE(node);
}

TEST_F(BattlefieldTest, ATemplateShowsSoManyEffectsAtOnceAndAnotherWhenOneEnds) {
    const Template look = Template::Load(BattleTemplatePath("EffectJiaXue"));
    std::vector<BattleEffectObjectData*> shown;
    for (size_t i = 0; i < kMostEffectsOfALook; ++i) shown.push_back(arena.PlaceEffect(look, {}));
    ASSERT_EQ(std::ranges::count(shown, nullptr), 0);
    // The limit counts per template: one more of this look gives nothing, while another look can
    // still be placed.
    EXPECT_FALSE(arena.PlaceEffect(look, {}));
    EXPECT_TRUE(arena.PlaceEffect(Template::Load(BattleTemplatePath("EffectDead")), {}));

    shown[7]->End();
    // Ending one effect frees exactly one place, so the first new one fits and the second does
    // not.
    arena.Step(0.1f);
    EXPECT_TRUE(arena.PlaceEffect(look, {}));
    EXPECT_FALSE(arena.PlaceEffect(look, {}));
}

TEST_F(BattlefieldTest, ABubbleRisesAndShrinksAway) {
    arena.AddDummy({})->AddBubble({}, 0.5f, 90, 0, 2);
    const ObjectPtr bubble = controller.Objects().back();
    arena.Step(0.25f);
    // A speed of 2 at an angle of 90 lifts it by 0.5 in a quarter of a second. It is gone after
    // another quarter.
    EXPECT_NEAR(bubble->mPos.y, 0.5f, 1e-4f);
    EXPECT_EQ(bubble->View()->mObj->LocalScale(), Vec2::All(0.25f));
    arena.Step(0.25f);
    EXPECT_FALSE(bubble->mIsActive);
}

TEST_F(BattlefieldTest, BattleDelaysWaitOutAPauseAndNoDelayOutlivesTheScene) {
    std::string ran;
    arena.DelayActionInBattle(
        [&] {
            ran += "battle ";
            arena.DelayActionInBattle([&] { ran += "nested "; }, 0);
        },
        0.5f);
    arena.DelayAction([&] { ran += "engine "; }, 1);
    arena.timeScale = 0;
    // The time scale of 0 holds back only the battle's delay; the engine's runs out and comes
    // first. The step of 0.5 then runs the battle's delay and, within the same step, the nested
    // one with no wait.
    RunFor(2);
    arena.Step(0.5f);
    EXPECT_EQ(ran, "engine battle nested ");

    const UnitPtr survivor = arena.AddDummy({});
    arena.DelayAction([&] { ran = "late"; }, 0.1f);
    // Destroying the scene drops the delay that is still waiting. The unit is kept alive by the
    // pointer here, but without a scene it can no longer be attacked.
    arena.GetNode().Destroy();
    RunFor(1);
    EXPECT_NE(ran, "late");
    EXPECT_EQ(ActiveScene(), nullptr);
    EXPECT_FALSE(survivor->IsEnableAttacked());
}

}  // namespace
}  // namespace keld
