/*
 * Plays the hub's tabs, waiting popups and currency bar through whole flows, checking which page
 * stands, what is shown and what the record holds. TabsTest puts empty screens in place of five
 * pages, so that switching is tested apart from their contents, while the tests on the plain hub
 * fixture take the pages as they are installed. Input comes as presses or as messages. The frames
 * and disk writes that a test lets pass afterwards decide when a result may appear.
 */
#include "app/core/ConstantGoods.h"
#include "app/util/RandomHelper.h"
#include "app/widgets/ShowRewardComponent.h"
#include "engine/assets/AssetFiles.h"
#include "engine/core/Random.h"
#include "engine/platform/DiskWriter.h"
#include "engine/scene/Event.h"
#include "model/operations/Daily.h"
#include "model/operations/GmGrants.h"
#include "support/Found.h"
#include "ui/HubTest.h"

namespace keld {
namespace {

class TabsTest : public HubTest {
protected:
    TabsTest() {
        for (const char* page : {Constant::ShopDialog, Constant::SkillListDialog, Constant::ManorDialog,
                                 Constant::TalentTreeDialog, Constant::EquipmentListDialog}) {
            UseEmptyScreen(page);
        }
        // With the player at chapter 3, a requirement of 5 keeps the equipment tab locked.
        SetUnlock(Constant::Function_Key_Equip, 5);
        User().mChapterID = 3;
    }

    static std::string Pages() {
        std::string names;
        // The names are joined without a separator, so a comparison with one name also fails when
        // a second page is left standing beside it.
        for (const Node* page : Found(World::Find("Pages")).Children()) names += page->Name();
        return names;
    }

