/*
 * Reads the battle display as a player sees it: chains, the share of the wall torn down, speed,
 * flying numbers and the GM tools. Each test begins a level, changes the scene or taps a button,
 * lets frames or seconds pass, and then compares the visible texts or the state behind them.
 * Switches that the scene takes up when it starts are set before Begin, and a test that changes
 * one begins again.
 */
#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "level/hud/BattleShowInfoManager.h"
#include "level/hud/GmTools.h"
#include "level/scene/SceneTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using HudTest = SceneTest;

TEST_F(HudTest, ShowsTheChainsAndTheShareTornDown) {
    Begin();
    EXPECT_TRUE(Shows("0%") && Shows("4/4"));
    // A copy of the list, so its size still counts the brick destroyed next. The pointer to that
    // brick must not be used afterwards.
    const auto bricks = Scene().ActiveWall()->Bricks();
    bricks.front()->GetNode().DestroyNow();
    Scene().Car()->ChangeCarAttribute(AttributeType::ChainCount, -1);
    Frames(1);
    // One brick's share rounded up to a whole percent: of 30 bricks it is (100 + 29) / 30 = 4,
    // where plain division would give 3.
    EXPECT_TRUE(Shows(fmt::format("{}%", (100 + bricks.size() - 1) / bricks.size())));
    EXPECT_TRUE(Shows("3/4") && Shows("-1"));
    RunFor(1.2f);
    EXPECT_FALSE(Shows("-1"));
}

TEST_F(HudTest, BattleTimeStandsInAPauseAndRunsFasterWhenSpedUp) {
    User().BuyVip(static_cast<VipType>(Found(StaticDataInterface::ShopVip().Find("Vip_Year")).Type));
    Begin();
    bool hasRun = false;
    // The delay of 1.4 seconds is shorter than the 2 seconds spent in the pause, so it would run
    // out there if battle time went on.
    Scene().DelayActionInBattle([&] { hasRun = true; }, 1.4f);
    ASSERT_TRUE(Tap("Pause"));
    const float played = Level().mTotalTime;
    RunFor(2);
    EXPECT_EQ(Level().mTotalTime, played);
    ASSERT_TRUE(Tap("Continue"));
    ASSERT_TRUE(RunUntil([] { return !Dialogs().IsDialogExist(); }, 1));
    EXPECT_FALSE(hasRun);
    RunFor(1.5f);
    // Reads the flag and resets it, so that the second half can use it again.
    EXPECT_TRUE(std::exchange(hasRun, false));

    ASSERT_TRUE(Tap("MultSpeed"));
    EXPECT_TRUE(Shows("X2"));
    Scene().DelayActionInBattle([&] { hasRun = true; }, 1.4f);
    // One second is less than the delay of 1.4, so the action can only have run if battle time
    // went faster.
    RunFor(1);
    EXPECT_TRUE(hasRun);
    // The chosen speed has to carry over into a newly begun level.
    Begin();
    EXPECT_TRUE(Shows("X2"));
}

TEST_F(HudTest, TheSpeedUpEndsWithItsTrialHoweverThatEnds) {
    // Two ways for the trial to end: its timer passes the limit, or no ad count is left.
    const std::function<void()> endings[] = {[] { User().mMultSpeedTrailTimer = 100000; },
                                             [] { User().mMultSpeedTrailAdCount = 0; }};
    for (const auto& end : endings) {
        Begin();
        User().mMultSpeedTrailAdCount = 1;
        User().mMultSpeedTrailTimer = 0;
        ASSERT_TRUE(Tap("MultSpeed"));
        RunFor(1.1f);
        EXPECT_EQ(Level().TimeScale(), 1.5f);
        end();
        RunFor(1.1f);
        EXPECT_EQ(Level().TimeScale(), 1);
        // With the trial over, the button offers the dialog instead of speeding up again.
        ASSERT_TRUE(Tap("MultSpeed"));
        EXPECT_TRUE(Opens(Constant::MultSpeedRemainDialog));
    }
}

