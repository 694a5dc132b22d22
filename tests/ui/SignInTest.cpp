/*
 * Checks the seven-card check-in dialog: which week it shows, which card can be claimed and what a
 * claim changes. Two fields of the user drive it, mSignInDayIndex and mIsSignIn, and the tests set
 * them before OpenSignIn builds the dialog. Card pictures and day numbers are then read back as
 * lists of seven. The last test reaches the same dialog from the main page to follow the red dot.
 */
#include "engine/ui/Image.h"
#include "support/DialogTest.h"
#include "support/Found.h"
#include "ui/HubTest.h"
#include "ui/hub/signin/SignInItem.h"

namespace keld {
namespace {

constexpr const char* kSignInColumns = "DayIndex|GoodsType|GoodsID|GoodsCount";

/// The check-in on the shipped week: day 1 brings 500 gold, day 2 50 diamonds, day 7 three rewards.
class SignInTest : public DialogTest {
protected:
    // Destroys a dialog that is already open, so that each call shows the current table and user
    // fields and not those of an earlier opening.
    void OpenSignIn() {
        if (IsOpen(Constant::SignInDialog)) Dialogs().DestroyDialog(Constant::SignInDialog);
        Open(Constant::SignInDialog);
    }

    /// The picture of each of the seven cards, such as "day2" for today's.
    static std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        for (int n = 1; n <= 7; ++n) cards.push_back(Found(Card(n).Get<Image>()).Sprite().Name());
        return cards;
    }

    // Takes the day from the card's component, which also gives the number of days that have no
    // row in the table.
    static std::vector<int> Days() {
        std::vector<int> days;
        for (int n = 1; n <= 7; ++n) days.push_back(Found(Card(n).Get<SignInItem>()).Day());
        return days;
    }

    static Node& Card(int n) { return Found(World::Find("Day" + std::to_string(n))); }

    /// Sets a table of `rows` days, each paying its own number of gold.
    void SetDays(int rows) {
        // The amount equals the day, as in "7|1|Gold|7", so a card's count tells which row it was
        // filled from.
        std::vector<std::string> days;
        for (int day = 1; day <= rows; ++day) days.push_back(fmt::format("{0}|1|Gold|{0}", day));
        SetTable("SignIn", kSignInColumns, days);
    }
};

TEST_F(SignInTest, ANewPlayerClaimsDayOneOnceAndDayTwoTheNextDay) {
    User().SetProp("Gold", 0);
    OpenSignIn();
    // The digit in a picture's name gives the state: 1 is claimed, 2 is today's and 3 is still to
    // come. The seventh card uses the "big" set.
    EXPECT_EQ(Cards(), (std::vector<std::string>{"day2", "day3", "day3", "day3", "day3", "day3", "big3"}));
    EXPECT_EQ(TextOf("Day1/Title"), "Day 1");
    EXPECT_EQ(TextOf("Day1/Rewards/Reward1/Prop/Count"), "500");
    EXPECT_FALSE(IsShown("Day1/Rewards/Reward2"));
    EXPECT_TRUE(IsShown("Day7/Rewards/Reward3"));
    EXPECT_TRUE(IsShown("Day1/ClaimMark")) << "today's card says how to claim it";
    EXPECT_FALSE(IsShown("Day2/ClaimMark"));

    PressAt("Day2/Title");
    EXPECT_TRUE(Shows("Not today's check-in"));
    EXPECT_EQ(Held("Gold"), 0);

    PressAt("Day1/Title");
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
    Press("Collect");
    EXPECT_EQ(Held("Gold"), 500);
    EXPECT_TRUE(User().mIsSignIn);
    // The index moves on at the claim itself. Until the daily reset, index 2 with mIsSignIn set
    // means that day 1 was claimed today.
    EXPECT_EQ(User().mSignInDayIndex, 2);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"day1", "day3", "day3", "day3", "day3", "day3", "big3"}));
    EXPECT_TRUE(IsShown("Day1/Claimed"));
    EXPECT_FALSE(IsShown("Day1/ClaimMark"));

    PressAt("Day1/Title");
    EXPECT_TRUE(Shows("Not today's check-in"));
    EXPECT_EQ(Held("Gold"), 500) << "a day pays once";

    User().mIsSignIn = false;  // as the daily reset does
    // The index is still 2 and only the flag was cleared, which is enough to make day 2 today's
    // card.
    OpenSignIn();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"day1", "day2", "day3", "day3", "day3", "day3", "big3"}));
    PressAt("Day2/Rewards/Reward1");
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog)) << "today's rewards claim the day too";
    EXPECT_EQ(User().mSignInDayIndex, 3);
}

