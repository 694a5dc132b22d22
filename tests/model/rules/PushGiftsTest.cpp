/*
 * Builds one or a few offers from small config tables and checks when they are armed, shown, held
 * back and ended. Data runs from the ShopGiftPush and ShopGift rows through InitGiftPush into the
 * user's mGiftPushInfos, and from there to a dialog or to the answer of GiftIsDuringPush. The
 * tests steer this through the shared User(), Remote() and Running() state and a clock moved by
 * Play or LetTimePass. Tables have to be set before an offer is armed, since arming reads its
 * rows.
 */
#include "model/rules/shop/PushGifts.h"

#include "model/GuideState.h"
#include "model/rules/common/TimeTexts.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using namespace GameFunction;
using Ids = std::vector<std::string>;

class PushGiftsTest : public ModelTest {
protected:
    PushGiftsTest() {
        AddRows("Prop", "Id|Type|Parameter", {"carKey|8|racer"});
        SetTable("ShopVip", "VipID|Type|DayCount", {"month|1|30", "year|2|3", "week|5|7"});
        Remote().mRemoteConfigAdPackShow.IsOpenAdGift = true;
    }

    /// One offer "g" of a kind, armed at login and shown at once, whose gift has the given cells.
    void Offer(int kind, const std::string& giftColumns = "RewardTypes|RewardIDs|RewardCounts",
               const std::string& giftCells = "1|Gold|5", const std::string& life = "5|0|0") {
        // The life cells fill the last three columns, so "5|0|10" is a limit of 5 minutes, no
        // restart and a cool-down of 10 seconds. The number of cells must match those columns.
        SetTable("ShopGiftPush", "ID|GiftType|InitType|PushType|IsPop|LimitDownTime|IsLoopTime|PushCD",
                 {fmt::format("g|{}|101|104;101|1|{}", kind, life)});
        SetTable("ShopGift", "GiftID|" + giftColumns, {"g|" + giftCells});
        User().mGiftPushInfos.Clear();
    }

    // Clears first, so the answer tells about this one call and not about an offer left from an
    // earlier one. It therefore also throws away a running offer; IsRunning looks without touching
    // it.
    static bool Arms() {
        User().mGiftPushInfos.Clear();
        InitGiftPush(GiftInitType::LoginGame);
        return User().mGiftPushInfos.Contains("g");
    }

    static bool IsRunning() { return User().mGiftPushInfos.Contains("g"); }
};

TEST_F(PushGiftsTest, EachCallArmsOneOfferOfTheHighestPriorityAndOnePerGroup) {
    // Only a, b and low can be armed: noGift has no ShopGift row, onLoss waits for another moment
    // and later is still locked. The first call takes a or b at priority 5, the second takes low
    // because group 2 is in use, and the third finds nothing.
    SetTable(
        "ShopGiftPush", "ID|GiftType|InitType|PushPriority|GroupType",
        {"low|2|101|1|1", "a|2|101|5|2", "b|2|101|5|2", "noGift|2|101|9|3", "onLoss|2|103|9|4", "later|2|101|9|5"});
    SetTable("ShopGift", "GiftID|UnlockType|UnlockID", {"low||", "a||", "b||", "onLoss||", "later|1|2"});
    std::set<Ids> outcomes;
    // The pick between a and b is random, so one round can't show both outcomes. If both are
    // equally likely, twenty rounds miss one of them about once in 500,000 runs.
    for (int round = 0; round < 20; ++round) {
        User().mGiftPushInfos.Clear();
        for (int call = 0; call < 3; ++call) InitGiftPush(GiftInitType::LoginGame);
        outcomes.insert(User().mGiftPushInfos.Keys());
    }
    EXPECT_EQ(outcomes, (std::set<Ids>{{"a", "low"}, {"b", "low"}}));
}

TEST_F(PushGiftsTest, AChapterOfferIsArmedAndShownInItsChapterAndNotAgainTooSoon) {
    // The lists pair up by position: 103 goes with -1, which asks for no chapter, and 102 goes
    // with chapter 3. Showing has its own chapter, 4, so the offer armed in chapter 3 is not yet
    // due there.
    SetTable("ShopGiftPush", "ID|GiftType|InitType|InitContionue|PushType|PushContionue|CommonGiftTypePushTime",
             {"g|2|103;102|-1;3|102|4|100"});
    SetTable("ShopGift", "GiftID", {"g"});
    InitGiftPush(GiftInitType::PassChapter);
    EXPECT_FALSE(IsRunning());
    User().mChapterID = 3;
    InitGiftPush(GiftInitType::PassChapter);
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(GiftIsDuringPush("g", GiftPushType::PassChapter));

    User().mChapterID = 4;
    NotifyGiftPush(GiftPushType::PassChapter);
    EXPECT_EQ(Running().mDelayDialog.at(0).at(0).dialogRes, Constant::ShopLimitGiftDialog);

    User().RemoveGiftPush("g");
    for (bool isDue : {false, true}) {
        // The waits add up to 50 and then 100 seconds against a CommonGiftTypePushTime of 100, so
        // the offer is due again exactly at the limit.
        LetTimePass(50);
        InitGiftPush(GiftInitType::BattleLose);
        EXPECT_EQ(IsRunning(), isDue);
    }
}

