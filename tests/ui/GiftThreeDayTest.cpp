/*
 * Plays the three-day gift dialog through its buttons and checks the texts, pictures and markers
 * that a player would see. The fixture sets the chapter and a store price for each tier before
 * anything opens. One test walks a tier from purchase through three daily claims, one opens the
 * dialog with push parameters, and one checks when the countdown shows. The steps share one user
 * record and one clock, so days are passed by moving the clock and opening the dialog again.
 */
#include "engine/ui/Image.h"
#include "model/GameFunction.h"
#include "support/DialogTest.h"
#include "support/Found.h"

namespace keld {
namespace {

constexpr double kDay = 24 * 60 * 60;

/// The shipped three-day gift: two tiers of three days.
class GiftThreeDayTest : public DialogTest {
protected:
    GiftThreeDayTest() {
        User().mChapterID = 4;
        Sdk().prices.Set("keldrimstow.threedaygift1", "$0.99");
        Sdk().prices.Set("keldrimstow.threedaygift2", "$4.99");
    }

    static std::string ButtonPicture() { return Found(Found(World::Find("Buy")).Get<Image>()).Sprite().Name(); }
    static bool IsClaimedDay(int day) { return IsShown(fmt::format("Day{}/Claimed", day)); }
    static bool IsToday(int day) { return IsShown(fmt::format("Day{}/Today", day)); }
};

// The same button serves the whole life of a tier: it reads the price, then "Claim", then
// "Claimed", and what a press does follows from that stage.
TEST_F(GiftThreeDayTest, ATierIsBoughtThenClaimedOneDayAtATime) {
    Open(Constant::ThreeDayDialog);
    EXPECT_FALSE(Sdk().Reports("shop_opened").back().data.Get("isauto").ToBool());
    EXPECT_EQ(TextOf("Buy"), "$0.99");
    EXPECT_EQ(ButtonPicture(), "button_green");
    Press("Buy");
    ASSERT_TRUE(User().mThreeDayGiftInfos.Contains("ThreeDayGift1"));
    EXPECT_TRUE(Shows("Purchase successful"));
    EXPECT_EQ(TextOf("Buy"), "Claim");
    EXPECT_TRUE(IsToday(1));

    // Read after the purchase and before the claim, so the 100 diamonds checked below come from
    // the first day's claim alone.
    const int64_t diamonds = Held("Diamond");
    Press("Buy");
    Press("Collect");
    EXPECT_EQ(Held("Diamond"), diamonds + 100);
    EXPECT_EQ(TextOf("Buy"), "Claimed");
    EXPECT_EQ(ButtonPicture(), "button_grey");
    EXPECT_TRUE(IsClaimedDay(1));
    EXPECT_FALSE(IsToday(2));
    Press("Buy");
    EXPECT_TRUE(Shows("Claimed")) << "nothing more today";

    for (int day = 2; day <= 3; ++day) {
        // Each day starts on a freshly opened dialog: it is closed, the clock jumps a day, 61
        // seconds run, and only then is it opened again.
        Press("Close");
        LetTimePass(kDay);
        RunFor(61);
        Open(Constant::ThreeDayDialog);
        EXPECT_EQ(TextOf("Buy"), "Claim") << day;
        EXPECT_TRUE(IsToday(day));
        Press("Buy");
        Press("Collect");
    }
    Press("Close");
    LetTimePass(kDay);
    RunFor(61);
    Open(Constant::ThreeDayDialog);
    EXPECT_EQ(TextOf("Buy"), "Claimed") << "for good after the third day";
    EXPECT_TRUE(IsClaimedDay(3));
}

TEST_F(GiftThreeDayTest, APushOpensOnItsTierAndCountsAsAnAutomaticView) {
    Open(Constant::ThreeDayDialog, {{"giftID", "ThreeDayGift2"}, {"isNotifyPushGift", false}});
    EXPECT_TRUE(IsShown("Tier2/Chosen"));
    EXPECT_EQ(TextOf("Buy"), "$4.99");
    EXPECT_TRUE(IsShown("Item/Car")) << "the second tier shows its car";
    EXPECT_EQ(TextOf("Item/Name"), "Longshot");
    const auto views = Sdk().Reports("shop_opened");
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().data.Get("shop_type").ToString(), "threereward_shop");
    EXPECT_TRUE(views.back().data.Get("isauto").ToBool()) << "the parameter counts by presence";
    Press("Close");
    Open(Constant::ThreeDayDialog, {{"giftID", "nothing"}, {"isNotifyPushGift", true}});
    EXPECT_TRUE(IsShown("Tier1/Chosen")) << "an unknown tier opens the first";
}

TEST_F(GiftThreeDayTest, TheCountdownShowsWhileNoTierIsBoughtAndTheWindowLasts) {
    const struct {
        double daysLater;
        bool bought, shown;
    } cases[] = {{0, false, true}, {2, false, true}, {3, false, false}, {0, true, false}};
    for (const auto& [daysLater, bought, shown] : cases) {
        // The start is stamped with the current, already shifted time, so the days passed in
        // earlier cases don't add up. With the purchases cleared as well, each case stands alone.
        User().mThreeDayTimeSpan = GameFunction::TimestampNow();
        User().mShopGiftInfoDic[ShopGiftType::ThreeGift].Clear();
        if (bought) User().BuyShopGift(ShopGiftType::ThreeGift, "ThreeDayGift2");
        LetTimePass(daysLater * kDay);
        Open(Constant::ThreeDayDialog);
        EXPECT_EQ(IsShown("Window/TimeLeft"), shown) << daysLater << bought;
        Press("Close");
    }
}

}  // namespace
}  // namespace keld