TEST_F(SignInTest, TheRewardsOfAnotherDayOpenTheirDetails) {
    OpenSignIn();
    // A tap on a reward of another day shows its details, while a tap on the card itself gives the
    // "Not today's" message.
    PressAt("Day3/Rewards/Reward1");
    EXPECT_TRUE(IsOpen(Constant::CommonGoodMsgDialog));
    EXPECT_FALSE(User().mIsSignIn);
}

TEST_F(SignInTest, TheWeekShownFollowsTheDayNumber) {
    // With claimed set, the day just claimed is dayIndex - 1, and its week stays on show.
    // Otherwise dayIndex is the day to claim, and past the table it wraps: 23 on 7 rows is 3 * 7 +
    // 2, so day 2. On 10 rows day 9 is the second card of the week that starts at 8.
    const struct {
        int rows, dayIndex;
        bool claimed;
        int firstDay;
        std::vector<std::string> cards;
    } cases[] = {
        {7, 7, false, 1, {"day1", "day1", "day1", "day1", "day1", "day1", "big2"}},
        {7, 8, true, 1, {"day1", "day1", "day1", "day1", "day1", "day1", "big1"}},   // the week just finished
        {7, 8, false, 1, {"day2", "day3", "day3", "day3", "day3", "day3", "big3"}},  // and it comes round again
        {7, 23, false, 1, {"day1", "day2", "day3", "day3", "day3", "day3", "big3"}},
        {10, 9, false, 8, {"day1", "day2", "day3", "day3", "day3", "day3", "big3"}},
        {10, 11, true, 8, {"day1", "day1", "day1", "day3", "day3", "day3", "big3"}},
        {1, 2, true, 1, {"day1", "day3", "day3", "day3", "day3", "day3", "big3"}},  // a table of one day
        {1, 5, false, 1, {"day2", "day3", "day3", "day3", "day3", "day3", "big3"}},
    };
    for (const auto& [rows, dayIndex, claimed, firstDay, cards] : cases) {
        SCOPED_TRACE(fmt::format("{} rows, day index {}, claimed {}", rows, dayIndex, claimed));
        SetDays(rows);
        User().mSignInDayIndex = dayIndex;
        User().mIsSignIn = claimed;
        OpenSignIn();
        EXPECT_EQ(Days().front(), firstDay);
        EXPECT_EQ(Cards(), cards);
        // Only the table of one row lacks day 2. The 7-row table has it, and the 10-row cases show
        // the week from day 8.
        EXPECT_EQ(TakeErrors().find("SignIn has no row '2'") != std::string::npos, rows == 1)
            << "the days that a short table lacks are reported";
    }
}

TEST_F(SignInTest, DaysPastTheTableShowTheRowsThatTheLastWeekRepeats) {
    SetDays(10);
    User().mSignInDayIndex = 9;
    OpenSignIn();
    EXPECT_EQ(Days(), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
    // Card 4 is day 11, which has no row of its own, and shows row 7; card 7 is day 14 and shows
    // row 10. The days past the table are thus filled from its last seven rows, 4 to 10, by their
    // place in the week.
    EXPECT_EQ(TextOf("Day4/Rewards/Reward1/Prop/Count"), "7");
    EXPECT_EQ(TextOf("Day7/Rewards/Reward1/Prop/Count"), "10");
    PressAt("Day2/Title");
    Press("Collect");
    // The claim of day 9 moves the index to 10, yet card 3 stays "day3" because day 10 cannot be
    // claimed before the reset.
    EXPECT_EQ(User().mSignInDayIndex, 10);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"day1", "day1", "day3", "day3", "day3", "day3", "big3"}));
}

TEST_F(SignInTest, AnEmptyTableShowsBlankCardsAndStillCloses) {
    // Without rows there is no day to claim: a tap is refused, no reward shows, and the missing
    // row is logged while the dialog can still be closed.
    SetTable("SignIn", kSignInColumns, {});
    OpenSignIn();
    PressAt("Day1/Title");
    EXPECT_TRUE(Shows("Not today's check-in"));
    EXPECT_FALSE(IsShown("Day1/Rewards/Reward1"));
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::SignInDialog));
    EXPECT_NE(TakeErrors().find("SignIn has no row '1'"), std::string::npos);
}

using SignInButtonTest = HubTest;

TEST_F(SignInButtonTest, TheMainPageOpensTheCheckInAndItsRedDotGoesWithTheClaim) {
    // Opens the function from the start, so the button is on the main page whatever the player's
    // progress.
    SetUnlock(Constant::Function_Key_Sign, 0);
    EnterHub();
    EXPECT_TRUE(IsShown("SignIn/RedDot"));
    Press("SignIn");
    ASSERT_TRUE(IsOpen(Constant::SignInDialog));
    Press("Day1");
    Press("Collect");
    Press("Close");
    EXPECT_FALSE(IsShown("SignIn/RedDot"));
}

}  // namespace
}  // namespace keld
