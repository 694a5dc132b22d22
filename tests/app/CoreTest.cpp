/*
 * Checks timers, message delivery, saving, the default settings and the texts of ad breaks. The
 * timer and message tests let each callback add one letter to a string, so a single comparison
 * proves both the order and the number of calls. In the tests that tick a table by hand, a '|'
 * closes a tick. Errors thrown inside callbacks are expected to be logged while the rest of the
 * pass goes on.
 */
#include <gmock/gmock.h>

#include "app/core/AdPlacements.h"
#include "app/core/Constant.h"
#include "app/core/DataConstant.h"
#include "engine/core/Time.h"
#include "support/AppTest.h"

namespace keld {
namespace {

using testing::ElementsAre;

class SchedulerTest : public EngineTest {
protected:
    CustomBehaviour& owner = Node::Create("Owner").Add<CustomBehaviour>();
    std::string calls;

    // The mark is copied, but the string belongs to the fixture, so the callback must not outlive
    // the test.
    std::function<void()> Note(char mark) {
        return [this, mark] { calls += mark; };
    }
};

TEST_F(SchedulerTest, LoopCountsAndDroppedLeftoverTime) {
    Scheduler timers;
    // Two different tables hand out 2 and then 3, so the ids come from one shared count; an empty
    // callback takes one too.
    EXPECT_EQ(timers.Start(Note('a'), 1, 0), 2);
    EXPECT_EQ(owner.StartScheduler({}, 1, 1), 3);
    timers.Start(Note('b'), 1, 1);
    timers.Start(Note('c'), 1, 3);
    timers.Start(Note('d'), 1, -1);
    // The tick of 5 seconds fires each timer once, not five times, and drops the surplus: the next
    // 0.75 fires nothing, and 0.25 more completes a second. Loop counts 0 and 1 both mean one
    // call, 3 means three, and -1 goes on.
    for (float seconds : {0.75f, 5.0f, 0.75f, 0.25f, 1.0f, 1.0f}) {
        timers.Tick(seconds);
        calls += '|';
    }
    EXPECT_EQ(calls, "|abcd||cd|cd|d|");
}

TEST_F(SchedulerTest, APassServesTheTimersThatExistedWhenItBegan) {
    // Filled in only after the first timer is set up, hence the capture by reference.
    int64_t removed = 0;
    owner.StartSchedulerOnce(
        [&] {
            owner.RemoveScheduler(removed);
            owner.StartSchedulerOnce(Note('n'), 0);
            throw std::runtime_error("broken callback");
        },
        0);
    removed = owner.StartScheduler(Note('r'), 0, CustomBehaviour::kForever);
    Frames(1);
    // The timer removed during the pass still fires in it, the one added waits for the next pass,
    // and the exception stops neither.
    EXPECT_EQ(calls, "r");
    EXPECT_TRUE(LoggedError("broken callback"));
    Frames(3);
    EXPECT_EQ(calls, "rn");
}

TEST_F(SchedulerTest, APassOutlastsClearingAndTickingItsOwnTable) {
    Scheduler timers;
    bool nested = false;
    timers.Start(
        [&] {
            // The pass under way still serves 'c' after the table is cleared, while 'n' waits for
            // the second tick. The third tick finds nothing left.
            timers.Clear();
            timers.Start(Note('n'), 0, 1);
        },
        0, CustomBehaviour::kForever);
    timers.Start(Note('c'), 0, CustomBehaviour::kForever);
    timers.Tick(0);
    calls += '|';
    timers.Tick(0);
    calls += '|';
    timers.Tick(0);
    EXPECT_EQ(calls, "c|n|");

    // A callback that ticks the table serves what stands then: not the timers removed before it.
    calls.clear();
    const int64_t gone = timers.Start(Note('g'), 0, CustomBehaviour::kForever);
    timers.Start(
        [&] {
            timers.Remove(gone);
            // The flag lets only the first call tick again; without it the callback would recurse
            // without end.
            if (!std::exchange(nested, true)) timers.Tick(0);
        },
        0, CustomBehaviour::kForever);
    timers.Start(Note('k'), 0, CustomBehaviour::kForever);
    timers.Tick(0);
    calls += '|';
    timers.Tick(0);
    // The outer pass calls 'g', the inner one skips the removed 'g' and calls 'k', and then the
    // outer pass reaches 'k' itself: "gkk". The second tick has only 'k' to add.
    EXPECT_EQ(calls, "gkk|k");
}

TEST_F(SchedulerTest, TimersWaitWhileSwitchedOffOrFrozen) {
    owner.InvokeDelay([this](char first, char second) { calls = {first, second}; }, 1, 'o', 'k');
    RunFor(0.6f);
    owner.GetNode().SetActive(false);
    RunFor(2);
    owner.GetNode().SetActive(true);
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(calls, "");
    Time::SetScale(1);
    // Only running time counts: 0.6 + 0.5 seconds pass the delay of 1, while the two waits of 2
    // seconds add nothing.
    RunFor(0.5f);
    EXPECT_EQ(calls, "ok");
}

TEST_F(SchedulerTest, AnOwnerDestroyedInsideItsOwnTimerFiresNoMore) {
    owner.StartSchedulerOnce(Note('a'), 0);
    // DestroyNow takes effect inside the pass, so 'b' never fires.
    owner.StartSchedulerOnce([this] { owner.GetNode().DestroyNow(); }, 0);
    owner.StartScheduler(Note('b'), 0, CustomBehaviour::kForever);
    auto& doomed = Node::Create("Doomed").Add<CustomBehaviour>();
    // Destroy, unlike DestroyNow, lets the current pass finish: 'd' fires once and then no more.
    doomed.StartScheduler([&] { doomed.GetNode().Destroy(); }, 0, CustomBehaviour::kForever);
    doomed.StartScheduler(Note('d'), 0, CustomBehaviour::kForever);
    Frames(3);
    EXPECT_EQ(calls, "ad");
}

Routine Sleep(CustomBehaviour& owner) { co_await owner.WaitAsync(1); }

TEST_F(SchedulerTest, AWaitEndsWithItsTimerAndNeverWithoutIt) {
    const Routine dropped = Sleep(owner);
    // Takes away the timer behind the first wait, so that routine never resumes; the second starts
    // afterwards and is untouched.
    owner.RemoveAllScheduler();
    const Routine kept = Sleep(owner);
    RunFor(1.1f);
    EXPECT_TRUE(kept.IsDone());
    EXPECT_FALSE(dropped.IsDone());
}

struct Listener : Component, IMessageHandler {
    void MessageCallbackHandler(const std::string&, const Value&) override { hear(); }
    std::function<void()> hear;
};

class MessageTest : public AppTest {
protected:
    Listener& Listen(const char* route, char mark, std::function<void()> then = {}) {
        auto& listener = Node::Create("Listener").Add<Listener>();
        // Copies the mark and the follow-up, because the handler runs long after Listen has
        // returned.
        listener.hear = [=, this] {
            heard += mark;
            if (then) then();
        };
        bus.AddListener(route, &listener);
        return listener;
    }