TEST_F(HudTest, NumbersAlternateAndReuseTheirNodes) {
    Begin();
    // Lists the number nodes in child order as "text clip", with an empty string for a resting
    // node. A reused node thus keeps the list's length, while a new one would lengthen it.
    const auto numbers = [] {
        std::vector<std::string> shown;
        for (const Node* node : Scene().mBattleRootObject->Children()) {
            if (node->Name() != "DamageNumber") continue;
            const TextRenderer& digits = Found(node->GetInChildren<TextRenderer>());
            shown.push_back(
                node->IsActive() ? fmt::format("{} {}", digits.Text(), Found(node->Get<Rig>()).CurrentClip()) : "");
        }
        return shown;
    };
    BattleBaseObjectUnit& hero = *Scene().mPlayerUnit;
    Scene().ShowDamage(hero, 7, false);
    // Damage of 0 must leave no trace: three calls give two entries.
    Scene().ShowDamage(hero, 0, false);
    Scene().ShowDamage(hero, 30, true);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"7 ShowDamage", "30 ShowDamageCritR"}));
    RunFor(0.9f);
    // After 0.9 seconds both numbers have ended, and the heal takes over the first node instead of
    // adding a third.
    Scene().ShowHpRecovery(hero, 5);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"+5 ShowHeal", ""}));
    RunFor(0.2f);
    // The node faded out in its earlier flight, so reuse has to bring it back to full opacity.
    EXPECT_EQ(Found(Found(World::Find("DamageNumber")).GetInChildren<TextRenderer>()).Alpha(), 1);
}

TEST_F(HudTest, NumbersNearAnEdgeStayOnTheScreenForAllOfTheirFlight) {
    Begin();
    BattleShowInfoManager& info = Found(World::FindComponent<BattleShowInfoManager>());
    const Camera& camera = Found(Camera::Main());
    const float y = camera.ScreenToWorldPoint(Screen::Size() / 2).y;
    for (const float screenX : {4.f, 40.f, Screen::kWidth - 40, Screen::kWidth - 4}) {
        // Only the x comes from the tested column. The height is that of the screen's middle,
        // since the check is about the left and right edges.
        const Vec3 at(camera.ScreenToWorldPoint({screenX, 0}).x, y, 0);
        // Plain damage is shown twice because successive numbers alternate, so that both variants
        // are tried at each place.
        info.ShowDamage(at, 123456, false);
        info.ShowDamage(at, 123456, true);
        info.ShowDamage(at, 123456, false);
        info.ShowHpRecovery(at, 123456);
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            for (const TextRenderer* digits : Scene().mBattleRootObject->GetAllInChildren<TextRenderer>(false)) {
                // Resting and fully faded numbers cannot be seen, so their position does not
                // matter.
                if (!digits->IsRunning() || digits->Alpha() <= 0) continue;
                const Affine toScreen = camera.WorldToScreen() * digits->GetNode().WorldMatrix();
                // The text's box is centred on its node and goes through the node's world matrix,
                // so movement and scaling by the animation count in each of the 60 frames.
                const Rect seen = toScreen.Apply(Rect::Around({}, digits->Size()));
                EXPECT_TRUE(seen.x >= 0 && seen.Max().x <= Screen::kWidth)
                    << digits->Text() << " shown at " << screenX << " reaches " << seen.x << " to " << seen.Max().x;
            }
        }
    }
}

TEST_F(HudTest, GmToolsNeedTheirSwitches) {
    Begin();
    EXPECT_FALSE(Tap("AddOil"));
    // Calling the handler directly passes by the missing button. The chains stay at 4, so the
    // switch guards the action as well as the button.
    World::FindComponent<GmTools>()->GM_CLICK("AddOil");
    EXPECT_EQ(Chains(), 4);

    Running().mIsOpenBattleGM = true;
    Begin();
    EXPECT_TRUE(Tap("AddOil"));
    EXPECT_EQ(Chains(), 5);
    // The case without keys comes first, while no force has been added yet, so its 0 is not
    // disturbed by the other case.
    for (const bool hasKeys : {false, true}) {
        Settings().GM_TOOL_ENBALE = hasKeys;
        Input::PushKeyPress(Key::W);
        Frames(1);
        EXPECT_EQ(Scene().Car()->AddForceGM(), hasKeys ? 10 : 0);
    }
}

TEST_F(HudTest, GmToolsListTheDamageOnceAndCycleThroughTheCars) {
    Running().mIsOpenBattleGM = true;
    Begin();
    Level().AddDpsParameter("Brick", 123, BattleObjectCampType::PLAYER, StatisticKind::Damage);
    // Opening the list twice must rebuild it and not append to it, so 123 is visible once each
    // time.
    for (int i = 0; i < 2; ++i) {
        World::FindComponent<GmTools>()->GM_CLICK("OpenDsp");
        EXPECT_EQ(std::ranges::count(VisibleUi(), "123", &VisibleNode::text), 1);
    }
    ASSERT_TRUE(Tap("CloseDsp"));
    const auto& cars = StaticDataInterface::Car().GetAllCarData();
    // Runs one step past the last index, and the remainder wraps it to the first car: three cars
    // are expected in the order 1, 2, 0.
    for (size_t i = 1; i <= cars.size(); ++i) {
        ASSERT_TRUE(Tap("ChangeCar"));
        RunFor(0.5f);
        EXPECT_EQ(Scene().Car()->CarID(), cars[i % cars.size()]->ID);
    }
}

}  // namespace
}  // namespace keld
