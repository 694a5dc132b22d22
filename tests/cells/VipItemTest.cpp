/*
 * Takes a VIP card through purchase, daily claim and expiry by pressing its buttons and moving the
 * clock, then checks the diamonds held and the parts shown. The simulated store settles each
 * purchase: it refuses, agrees, or has no answer until the test supplies one. Filling the card
 * again with Init is how the tests bring it up to date after time has passed.
 */
#include "cells/VipItem.h"

#include "model/rules/shop/Vip.h"
#include "support/DialogTest.h"
#include "support/Found.h"

namespace keld {
namespace {

class VipItemTest : public DialogTest {
protected:
    VipItem& card = Place<VipItem>("Dialog/ShopVipDialog/VipItem.prefab");
};

TEST_F(VipItemTest, IsBoughtClaimedDailyAndExpires) {
    int purchases = 0;
    const int64_t diamonds = Held("Diamond");
    card.Init("Vip_Month", 0, [&] { ++purchases; });
    EXPECT_EQ(TextOf("Days"), "30 days");

    Sdk().store.answer = false;
    Press("Buy");
    EXPECT_EQ(purchases, 0);
    EXPECT_TRUE(IsShown("Buy"));

    Sdk().store.answer = true;
    Press("Buy");
    // The purchase opens a reward list, which has to be closed before Claim is pressed; the claim
    // opens another.
    Press("Collect");
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(IsShown("Buy"));
    Press("Claim");
    Press("Collect");
    EXPECT_TRUE(Shows("Claimed"));
    EXPECT_EQ(Held("Diamond"), diamonds + 300 + 60);
    EXPECT_EQ(Found(World::Find("Perks")).ChildCount(), 2);

    // The card lasts 30 days: after 29 it is still active, and one more day ends it and brings
    // back the Buy button.
    LetTimePass(29 * kDay);
    card.Init("Vip_Month", 0);
    EXPECT_TRUE(IsShown("Active"));
    LetTimePass(kDay);
    card.Init("Vip_Month", 0);
    EXPECT_TRUE(IsShown("Expired"));
    EXPECT_TRUE(IsShown("Buy"));
}

// Both cards are owned, so filling with the month card starts a countdown. Were it still running
// after the second filling, it would write over "forever" within the three seconds.
TEST_F(VipItemTest, AnEarlierCountdownEndsWithTheNextFilling) {
    User().BuyVip(VipType::Month);
    User().BuyVip(VipType::Year);
    card.Init("Vip_Month", 0);
    card.Init("Vip_Year", 0);
    RunFor(3);
    EXPECT_EQ(TextOf("TimeLeft"), "forever");
}

TEST_F(VipItemTest, APurchaseThatOutlastsTheCellIsGrantedAndShown) {
    // Without an answer the purchase stays pending while the cell is destroyed. The grant and the
    // reward dialog therefore must not depend on the cell.
    Sdk().store.answer.reset();
    card.Init("Vip_Year", 0);
    Press("Buy");
    card.GetNode().Destroy();
    Frames(2);
    Sdk().store.Answer(true);
    EXPECT_TRUE(GameFunction::IsVipCardRunning(VipType::Year));
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
}

TEST_F(VipItemTest, GrowsOnceToHoldManyPerks) {
    AddRows("ShopVip", "VipID|Name|Type|Quality|EntryDes", {"Big|Big|1|1|a;b;c;d;e;f;g"});
    const UiRect& rect = Found(card.Sibling<UiRect>());
    const float plain = rect.Height();
    card.Init("Big", 0);
    const float grown = rect.Height();
    // A second filling with the same seven perks must find the height already sufficient and not
    // add the growth again.
    card.Init("Big", 0);
    EXPECT_GT(grown, plain);
    EXPECT_EQ(rect.Height(), grown);
    EXPECT_FALSE(Found(Found(World::Find("Perks")).Get<UiRect>())
                     .WorldRect()
                     .Overlaps(Found(Found(World::Find("Daily")).Get<UiRect>()).WorldRect()));
}

}  // namespace
}  // namespace keld