    MessageManager& bus = MessageManager::Instance();
    std::string heard;
};

TEST_F(MessageTest, DeliversOnceEachDepthFirstAndPastAFailure) {
    // Listen has already registered this listener, so it is added twice here, yet 'a' is heard
    // once. The inner message is delivered in full before 'b' gets the outer one, which gives
    // "aibc".
    bus.AddListener("outer", &Listen("outer", 'a', [this] { bus.EmitMessage("inner"); }));
    Listen("outer", 'b', [] { throw std::runtime_error("deaf"); });
    Listen("outer", 'c');
    Listen("inner", 'i');
    bus.EmitMessage("outer");
    bus.EmitMessage("unheard");
    EXPECT_EQ(heard, "aibc");
    EXPECT_TRUE(LoggedError("deaf"));
}

TEST_F(MessageTest, HandlersThatGoDuringDeliveryAreSkipped) {
    Listener *removed = nullptr, *destroyed = nullptr;
    Listener& first = Listen("route", 'a', [&] {
        // The pointers are set only after this handler is created, which works because it first
        // runs at the emit.
        bus.RemoveListenerAll(removed);
        destroyed->GetNode().DestroyNow();
        Listen("route", 'n');
    });
    removed = &Listen("route", 'r');
    destroyed = &Listen("route", 'd');
    bus.EmitMessage("route");
    // Neither the removed nor the destroyed listener is called, and 'n', added during delivery,
    // waits for the next message.
    EXPECT_EQ(heard, "a");
    Frames(1);
    // The first handler has to go before the second emit: it would use the destroyed listener
    // again.
    bus.RemoveListener("route", &first);
    bus.EmitMessage("route");
    EXPECT_EQ(heard, "an");
}

TEST_F(MessageTest, TheGameSavesEveryMinuteOnLosingFocusAndOnQuitting) {
    const MessageProbe probe{Constant::MSG_SAVE_DATA, CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW};
    // 121 seconds cover the saves at 60 and 120, the two that the later check skips.
    RunFor(121);
    EXPECT_EQ(probe.Count(Constant::MSG_SAVE_DATA), 2);
    World::SetFocus(false);
    World::SetFocus(true);
    World::Quit();
    // Losing focus saves, regaining it sends the show event, and quitting saves again.
    EXPECT_THAT(
        std::span(probe.routes).subspan(2),
        ElementsAre(Constant::MSG_SAVE_DATA, CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, Constant::MSG_SAVE_DATA));
}

using SettingsTest = AppTest;

TEST_F(SettingsTest, ShippedSettingsAreAnOfflinePlayersBuild) {
    const GameSettings& settings = Settings();
    // The switches are joined by "or", so a single one that is on fails the check.
    EXPECT_FALSE(settings.GM_TOOL_ENBALE || settings.DEBUGGER_ENALE || settings.NetEnable || settings.NTP_CHECK_ENABLE);
    EXPECT_EQ(settings.AdShowType, AD_SHOW_TYPE::Real);
    EXPECT_EQ(settings.HttpUrl + settings.TestToolsUrl + settings.SMTP_SERVER + settings.QQGroupHost, "");
    EXPECT_EQ(settings.DEV_EMAIL + settings.DEV_EMAIL_PASSWORD, "");
    EXPECT_TRUE(settings.NTP_SERVER_URL_LIST.empty());
    EXPECT_EQ(GameSettings().QQKeyAndroid + GameSettings().QQKeyIOS, "");
}

using AdPlacementsTest = EngineTest;

/// A forced break gives nothing and must not say that it does; a rewarded one names what it gives.
TEST_F(AdPlacementsTest, AForcedBreakSaysItIsABreakAndARewardedOneNamesItsReward) {
    using D = DataConstant;
    EXPECT_EQ(AdPlacementText(D::InterstitialPosition_BattleEnd, false), "A short break, then the game goes on");
    EXPECT_EQ(AdPlacementText(D::InterstitialPosition_AfterShop, false), "A short break, then the game goes on");
    EXPECT_EQ(AdPlacementText(D::AdPosition_InBattle_Revive, true), "Watch to get back up");
    EXPECT_EQ(AdPlacementText(D::AdPosition_Shop_SkillBox1, true), "Watch to open a skill box");
}

TEST_F(AdPlacementsTest, AnAdPlacementWithoutItsRowIsLoggedAndStillSaysWhatKindItIs) {
    // The same placement has a text as a rewarded ad, but asked for as a forced one it is logged
    // as missing: texts are looked up by kind as well as by name.
    EXPECT_EQ(AdPlacementText(DataConstant::AdPosition_InBattle_Revive, false), "A short break, then the game goes on");
    EXPECT_TRUE(LoggedError("forced ad placement 'in_battle_revive' has no text"));
    EXPECT_EQ(AdPlacementText("somewhere", true), "Watch to get a reward");
    EXPECT_TRUE(LoggedError("rewarded ad placement 'somewhere' has no text"));
}

}  // namespace
}  // namespace keld
