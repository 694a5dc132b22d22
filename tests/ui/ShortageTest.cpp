/*
 * Checks what a player is offered when something runs out, and what each offer pays or opens. One
 * fixture opens the stamina offer directly from a single AdReward row; the other provokes a
 * shortage through ApiHelper::PropsIsEnough after SetOffers has replaced the PropNotEnough table.
 * Tables and holdings therefore have to be set before the dialog opens. The tests then press the
 * offers and compare holdings, texts and sent messages.
 */
#include "model/ApiHelper.h"
#include "ui/HubTest.h"

namespace keld {
namespace {

class StaminaOfferTest : public HubTest {
protected:
    // The row pays 1 for free, 20 for an ad and 300 for 50 diamonds. It allows two exchanges, but
    // 60 diamonds cover only one, so the second attempt fails on the price and not on the limit.
    StaminaOfferTest() {
        SetTable("AdReward",
                 "AdType|RewardID|DayRewardCount|AdCount|AdRewardCount|PropChangeCount|PropChangeCosumeID|"
                 "PropChangeCosumeCount|PropChangeGetRewardCount",
                 {"1|Physical|1|1|20|2|Diamond|50|300"});
        User().SetProp("Physical", 0);
        User().SetProp("Diamond", 60);
        Open(Constant::CommonGetRewardDialog, {{"adRewardType", AdRewardType::Physical}});
    }
};

TEST_F(StaminaOfferTest, EachWayPaysUpToItsLimit) {
    for (const char* way : {"Free", "Watch", "Exchange"}) {
        Press(way);
        Press("Collect");
    }
    // One round of all three ways: 1 + 20 + 300 = 321.
    EXPECT_EQ(Held("Physical"), 321);
    EXPECT_FALSE(IsShown("Free"));
    EXPECT_TRUE(Shows("Attempts Left Today:0"));

    Press("Watch");
    EXPECT_TRUE(Shows("no ad count"));
    // Still the one ad from the first round: a press past the limit must not request another.
    EXPECT_EQ(Ads().rewarded.size(), 1u);
    // Only 60 - 50 = 10 diamonds are left, so this press shows that amount and pays nothing.
    Press("Exchange");
    EXPECT_TRUE(Shows("Current Amount:10"));
    EXPECT_EQ(Held("Physical"), 321);
}

TEST_F(StaminaOfferTest, AnAdThatOutlastsTheDialogStillPays) {
    // With no answer prepared, the ad stays pending until Answer is called below. By then every
    // dialog is destroyed, so the payment of 20 cannot depend on the one that started the ad.
    Ads().viewer.answer.reset();
    Press("Watch");
    Dialogs().DestroyAllDialog();
    RunFor(kSettle);
    Ads().viewer.Answer(true);
    RunFor(kSettle);
    EXPECT_EQ(Held("Physical"), 20);
}

class ShortageTest : public HubTest {
protected:
    // The last two columns are lists split by semicolons and matched by position, so the first
    // text belongs to the first way.
    void SetOffers(const std::string& row) {
        SetTable("PropNotEnough", "Id|PropNotEngoughGiftID|GetMethodTypes|GetMethodDes", {row});
    }