TEST_F(PushGiftsTest, AShowingStartsTheCoolDownAndAPurchaseEndsTheShowings) {
    Offer(8, "RealGiftID|GiftKind|BuyCount", "year|8|1", "5|0|10");
    // An active guide step holds the dialog back but not the arming, which is why the offer exists
    // here while no dialog is open.
    SetGuideStepQuery([] { return true; });
    ASSERT_TRUE(Arms());
    EXPECT_TRUE(Shown().dialogs.empty());

    SetGuideStepQuery([] { return false; });
    NotifyGiftPush(GiftPushType::GiftInit);
    ASSERT_EQ(Shown().dialogs.size(), 1u);
    EXPECT_EQ(Shown().dialogs[0].path, Constant::VipOneDialog);
    EXPECT_EQ(Shown().dialogs[0].parameters.Keys(), (Ids{"vipID", "isNotifyPushGift"}));

    User().GiftPush("g");
    // Nine seconds and then one more make up the cool-down of 10, so both sides of its edge are
    // checked.
    Play(9);
    EXPECT_FALSE(GiftIsDuringPush("g", GiftPushType::LoginGame));
    Play(1);
    EXPECT_TRUE(GiftIsDuringPush("g", GiftPushType::LoginGame));
    EXPECT_FALSE(GiftIsDuringPush("g", GiftPushType::GiftInit)) << "no longer new";
    // BuyCount is 1, so a single purchase uses the offer up even though its cool-down is over.
    User().BuyShopGift(ShopGiftType::Vip, "g");
    EXPECT_FALSE(GiftIsDuringPush("g", GiftPushType::LoginGame));
}

TEST_F(PushGiftsTest, EachKindIsOfferedOnlyToAPlayerItSuits) {
    struct Case {
        int kind;
        std::string columns, cells;
        bool armsAtFirst;
        std::function<void()> change;
    };
    // Each change must turn the answer of Arms round, whichever way it starts. In the first row,
    // setting the key's count to 0 is already enough to stop the offer.
    const std::vector<Case> cases = {
        {3, "RewardIDs", "carKey", true, [] { User().SetProp("carKey", 0); }},
        {3, "RewardIDs", "carKey", true, [] { User().UpCarLv("racer", true); }},
        {4, "Price", "1", false, [] { User().IncompleteUnlockingSkill("zap"); }},
        {5, "Price", "1", false, [] { Running().mHightQualitySkillID = "zap"; }},
        {6, "Price", "1", false,
         [] {
             User().OnWarSkill("zap");
             User().SetInBattleMaxUseSkillID("zap");
         }},
        {7, "FirstRewardType|FirstRewardID", "1|carKey", true, [] { User().UpCarLv("racer", true); }},
        {7, "Price", "0", true, [] { Remote().mRemoteConfigAdPackShow.IsOpenAdGift = false; }},
        {8, "RealGiftID", "year", true, [] { User().BuyVip(VipType::Year); }},
        {8, "RealGiftID", "week", false, [] { Remote().mRemoteConfigAdFreeCard.WeeklyAdFreeCardEnable = true; }},
        {9, "Price", "1", true, [] { User().BuyShopGift(ShopGiftType::RewardTrueGift, "g"); }},
        {10, "GiftKind", "6", true, [] { User().BuyShopGift(ShopGiftType::RewardTrueGift, "g"); }},
    };
    SetTable("Prop", "Id|Type|Parameter", {"carKey|8|racer", "NewSkillCard|9|zip;zap"});
    const DataModel fresh = User();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("kind {}, {}", c.kind, c.cells));
        // Only the user is put back. What a change writes to Running() or Remote() stays for later
        // rows, so the row that switches IsOpenAdGift off has to come after the other row of kind
        // 7.
        UserModel::SetInstance(fresh);
        Offer(c.kind, c.columns, c.cells);
        EXPECT_EQ(Arms(), c.armsAtFirst);
        c.change();
        EXPECT_EQ(Arms(), !c.armsAtFirst);
    }
    // Nothing in this test buys the month card, so the refusal comes from the card itself and not
    // from owning it.
    Offer(8, "RealGiftID", "month");
    EXPECT_FALSE(Arms());
}

