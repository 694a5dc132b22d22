/*
 * Drives the upgrade dialogs of a running level by tapping named buttons, then reads the score,
 * the taken upgrade IDs, the pause flag and the ads shown. Tests that need other cards, prices or
 * limits replace the tables and config before the level begins, so that the run starts from them.
 * SetOffers decides which cards come up, and OpenShop wins a level and puts the score in place
 * before the shop opens. Taps go by button names that count from 1, while the shop's own card list
 * counts from 0.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/LevelTest.h"
#include "level/dialogs/BattleShopDialog.h"
#include "support/Found.h"

namespace keld {
namespace {

using testing::ElementsAre;

class UpgradeDialogsTest : public LevelTest {
public:
    /// The cards of the first offer of either kind, and of all later ones.
    void SetOffers(const std::string& first, const std::string& later = "10011") {
        // Fills the last two columns of a row, with one type 3 for each card: "10011;10013"
        // becomes "3;3|10011;10013". No cards become "|", and the empty string is handled apart so
        // that the number of types does not depend on how it would be split.
        const auto plan = [](const std::string& ids) {
            return fmt::format("{}|{}", fmt::join(std::vector(ids.empty() ? 0 : SplitText(ids, ';').size(), 3), ";"),
                               ids);
        };
        // All four rows share ID 1, so the two of each TypeT differ only in their order: the first
        // holds the first offer, the second the later ones.
        SetTable("Investment", "ID|TypeT|InvestmentTypes|IntensifyIDs",
                 {"1|1|" + plan(first), "1|1|" + plan(later), "1|2|" + plan(first), "1|2|" + plan(later)});
    }

    // The score is written after the win and before the dialog opens, so it replaces whatever the
    // win left there.
    void OpenShop(int chapterID, float score) {
        Begin(chapterID);
        Level().GM_PassLv();
        Level().mAllScore = score;
        ASSERT_TRUE(Opens(Constant::BattleShopDialog));
    }

    // Looks the dialog up again at each call. The cast is unchecked, so the name must stay that of
    // a BattleShopDialog.
    static BattleShopDialog& Shop() {
        return static_cast<BattleShopDialog&>(Found(Dialogs().GetDialog(Constant::BattleShopDialog)));
    }
    // Takes an index from 0: Price(0) belongs to the button "Card1".
    static int Price(int card) { return Shop().Cards().at(card)->Price(); }
};

TEST_F(UpgradeDialogsTest, ACardIsPaidForOnceAndOnlyWhenAffordable) {
    SetOffers("10011;10013");
    OpenShop(1, 0);
    // The price is known only once the shop is open, hence the late change of score. It covers the
    // first card and leaves 5, so a second charge for Card1 or a sale of Card2 would show in the
    // score and in the list of IDs.
    Level().mAllScore = static_cast<float>(Price(0) + 5);
    // Two cards are on offer, so there is no third one to tap.
    EXPECT_FALSE(Tap("Card3"));
    Tap("Card1");
    Tap("Card1");
    EXPECT_TRUE(Shows("Sold Out"));
    Tap("Card2");
    EXPECT_TRUE(Shows("score is no enough"));
    EXPECT_THAT(Level().mAllIntensifyIDs, ElementsAre("10011"));
    EXPECT_EQ(Level().mAllScore, 5);
    EXPECT_EQ(User().mBattleSaveInfo->allScore, 5);
}

TEST_F(UpgradeDialogsTest, ARedrawCostsMoreEachTimeAndBringsFreshCards) {
    SetTable("IntensifyRefresh", "ID|Score", {"1|10", "2|25"});
    OpenShop(1, 500);
    const int paid = Price(0);
    Tap("Card1");
    for (int i = 0; i < 3; ++i) Tap("Refresh");
    RunFor(1);
    // Three redraws with two rows: 10, then 25, then 25 again, as the last row goes on applying.
    // That makes the 60.
    EXPECT_EQ(Level().mAllScore, 500 - paid - 60);
    // The first place held a bought card. The redraw has to clear both the card's state and the
    // node that marks it as taken.
    EXPECT_FALSE(Shop().Cards()[0]->IsTaken());
    EXPECT_FALSE(Found(Shop().Cards()[0]->GetNode().FindDeep("Taken")).IsActiveSelf());
}

TEST_F(UpgradeDialogsTest, ARedrawThatFindsNothingNewSaysSoAndCostsNothing) {
    SetTable("IntensifyRefresh", "ID|Score", {"1|10"});
    // The table is cut down to the two cards that are already on offer, which leaves a redraw
    // nothing else to draw.
    SetTable("Intensify", "ID|IntensifyType|SkillSystemType|RandomWeight|IsCanMultAdd|Score|Quality|Icon",
             {"10011|3|7|10|1|20|2|stat_chain", "10013|3|7|10|1|20|2|stat_chain"});
    SetOffers("10011;10013");
    OpenShop(1, 500);
    Tap("Refresh");
    EXPECT_EQ(Level().mAllScore, 500);
    EXPECT_TRUE(Shows("No new cards"));
    // A second try shows that a refused redraw is still free, and not charged late.
    Tap("Refresh");
    EXPECT_EQ(Level().mAllScore, 500);
}

TEST_F(UpgradeDialogsTest, TheShelfShowsEachTakenUpgradeOnceWithItsOwnCount) {
    SetOffers("10011;10013");
    OpenShop(1, 0);
    // The repeated ID is split by another one, so the count cannot rely on equal IDs being
    // neighbours. Buying Card1 adds 10011 as the fourth distinct upgrade, which gives the places
    // 2, 1, 1, 1 and leaves the fifth hidden.
    Level().mAllIntensifyIDs = {"10031", "10032", "10031", "10033"};
    Level().mAllScore = 500;
    Tap("Card1");
    const auto count = [](int place) -> std::string {
        const Node* slot = Shop().GetNode().FindDeep(fmt::format("Skill{}", place));
        // A slot that does not exist and one that is switched off count alike.
        if (!slot || !slot->IsActiveSelf()) return "hidden";
        return Found(slot->GetInChildren<Label>(false)).Text();
    };
    EXPECT_EQ(count(1), "2");
    EXPECT_EQ(count(2), "1");
    EXPECT_EQ(count(4), "1");
    EXPECT_EQ(count(5), "hidden");
}

TEST_F(UpgradeDialogsTest, ClosingTheShopTwiceMovesOnOnce) {
    OpenShop(1, 0);
    BattleShopDialog& shop = Shop();
    Tap("Next");
    // The second click goes straight to the button, through the reference taken before the first
    // tap, because the shop may no longer be found by its name.
    Found(Found(shop.GetNode().FindDeep("Next")).Get<Button>()).Click();
    EXPECT_EQ(Level().mBrickModIndex, 2);
    EXPECT_EQ(Level().mShopIndex, 1);
}

TEST_F(UpgradeDialogsTest, AdsBringScoreUpToTheRunsLimitAndSomeCardsForFree) {
    // Both cards cost 999 and the run starts with a score of 0, so neither can be bought. They
    // differ in the last column: only "free" may be had for an ad.
    AddRows("Intensify", "ID|Quality|Icon|Score|IsCanByAdGet", {"dear|1|img_sx_03|999|0", "free|5|img_sx_03|999|1"});
    SetConfig({{"InBattleInsufficientPoints", "60"}, {"InBattleInsufficientPointsAdCount", "1"}});
    SetOffers("dear;free");
    OpenShop(2, 0);
    Tap("Card1");
    ASSERT_TRUE(Opens(Constant::InBattleAdDialog));
    ASSERT_TRUE(Tap("Watch"));
    RunFor(2);
    // The ad brought 60 points, still far from 999, so the card stays unsold.
    EXPECT_EQ(Shop().Cards()[0]->State(), BattleShopGoodItem::BuyState::None);

    // The one ad for points is used up, and this card plays an ad of its own. The score stays at
    // 60, as the card is not paid for with points.
    Tap("Card2");
    RunFor(1);
    EXPECT_THAT(Level().mAllIntensifyIDs, ElementsAre("free"));
    EXPECT_EQ(Level().mAllScore, 60);
    EXPECT_THAT(Ads().rewarded, ElementsAre("in_battle_gain_points", "in_battle_gain_skill"));
}

TEST_F(UpgradeDialogsTest, AChoiceThatBringsAnotherLosesNeitherAndEndsUnpaused) {
    SetOffers("10051;10013");
    Begin();
    Level().OpenExtraThreeChoose();
    ASSERT_TRUE(Opens(Constant::ThreeChooseDialog));
    Tap("Card1");
    RunFor(1);
    // Taking 10051 has opened a second choice, which offers 10011 from the later row. The end of
    // the first dialog must not lift the pause under it.
    EXPECT_TRUE(Level().mIsPause);
    ASSERT_TRUE(Tap("Card1"));
    RunFor(1);
    EXPECT_THAT(Level().mAllIntensifyIDs, ElementsAre("10051", "10011"));
    EXPECT_EQ(Level().mThreeIndex, 2);
    EXPECT_FALSE(Level().mIsPause);
    EXPECT_FALSE(Dialogs().IsDialogExist());
}

TEST_F(UpgradeDialogsTest, AnEmptyChoiceLetsTheStationPass) {
    SetOffers("");
    BeginAt(1, 3);
    ASSERT_TRUE(Opens(Constant::BattleShopDialog));
    // The level moves on to the shop without opening a choice, and mThreeIndex stays 0 because
    // none was made.
    EXPECT_EQ(Level().mCurLevelID, 4);
    EXPECT_EQ(Level().mThreeIndex, 0);
    EXPECT_TRUE(Level().mAllIntensifyIDs.empty());
    EXPECT_FALSE(IsOpen(Constant::ThreeChooseDialog));
}

TEST_F(UpgradeDialogsTest, TheAdCardCannotBeClosedAwayOnceItsAdIsWatched) {
    Remote().mRemoteConfigInBattleExtraSkill = {.LimiteTimes = 1, .AppearLimiteTimes = 5};
    Begin(2);
    Level().OpenShopAdDialog();
    ASSERT_TRUE(Opens(Constant::BattleShopAdDialog));
    Tap("Card");
    RunFor(0.2f);
    // Close is tapped 0.2 seconds after the card. The upgrade must still arrive exactly once, and
    // the pause must end.
    ASSERT_TRUE(Tap("Close"));
    RunFor(1);
    EXPECT_EQ(Level().mAllIntensifyIDs.size(), 1u);
    EXPECT_FALSE(Level().mIsPause);

    // The single use allowed by LimiteTimes is spent, so nothing opens, although AppearLimiteTimes
    // would allow more showings.
    Level().OpenShopAdDialog();
    EXPECT_FALSE(Dialogs().IsDialogExist());
}

/// An ad offer of the level spends an ad ticket when the player holds one; saying no with Esc spends nothing and lets
/// the level go on, and saying yes spends one ticket.
TEST_F(UpgradeDialogsTest, TheLevelsAdOffersAreDeclinedWithEscAndAcceptedForOneTicket) {
    Remote().mRemoteConfigInBattleExtraSkill = {.LimiteTimes = 2, .AppearLimiteTimes = 5};
    User().SetProp(Constant::AdFreeCoupons, 2);
    Begin(2);
    // The record is compared as text, so its clock has to stand still before the first copy is
    // taken. Otherwise passing time alone would make a difference.
    StopTheRecordsClock();
    const std::string before = RecordText();
    Level().OpenShopAdDialog();
    ASSERT_TRUE(Opens(Constant::BattleShopAdDialog));
    Input::PushKeyPress(Key::Escape);
    RunFor(1);
    EXPECT_FALSE(Dialogs().IsDialogExist());
    EXPECT_FALSE(Level().mIsPause);
    EXPECT_EQ(FirstDifference(before, RecordText()), "");

    Level().OpenShopAdDialog();
    ASSERT_TRUE(Opens(Constant::BattleShopAdDialog));
    Tap("Card");
    RunFor(1);
    EXPECT_EQ(Held(Constant::AdFreeCoupons), 1);
    EXPECT_TRUE(Ads().rewarded.empty()) << "the ticket stands in for the ad";
}

}  // namespace
}  // namespace keld
