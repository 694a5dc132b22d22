/*
 * Opens the ad gift dialog by its constant, taps its buttons and checks what the nodes, the
 * player's data and the SDK's reports hold afterwards. A test usually arms the offer first, which
 * puts the pack among the player's pushed gifts, then watches ads outside the dialog and opens it
 * to read the progress. Ads watched add up in the player's data from one opening to the next, so
 * the steps within a test build on each other and can't be reordered.
 */
#include "engine/ui/Image.h"
#include "model/operations/Offers.h"
#include "model/rules/shop/Ads.h"
#include "support/DialogTest.h"
#include "support/Found.h"

namespace keld {
namespace {

/// The shipped ad pack "AdPack_Car": ten ads for the car 1006.
class AdOfferGiftTest : public DialogTest {
public:
    static constexpr const char* kPack = "AdPack_Car";

    void Arm() { ApiHelper::AddGiftPushInfo(kPack); }
    // The ads run while the dialog is closed and under a placement of their own, so the pack has
    // to count ads from anywhere.
    static void Watch(int ads) {
        for (int i = 0; i < ads; ++i) GameFunction::ShowRewardAd("test_ad");
    }
    void OpenPack(Bag parameters = {{"giftID", kPack}}) { Open(Constant::ShopAdGiftDialog, std::move(parameters)); }
    // The sprite's name stands for the button's state: grey while ads are missing, gold once the
    // pack can be claimed.
    static std::string ClaimLook() {
        return Found(Found(World::Find("ShopAdGiftDialog/Panel/Claim")).Get<Image>()).Sprite().Name();
    }
    static float Fill() { return Found(Found(World::Find("Progress/Fill")).Get<Image>()).FillAmount(); }
};

TEST_F(AdOfferGiftTest, TheAdsWatchedAnywhereFillThePackUpToWhatItNeeds) {
    Arm();
    const struct {
        int watched;
        const char* shown;
        float fill;
        const char* claim;
    } steps[] = {{0, "0/10", 0, "button_grey"}, {7, "7/10", 0.7f, "button_grey"}, {5, "10/10", 1, "button_gold"}};
    // The steps add up: 0 ads, then 7, then 7 + 5 = 12, which the dialog caps at "10/10" and a
    // fill of 1.
    for (const auto& [watched, shown, fill, claim] : steps) {
        Watch(watched);
        OpenPack();
        EXPECT_EQ(TextOf("Progress/Text"), shown);
        EXPECT_FLOAT_EQ(Fill(), fill);
        EXPECT_EQ(ClaimLook(), claim);
        Press("Close");
    }
}

TEST_F(AdOfferGiftTest, EveryOpeningIsReportedAndOnlyAPushedOneRecordsThePush) {
    Arm();
    for (const bool pushed : {false, true}) {
        Sdk().reports.clear();
        // Read before the opening, so that the check below compares a difference: one more for a
        // pushed opening, none for a plain one.
        const int64_t pushes = Found(User().mGiftPushInfos.Find(kPack)).pushTimes;
        Bag parameters{{"giftID", kPack}};
        // Carrying this key marks the opening as pushed, although its value is false.
        if (pushed) parameters.Set("isNotifyPushGift", false);
        OpenPack(parameters);
        const auto opened = Sdk().Reports("shop_opened");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].data.Get("shop_type").ToString(), "ad_pack_shop");
        EXPECT_TRUE(opened[0].data.Get("isauto").ToBool());
        EXPECT_EQ(Found(User().mGiftPushInfos.Find(kPack)).pushTimes, pushes + (pushed ? 1 : 0));
        Press("Close");
    }
}

/// An offer without an end has a negative time left, which is no time to show.
TEST_F(AdOfferGiftTest, TheCountdownShowsDaysHoursOrMinutesAndNoneForAnEndlessOffer) {
    Arm();
    const struct {
        int64_t secondsLeft;
        const char* shown;
    } cases[] = {{90000, "1d1h"}, {3700, "01:01:40"}, {59, "00:59"}, {-1, ""}, {-60, ""}};
    // 90000 s is 86400 + 3600, so "1d1h"; 3700 s is 3600 + 60 + 40, so "01:01:40"; under an hour
    // the hours are dropped.
    for (const auto& [secondsLeft, shown] : cases) {
        // An offer past its end is dropped by the runtime state; it comes again here.
        if (!User().mGiftPushInfos.Contains(kPack)) Arm();
        Found(User().mGiftPushInfos.Find(kPack)).limitTime = secondsLeft;
        OpenPack();
        EXPECT_EQ(IsShown("ShopAdGiftDialog/Panel/Stage/TimeLeft"), *shown != 0) << secondsLeft;
        if (*shown) {
            EXPECT_EQ(TextOf("Stage/TimeLeft"), shown);
        }
        Press("Close");
    }
}

TEST_F(AdOfferGiftTest, TheCarIsClaimedOnceTheAdsAreWatchedAndThenTheOfferIsGone) {
    Arm();
    // One ad short of ten: the claim is refused with a tip, and the dialog stays open.
    Watch(9);
    OpenPack();
    EXPECT_TRUE(IsShown("Stage/CarSpot/Car"));
    Press("Claim");
    EXPECT_TRUE(IsOpen(Constant::ShopAdGiftDialog));
    EXPECT_EQ(TextOf("Tip"), "Watch an ad anywhere to claim reward");
    EXPECT_FALSE(User().mCarInfoDic.Contains("1006"));
    Press("Close");

    // This ad is added to the nine before it and completes the ten.
    Watch(1);
    const MessageProbe probe({Constant::MSG_NOTIFY_CHANGE_CAR});
    OpenPack();
    Press("Claim");
    EXPECT_FALSE(IsOpen(Constant::ShopAdGiftDialog));
    EXPECT_EQ(probe.Count(Constant::MSG_NOTIFY_CHANGE_CAR), 1);
    EXPECT_TRUE(User().mCarInfoDic.Contains("1006"));
    EXPECT_EQ(User().mOnWarCarID, "1006");
    EXPECT_FALSE(User().mGiftPushInfos.Contains(kPack));

    // Ten more ads rule out missing progress as the reason why the second claim does nothing.
    Watch(10);
    OpenPack();
    Press("Claim");
    EXPECT_TRUE(IsOpen(Constant::ShopAdGiftDialog)) << "a pack is claimed once";
}

TEST_F(AdOfferGiftTest, AMissingRowLeavesTheDialogClosable) {
    OpenPack({{"giftID", "NoSuchPack"}});
    EXPECT_TRUE(LoggedError("ShopGift has no row"));
    Press("Close");
    EXPECT_FALSE(Dialogs().IsDialogExist());

    // This pack exists, but its chain breaks further on: the gift points to the prop GhostCar,
    // whose parameter names the car 9999, which has no row.
    AddRows("ShopGift", "GiftID|GiftKind|Name|BuyCount|FirstRewardType|FirstRewardID|FirstRewardCount",
            {"GhostPack|11|Torque Titan|3|1|GhostCar|1"});
    AddRows("Prop", "Id|Name|Type|Parameter", {"GhostCar|Torque Titan|8|Car_9999"});
    OpenPack({{"giftID", "GhostPack"}});
    EXPECT_TRUE(LoggedError("Car has no row"));
    EXPECT_FALSE(IsShown("Stage/Reward"));
    EXPECT_FALSE(IsShown("Stage/TimeLeft"));
    Press("Close");
    EXPECT_FALSE(Dialogs().IsDialogExist());
}

}  // namespace
}  // namespace keld
