/*
 * Drives the hub's main page with taps and stepped time, then compares what the player sees with
 * the record behind it. The fixture replaces the chapter, reward and box tables before a test
 * enters the hub, so the expected texts and gold amounts follow from its rows. A test that needs
 * another starting state changes the record, the settings or a table and then calls EnterHub(),
 * which builds the page from them. The chapter strip and the offer button are placed as single
 * prefabs, without the hub around them.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/Found.h"
#include "ui/HubTest.h"
#include "ui/hub/main/BuildShowItem.h"
#include "ui/hub/main/ChapterProgress.h"
#include "ui/hub/main/LimitGiftBtnItem.h"

namespace keld {
namespace {

/// Two chapters of four levels, the third of which is a gas station, with boxes at levels 1, 2 and 4.
class MainDialogTest : public HubTest {
protected:
    MainDialogTest() {
        SetTable("EnemyGroup", "EnemyID|WaveType", {"fight|1", "station|2"});
        SetTable(
            "Chapter", "ID|Name|Physical|Theme|BOSSIndex|LevelIds|levelEnemyGroupIds",
            {"1|Hills|5|1|1|1;2;3;4|fight;fight;station;fight", "2|Woods|6|2|2|1;2;3;4|fight;fight;station;fight"});
        SetTable("ChapterReward", "ChapterID|LevelIDs|ChapterBoxIDs", {"1|1;2;4|a;b;c", "2|1;2;4|a;b;c"});
        // The amounts 1, 20 and 300 make each sum tell which boxes were claimed: 21 gold means the
        // first two and not the third.
        SetTable("ChapterLevelBox", "ID|LevelRewardTypes|LevelRewardIDs|LevelRewardCounts",
                 {"a|1|Gold|1", "b|1|Gold|20", "c|1|Gold|300"});
        User().SetProp("Gold", 0);
    }

    static std::vector<SpriteRenderer*> Tiles() {
        return Found(World::Find("Background")).GetAllInChildren<SpriteRenderer>();
    }
};

TEST_F(MainDialogTest, TipsInQuickSuccessionEndBelowTheChapterTitle) {
    EnterHub();
    std::vector<Rect> header;
    for (const VisibleNode& shown : VisibleUi()) {
        if (shown.node->Name() == "Chapter" || shown.node->Name() == "Best") header.push_back(shown.rect);
    }
    ASSERT_EQ(header.size(), 2u);
    for (int frame = 0; frame < 150; ++frame) {
        // Frames 0, 6, up to 54 raise ten tips. The loop then runs on to frame 149, so that the
        // last of them are watched on their way as well.
        if (frame % 6 == 0 && frame < 60) Dialogs().AddTipDialog("Not open yet");
        Frames(1);
        for (const VisibleNode& shown : VisibleUi()) {
            if (shown.node->Name() != "Tip") continue;
            for (const Rect& line : header) ASSERT_FALSE(shown.rect.Overlaps(line)) << "at frame " << frame;
        }
    }
}

TEST_F(MainDialogTest, BrowsesBackAndForth) {
    // The table has no row for chapter 3, so a player who has passed both chapters lands on the
    // last one, Woods, with no arrow to the right. Its cost of 6 is that row's Physical.
    User().mChapterID = 3;
    EnterHub();
    EXPECT_EQ(TextOf("Chapter"), "2. Woods");
    EXPECT_EQ(TextOf("Cost"), "-6");
    EXPECT_FALSE(IsShown("Right"));
    EXPECT_TRUE(IsShown("Left/RedDot"));

    Press("Left");
    EXPECT_EQ(TextOf("Chapter"), "1. Hills");
    EXPECT_EQ(TextOf("Best"), "Highest:3/3");
    EXPECT_EQ(Tiles().back()->Sprite().Name(), "img_main_bg1");
    EXPECT_FALSE(IsShown("Left"));
    EXPECT_TRUE(IsShown("Right/RedDot"));
    Press("Right");
    EXPECT_EQ(Tiles().back()->Sprite().Name(), "img_main_bg2");
}

TEST_F(MainDialogTest, NeverBrowsesPastThePlayersChapter) {
    EnterHub();
    // The arrow can still be pressed here because the table has a second chapter. The press is
    // answered with a tip and the page stays where it is.
    Press("Right");
    EXPECT_TRUE(Shows("Please complete the current level first"));
    EXPECT_EQ(TextOf("Chapter"), "1. Hills");
}

TEST_F(MainDialogTest, ALockedFeatureLooksLockedHasNoDotAndSaysWhatOpensIt) {
    // The record stands at chapter 2 and a parameter of 2 still counts as locked, so reaching that
    // chapter is not yet enough. A parameter of 0 leaves the other two features open.
    SetTable("Unlock", "Key|Type|Parameter", {"FunctionHangUp|1|2", "FunctionSign|1|0", "FunctionCar|1|0"});
    User().mChapterID = 2;
    // Both buttons are given a reason for a dot. Otherwise the missing dot on Idle would prove
    // nothing about its lock.
    User().mIsSignIn = false;
    User().mHookAdCount = 0;
    EnterHub();
    EXPECT_TRUE(IsShown("Idle/Lock"));
    EXPECT_FALSE(IsShown("Idle/RedDot")) << "a dot would lead to the tip that it is locked";
    EXPECT_FALSE(IsShown("SignIn/Lock"));
    EXPECT_TRUE(IsShown("SignIn/RedDot"));
    Press("Idle");
    EXPECT_TRUE(Shows("unlock at level 2"));
    EXPECT_FALSE(IsOpen(Constant::HangeUpDialog));
}

TEST_F(MainDialogTest, TheBestProgressCountsFightsOnly) {
    // The expected counts fit a zero-based index that includes its own level: 1 covers levels 1
    // and 2, two fights; 2 adds the station and stays at two; 3 adds the last fight. 0 stands for
    // no progress.
    for (const auto& [level, text] : {std::pair{0, "0/3"}, {1, "2/3"}, {2, "2/3"}, {3, "3/3"}})
        EXPECT_EQ(GetChapterCountTxt(1, level), text) << level;
}

TEST_F(MainDialogTest, OneTapClaimsEveryBoxThatIsDueAndALockedOneShowsAPreview) {
    User().mChapterLevelID = 2;
    EnterHub();
    Press("Box3");
    EXPECT_EQ(TextOf("Preview"), "300");
    Press("Box3");
    EXPECT_FALSE(IsShown("Preview"));

    // The second tap comes while the first claim is still under way. One claim takes both due
    // boxes, 1 + 20 = 21, and the other tap must add nothing to that.
    Tap("Box1");
    Tap("Box2");
    RunFor(2 * kSettle);
    EXPECT_EQ(Held("Gold"), 21);
    Press("Collect");
    EXPECT_TRUE(IsShown("Box2/Tick"));
    Press("Box2");
    EXPECT_TRUE(Shows("have get reward"));
    EXPECT_EQ(Held("Gold"), 21);
}

/// A prompt that waits for a quiet moment must not come while a box opens, or the box's rewards would cover it. The
/// hub serves its queue once a second, so the tap comes at four moments of that second.
TEST_F(MainDialogTest, APromptThatWaitsForAQuietMomentNeverEndsUnderABoxsRewards) {
    Settings().FIVE_START_ENABLED = true;
    User().mChapterLevelID = 1;
    for (const float moment : {0.0f, 0.25f, 0.5f, 0.75f}) {
        // The rounds share one record. Without these two resets Box1 would already be claimed in
        // the second round and would bring up no rewards.
        User().mHaveGetChapterLevelBoxDic.Clear();
        User().mIsShowFiveStar = false;
        EnterHub();
        RunFor(moment);
        ASSERT_TRUE(Tap("Box1")) << moment;
        Running().ShowFiveStarDialog();
        RunFor(3);
        const BaseDialog* rewards = Dialogs().GetDialog(Constant::ShowRewardDialog);
        const BaseDialog* prompt = Dialogs().GetDialog(Constant::FiveStarAppraiseDialog);
        ASSERT_TRUE(rewards) << moment;
        // The prompt may or may not have come by now. If it has, it must be the later sibling,
        // which is drawn over the rewards.
        if (prompt) {
            EXPECT_GT(prompt->GetNode().SiblingIndex(), rewards->GetNode().SiblingIndex()) << moment;
        }
        Press("Collect");
        RunFor(1.5f);
        EXPECT_TRUE(IsOpen(Constant::FiveStarAppraiseDialog)) << moment << ": the prompt still comes";
        Dialogs().DestroyAllDialog();
        RunFor(1);
    }
}

TEST_F(MainDialogTest, BrowsingWhileABoxOpensStillClaimsItsOwnChapter) {
    User().mChapterID = 2;
    User().mChapterLevelID = 1;
    EnterHub();
    Tap("Box1");
    // The page turns to chapter 1 while the box of chapter 2 is opening. Chapter 1 is already
    // passed, so a claim made for it would bring 1 + 20 + 300 gold instead of 1.
    Press("Left");
    EXPECT_EQ(Held("Gold"), 1);
}

TEST_F(MainDialogTest, MissingRowsAreReportedAndTheRestIsShown) {
    // Chapter 2 names a box that has no row, and chapter 1 has no reward row at all, so one table
    // covers both kinds of gap.
    SetTable("ChapterReward", "ChapterID|LevelIDs|ChapterBoxIDs", {"2|1;2|lost;b"});
    User().mChapterID = 2;
    EnterHub();
    EXPECT_TRUE(LoggedError("ChapterLevelBox has no row 'lost'"));
    EXPECT_FALSE(IsShown("Box1"));
    EXPECT_EQ(TextOf("Box2"), "2-2");
    Press("Left");
    EXPECT_TRUE(LoggedError("ChapterReward has no row '1'"));
    EXPECT_EQ(TextOf("Chapter"), "1. Hills");
}

TEST_F(MainDialogTest, TheGmButtonPassesTheChapterForFree) {
    EnterHub();
    EXPECT_FALSE(IsShown("GmPass"));
    Settings().GM_TOOL_ENBALE = true;
    // The hub is entered again so that the page is built with the switch on.
    EnterHub();
    const int64_t stamina = Held("Physical");
    Press("GmPass");
    EXPECT_TRUE(Shows("GM跳关"));
    EXPECT_EQ(User().mChapterID, 2);
    EXPECT_EQ(Held("Physical"), stamina);
}

TEST_F(MainDialogTest, TheBackgroundNeverLeavesAGap) {
    EnterHub();
    // A hundred steps of a quarter second follow the scrolling for 25 seconds. At each step the
    // two tiles must overlap and together reach from x = -6 to x = 6.
    for (int i = 0; i < 100; ++i) {
        RunFor(0.25f);
        const Rect first = Tiles().front()->Bounds(), second = Tiles().back()->Bounds();
        ASSERT_TRUE(first.Overlaps(second));
        ASSERT_TRUE(first.Union(second).Contains({-6, 0}) && first.Union(second).Contains({6, 0}));
    }
}

TEST_F(MainDialogTest, TheChapterStripDimsWhatLiesAhead) {
    // The chapter given sits on the second marker. The first would be chapter 0, which has no row,
    // and the third is chapter 2, still ahead.
    Place<BuildShowItem>("Dialog/MainDialog/BuildShowItem.prefab").Init(1);
    EXPECT_FALSE(IsShown("Marker1"));
    EXPECT_EQ(TextOf("Marker3"), "2");
    EXPECT_EQ(Found(Found(World::Find("Marker2")).Get<Image>()).GetColor(), Color::White());
    EXPECT_NE(Found(Found(World::Find("Marker3")).Get<Image>()).GetColor(), Color::White());
}

using OfferButtonTest = HubTest;

TEST_F(OfferButtonTest, OpensItsOfferAndHidesWhenThatEnds) {
    User().AddGiftPushInfo("Vip_Year_Offer");
    Place<LimitGiftBtnItem>("Dialog/MainDialog/LimitGiftBtnItem.prefab").Init("Vip_Year_Offer");
    Press("LimitGiftBtnItem");
    EXPECT_TRUE(IsShown("VipItem/Discount"));
    // The time is changed on the record without a message, so the button has to notice the end by
    // itself.
    Found(User().mGiftPushInfos.Find("Vip_Year_Offer")).limitTime = 1;
    RunFor(2.1f);
    EXPECT_FALSE(IsShown("LimitGiftBtnItem"));
}

}  // namespace
}  // namespace keld