    static void Send(const char* route, Value payload) { MessageManager::Instance().EmitMessage(route, payload); }
};

TEST_F(TabsTest, ATabSwapsThePageAndALockedOneOnlySaysSo) {
    EnterHub();
    Press("EquipTab");
    EXPECT_TRUE(Shows("unlock at level 5"));
    EXPECT_EQ(Pages(), "MainDialog");

    Press("ShopTab");
    EXPECT_EQ(Pages(), "ShopDialog");
    EXPECT_EQ(Running().mBottomUI, BottomUI::Other);
    EXPECT_TRUE(IsShown("ShopTab/Light"));
    EXPECT_FALSE(IsShown("MainTab/Light"));

    Press("TalentTab");
    EXPECT_EQ(Pages(), "ManorDialog");
    Send(Constant::MSG_CHANGE_DIALOG, "main");
    // Sending a message does not let time pass, so the swap needs this time to finish.
    RunFor(kSettle);
    EXPECT_EQ(Pages(), "MainDialog");
    EXPECT_EQ(Running().mBottomUI, BottomUI::Main);

    // The same tab leads to either growth page. The switch is looked up when the tab is pressed,
    // so no new entry into the hub is needed.
    Remote().mRemoteConfigFunctionController.TalentSwitch = true;
    Press("TalentTab");
    EXPECT_EQ(Pages(), "TalentTreeDialog");
}

TEST_F(TabsTest, TappingTheChosenTabKeepsItsPage) {
    EnterHub();
    Press("SkillTab");
    // The reference is to this very node. A page rebuilt under the same name would pass a
    // comparison of names, but not this check.
    const Ref<Node> page = World::Find("SkillListDialog");
    Press("SkillTab");
    EXPECT_TRUE(page);
}

TEST_F(TabsTest, OfOverlappingRequestsTheLastWins) {
    // Pages must load over several frames here, or the first request would be finished before the
    // second is sent.
    Settings().SYNC_LOAD_RES = false;
    EnterHub();
    Send(Constant::MSG_OPEN_BOTTOM_DIALOG, BottomUI::Shop);
    Send(Constant::MSG_OPEN_BOTTOM_DIALOG, BottomUI::Skill);
    Frames(5);
    EXPECT_EQ(Pages(), "SkillListDialog");

    Send(Constant::MSG_OPEN_BOTTOM_DIALOG, BottomUI::Talent);
    Send(Constant::MSG_OPEN_BOTTOM_DIALOG, BottomUI::Main);
    Frames(5);
    EXPECT_EQ(Pages(), "MainDialog");
    // The request that was overtaken must also give up its busy sign, or the spinner would stay
    // on.
    EXPECT_FALSE(IsShown("Spinner/Busy"));
}

TEST_F(TabsTest, AMainPageThatGoesLateDoesNotUnseatItsSuccessor) {
    EnterHub();
    // Main is asked for again before a frame has passed, so the old main page can still be on its
    // way out when the new one arrives. Its leaving must not reset the current tab.
    Send(Constant::MSG_OPEN_BOTTOM_DIALOG, BottomUI::Shop);
    Send(Constant::MSG_OPEN_BOTTOM_DIALOG, BottomUI::Main);
    Frames(2);
    EXPECT_EQ(Pages(), "MainDialog");
    EXPECT_EQ(Running().mBottomUI, BottomUI::Main);
}

TEST_F(TabsTest, ASkillThatCouldBeDeployedHoldsTheStartBack) {
    User().IncompleteUnlockingSkill("Blizzard");
    User().CompleteUnlockingSkill("Blizzard");
    // The skill is unlocked but none is deployed, which makes the start ask first. OK leads to the
    // skills page, and no stamina is spent because no battle begins.
    User().mOnWarSkillIDs.clear();
    EnterHub();
    const int64_t stamina = Held("Physical");
    Press("Start");
    Press("OK");
    EXPECT_EQ(Pages(), "SkillListDialog");
    EXPECT_EQ(Held("Physical"), stamina);
}

using MainSceneTest = HubTest;

TEST_F(MainSceneTest, ATabIsLockedExactlyWhileItsPageIsMissing) {
    // A high chapter keeps level requirements out of the way, so that a lock here stands for a
    // page that is not installed.
    User().mChapterID = 9;
    EnterHub();
    for (const auto& [tab, page] : {std::pair<std::string, const char*>{"ShopTab", Constant::ShopDialog},
                                    {"SkillTab", Constant::SkillListDialog},
                                    {"TalentTab", Constant::ManorDialog},
                                    {"EquipTab", Constant::EquipmentListDialog}}) {
        Press(tab);
        EXPECT_EQ(IsShown(tab + "/Locked"), !AssetFiles::Exists(page)) << tab;
        EXPECT_EQ(IsShown(tab + "/Light"), AssetFiles::Exists(page)) << tab;
    }
}

TEST_F(MainSceneTest, WaitingPopupsOpenOnceTheResumeOfferIsDeclinedOrRefused) {
    // Cancel drops the saved run, while OK is refused and leaves it in the record. Either way the
    // popups held behind the question must be let go.
    for (const auto& [answer, keepsRun] : {std::pair{"Cancel", false}, {"OK", true}}) {
        BattleSaveInfo run;
        run.chapterID = 7;
        User().UpdateBattleSaveInfo(run);
        Running().AddDelayDialog(Constant::CommonMsgDialog, {{"des", "waiting"}}, 99);
        EnterHub();
        // The queue is served once a second, so after two seconds a popup that is still absent has
        // been held back and is not merely late.
        RunFor(2);
        EXPECT_TRUE(Shows("You have an ongoing battle. Resume?"));
        EXPECT_FALSE(Shows("waiting"));

        Press(answer);
        RunFor(1);
        EXPECT_TRUE(Shows("waiting")) << answer;
        EXPECT_EQ(User().mBattleSaveInfo.has_value(), keepsRun);
        Press("Close");
    }
}

TEST_F(MainSceneTest, NothingOpensBehindTheCurtainToFollowThePlayerIntoTheLevel) {
    User().mChapterLevelID = 3;
    for (const float pause : {0.0f, 0.3f, 0.6f}) {
        EnterHub();
        RunFor(pause);
        ASSERT_TRUE(Tap("Box1"));
        // The box, the start and a queued popup now compete with the scene change. The pauses move
        // the taps to different moments of the queue's second.
        ASSERT_TRUE(Tap("Start"));
        Running().AddDelayDialog(Constant::CommonMsgDialog, {{"des", "waiting"}}, 99);
        ASSERT_TRUE(RunUntil([] { return World::SceneName() == Constant::BattleScene; }));
        ASSERT_FALSE(IsOpen(Constant::CommonMsgDialog)) << pause;
        ASSERT_FALSE(IsOpen(Constant::ShowRewardDialog)) << pause;
        Running().RemoveDelayDialog(Constant::CommonMsgDialog);
        RunFor(2);
        // A run saved by this level would greet the next round with the resume offer.
        User().UpdateBattleSaveInfo(std::nullopt);
    }
}

TEST_F(MainSceneTest, TheCurrencyBarFollowsTheRecord) {
    User().mProps.Remove("Diamond");
    User().SetProp("Physical", 45);
    EnterHub();
    EXPECT_EQ(TextOf("CurrencyBar/Diamonds"), "0");
    EXPECT_EQ(TextOf("CurrencyBar/Stamina"), "45/30");

    User().SetProp("Gold", 12345);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
    // The first click comes with the GM tools off and must change nothing. The second adds 1000,
    // taking 12345 to 13345.
    CallUpwards(Found(World::Find("CurrencyBar")), "GMButtonClick", "gold");
    EXPECT_EQ(TextOf("CurrencyBar/Gold"), "12.3K");
    Settings().GM_TOOL_ENBALE = true;
    CallUpwards(Found(World::Find("CurrencyBar")), "GMButtonClick", "gold");
    Frames(1);
    EXPECT_EQ(TextOf("CurrencyBar/Gold"), "13.3K");
}

TEST_F(MainSceneTest, TheCurrencyBarShowsAGrantOnlyOnceItIsOnDisk) {
    User().SetProp("Gold", 0);
    EnterHub();
    ASSERT_EQ(TextOf("CurrencyBar/Gold"), "0");
    // An empty value means that no answer has come yet, which an empty text could not tell apart
    // from a blank bar.
    std::optional<std::string> shownAtAnswer;
    ApiHelper::SignIn([&](int code, const GoodsList&) {
        EXPECT_EQ(code, ResultCode::kDone);
        shownAtAnswer = TextOf("CurrencyBar/Gold");
    });
    EXPECT_EQ(Held("Gold"), 500);
    EXPECT_EQ(TextOf("CurrencyBar/Gold"), "0") << "shown before the write";
    EXPECT_EQ(shownAtAnswer, std::nullopt);

    // Finishing the write releases the answer. The record already held 500 before it, but the bar
    // had to wait.
    DiskWriter::Finish();
    EXPECT_EQ(shownAtAnswer, "500") << "the bar is up to date when the answer comes";
    EXPECT_EQ(TextOf("CurrencyBar/Gold"), "500");
}

TEST_F(MainSceneTest, AGrantsCoinsFlyWithItsAnswerOnCoursesDrawnWhenItWasGranted) {
    EnterHub();
    const auto coinsShown = [] {
        return std::ranges::count_if(VisibleUi(),
                                     [](const VisibleNode& shown) { return shown.node->Name() == "FlyingGold"; });
    };
    constexpr int kSeed = 7;
    SeedGameRandom(kSeed);
    // This plans the same effect only to use up the same random draws, and the number drawn next
    // is kept. After reseeding, the grant must leave the generator at the same point, which shows
    // that the courses are drawn at the grant and not when the coins appear.
    ShowRewardComponent::Instance()->PlanRewardEffect(Constant::Gold_ID, 500, ShowRewardEffectType::Fly);
    const int drawnNext = RandomHelper::RandomRange(0, 1'000'000);

    SeedGameRandom(kSeed);
    ApiHelper::GmGrantProps(Constant::Gold_ID, 500);
    EXPECT_EQ(RandomHelper::RandomRange(0, 1'000'000), drawnNext) << "the game draws differently after a grant";
    EXPECT_EQ(coinsShown(), 0) << "the coins flew before the gold was on disk";
    Frames(2);
    EXPECT_EQ(coinsShown(), 10);
}

}  // namespace
}  // namespace keld