TEST_F(PushGiftsTest, TheThreeDayOfferClosesAfterItsPeriodUnlessBought) {
    Offer(1);
    // 4320 minutes are three days, counted from mThreeDayTimeSpan. After two days the offer still
    // arms; after the third the period is used up.
    AddRows("ShopGiftPush", "ID|LimitDownTime", {"ThreeDayGift1|4320"});
    User().mThreeDayTimeSpan = TimestampNow();
    LetTimePass(2 * kDay);
    EXPECT_TRUE(Arms());
    LetTimePass(kDay);
    EXPECT_FALSE(Arms());
    User().BuyShopGift(ShopGiftType::ThreeGift, "ThreeDayGift2");
    EXPECT_TRUE(Arms());
}

TEST_F(PushGiftsTest, AnOfferEndsRestartsOrStaysWhenItsTimeIsUp) {
    struct Case {
        const char* life;
        std::optional<int64_t> leftInPlay, leftAway;
    };
    // The limit of 1 is 60 seconds, and 61 go by. A restarting offer has 60 - 61 + 60 = 59 left in
    // play but a full 60 after time away. The unlimited one starts at -60 and only time away
    // lowers it, to -121. A cool-down keeps an expired offer in the list, at 0 or -1.
    for (const Case& c : {Case{"1|0|0", {}, {}}, {"1|1|0", 59, 60}, {"-1|0|0", -60, -121}, {"1|0|100", 0, -1}}) {
        for (bool isAway : {false, true}) {
            Offer(2, "Price", "1", c.life);
            User().GiftPush("g");
            isAway ? User().UpdateOffLineData(61) : Play(61);
            const GiftPushInfo* offer = User().mGiftPushInfos.Find("g");
            EXPECT_EQ(offer ? std::optional(offer->limitTime) : std::nullopt, isAway ? c.leftAway : c.leftInPlay)
                << c.life << (isAway ? " away" : " in play");
        }
    }
}

TEST_F(PushGiftsTest, AnAdPackForACarEndsWithItsCountWhenTheCarIsOwned) {
    Offer(7, "FirstRewardType|FirstRewardID", "1|carKey");
    ASSERT_TRUE(Arms());
    Play(1);
    EXPECT_TRUE(User().FindShopGift(ShopGiftType::AdPack, "g"));
    User().UpCarLv("racer", true);
    Play(1);
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(User().FirstShopGift(ShopGiftType::AdPack));
}

TEST_F(PushGiftsTest, ACardOfferLastsUntilItsSkillIsUsable) {
    SetTable("Prop", "Id|Type|Parameter", {"NewSkillCard|9|zap"});
    Offer(4, "RewardTypes|RewardIDs|RewardCounts", "1|NewSkillCard|1");
    // Has to come before arming, as this kind is offered only while a skill of the card is still
    // being unlocked.
    User().IncompleteUnlockingSkill("zap");
    ASSERT_TRUE(Arms());
    EXPECT_TRUE(GiftIsDuringPush("g", GiftPushType::LoginGame));
    User().CompleteUnlockingSkill("zap");
    EXPECT_FALSE(GiftIsDuringPush("g", GiftPushType::LoginGame));
    Play(1);
    EXPECT_FALSE(IsRunning());
}

TEST_F(PushGiftsTest, BrokenRowsAreReportedAndOfferNothing) {
    SetTable("Prop", "Id", {});
    User().mThreeDayTimeSpan = TimestampNow();
    // Each kind misses something different: the row with the three-day limit, the gift's rewards,
    // or the card's prop.
    for (const auto& [kind, error] : {std::pair{1, "ThreeDayGift1"}, {3, "no rewards"}, {4, "NewSkillCard"}}) {
        Offer(kind, "Price", "1");
        EXPECT_FALSE(Arms());
        EXPECT_TRUE(LoggedError(error));
    }
    SetTable("ShopGiftPush", "ID|GiftType|InitType|InitContionue|PushType", {"g|2|102|soon|102"});
    InitGiftPush(GiftInitType::PassChapter);
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(LoggedError("soon"));

    // Puts the offer in directly, because InitGiftPush has just refused the row; otherwise the
    // missing PushContionue column would not be reached.
    User().AddGiftPushInfo("g");
    EXPECT_FALSE(GiftIsDuringPush("g", GiftPushType::PassChapter));
    EXPECT_TRUE(LoggedError("PushContionue"));
}

}  // namespace
}  // namespace keld