    // Asks for a million, far beyond the holdings these tests set, so the check fails and brings
    // up the shortage dialog.
    void RunShortOf(const std::string& propID) {
        ApiHelper::PropsIsEnough(propID, -1000000);
        RunFor(kSettle);
    }
};

TEST_F(ShortageTest, ACardSharesTheOffersOfAllCardsAndLockedWaysAreLeftOut) {
    SetOffers("Skill_Prop_Not_Enough||3;9;4|idle;boxes;chests");
    RunShortOf("Blizzard");
    EXPECT_EQ(TextOf("Name"), "Blizzard Card");
    EXPECT_EQ(TextOf("Amount"), "Current Amount:0");
    // Joining the texts checks the choice and the order at once: "idle", the first of the three,
    // is left out.
    EXPECT_EQ(TextOf("Way1") + TextOf("Way2") + TextOf("Way3"), "boxeschests");
    EXPECT_FALSE(IsShown("Gift"));
}

TEST_F(ShortageTest, BuyingTheLastPackSellsItOut) {
    // The pack can be bought once and pays 70 gold, which takes the 7 held to 77 and exhausts it.
    AddRows("ShopGift", "GiftID|ProductionId|GiftKind|Name|Price|BuyCount|RewardTypes|RewardIDs|RewardCounts",
            {"pack|pack|10|Pack|99|1|1|Gold|70"});
    SetOffers("Gold|pack||");
    User().SetProp("Gold", 7);
    RunShortOf("Gold");
    Press("Buy");
    Press("Collect");
    EXPECT_EQ(TextOf("Amount"), "Current Amount:77");
    EXPECT_TRUE(IsShown("SoldOut"));
    EXPECT_FALSE(IsShown("Buy"));
}

TEST_F(ShortageTest, EachWayTellsTheShopWhereToGo) {
    const struct {
        std::string prop;
        int way;
        bool isShopOpen;
        std::string request, message;
    } cases[] = {
        {"Gold", 1, false, "index=1 dayGift=1 propID= ", "shop"},
        {"Gold", 2, false, "index=0 propID=Gold ", "shop"},
        {"CarGold", 2, false, "propID=CarGold ", "shop"},
        {"Diamond", 2, true, "index=1 propID=Diamond ", Constant::MSG_NOTIFY_CHANGESHOP_POSITION},
        // An open shop page follows the request at once, wherever it leads.
        {"Gold", 2, true, "index=0 propID=Gold ", Constant::MSG_NOTIFY_CHANGESHOP_POSITION},
        {"Gold", 1, true, "index=1 dayGift=1 propID= ", Constant::MSG_NOTIFY_CHANGESHOP_POSITION},
        {"Gold", 9, true, "index=0 toGetPropItemType=9 ", Constant::MSG_NOTIFY_CHANGESHOP_POSITION},
        {"Gold", 4, false, "", "main"},
        {"Gold", 8, false, "index=1 toGetPropItemType=8 ", "shop"},
        {"Gold", 10, false, "index=0 toGetPropItemType=10 ", "shop"},
    };
    for (const auto& [prop, way, isShopOpen, request, message] : cases) {
        SetOffers(fmt::format("{}||{}|there", prop, way));
        Running().mIsOpenShopDialog = isShopOpen;
        const MessageProbe probe({Constant::MSG_CHANGE_DIALOG, Constant::MSG_NOTIFY_CHANGESHOP_POSITION});
        // A second dialog lies beneath the shortage dialog, so the last check of the round proves
        // that "Go" closes both.
        Open(Constant::CommonGetRewardDialog, {{"adRewardType", AdRewardType::Physical}});
        RunShortOf(prop);
        Press("Go");

        std::string left;
        // All parameters are joined, so a key left over from the round before would make the
        // comparison fail.
        for (const auto& [key, value] : Running().mOpenShopDialogParam) left += key + "=" + value.ToString() + " ";
        EXPECT_EQ(left, request);
        ASSERT_EQ(probe.routes.size(), 1u) << request;
        EXPECT_EQ(probe.payloads[0].ToString(probe.routes[0]), message);
        EXPECT_FALSE(Dialogs().IsDialogExist());
    }
}

TEST_F(ShortageTest, FaultyRowsAreReportedAndLeaveTheDialogClosable) {
    // In order: no row for the prop, a gift that does not exist, two ways with only one text, and
    // a way without a picture. Entries count from zero, so the second way misses entry 1 and way
    // 77 looks for entry 76.
    for (const auto& [row, error] : {std::pair{"Diamond|||", "PropNotEnough has no row 'Gold'"},
                                     {"Gold|lost||", "ShopGift has no row 'lost'"},
                                     {"Gold||4;2|one", "ways has no entry 1"},
                                     {"Gold||77|odd", "pictures has no entry 76"}}) {
        SetOffers(row);
        RunShortOf("Gold");
        EXPECT_TRUE(LoggedError(error));
        EXPECT_EQ(TextOf("Name"), "Gold");
        Press("Close");
        EXPECT_FALSE(Dialogs().IsDialogExist());
    }
}

}  // namespace
}  // namespace keld
