/*
 * Drives the shop's S-gear block and the dialog that hands out its free pick, by tapping nodes as
 * a player would. The fixture puts the suit, the suit ID and the threshold of 180 in place before
 * any page exists. Each test sets its opening counter first, then calls OpenPool and reads texts,
 * icons and visibility by node name.
 */
#include "engine/ui/Image.h"
#include "support/Found.h"
#include "ui/ShopTest.h"

namespace keld {
namespace {

/// The S-gear pool on the store and its free pick, with the pool open as shipped.
class ShopPoolTest : public ShopTest {
protected:
    // GlacierPick is listed between the other two so that taking the first piece of each slot
    // differs from taking them all: three IDs yield only two picks.
    ShopPoolTest() {
        SetTable("EquipGroup", "SuitId|Name|IncludeEquipID", {"Test|Test Suit|StormHammer;GlacierPick;StormCoat"});
        User().mEquipSuitID = "Test";
        SetConfig({{"SAutoEquipMinCount", "180"}});
    }

    // The order matters: Store() fails until OpenShop has brought up the store panel, and the
    // short run lets the scroll settle before nodes are read.
    void OpenPool() {
        OpenShop();
        Store().ScrollToBlock("SGearPool");
        RunFor(0.2f);
    }

    static std::string IconOf(std::string_view cell) {
        return Found(Found(Found(World::Find(cell)).FindDeep("Equip")).GetInChildren<Image>()).Sprite().Path();
    }
};

TEST_F(ShopPoolTest, TheSuitShowsTheFirstPieceOfEachSlotInTheBlockAndInThePick) {
    User().mAutoEquipOpenBoxTimes = 180;
    OpenPool();
    EXPECT_NE(IconOf("Piece1").find("equip_storm_hammer"), std::string::npos);
    EXPECT_NE(IconOf("Piece2").find("equip_storm_coat"), std::string::npos);

    Press("ChoosePiece");
    ASSERT_TRUE(IsOpen(Constant::GetChooseEquipDialog));
    EXPECT_EQ(TextOf("Pick1/Name"), "Storm Hammer");
    EXPECT_EQ(TextOf("Pick2/Name"), "Storm Coat");
    EXPECT_FALSE(IsShown("Pick3"));
}

TEST_F(ShopPoolTest, TheFreePickIsOfferedOnceEnoughGearBoxesAreOpened) {
    // One short of the threshold: the single box bought with the one key makes 179 + 1 = 180, and
    // the button then replaces the progress text.
    User().mAutoEquipOpenBoxTimes = 179;
    User().SetProp("EquipGoldKey", 1);
    OpenPool();
    EXPECT_EQ(TextOf("SGearPool/Progress/Toward"), "179/180");
    EXPECT_FALSE(IsShown("ChoosePiece"));

    ScrollTo("GearBoxes");
    Press("GearOpenOne");
    RunFor(2);
    Press("Close");
    Store().ScrollToBlock("SGearPool");
    RunFor(0.2f);
    EXPECT_FALSE(IsShown("SGearPool/Progress/Toward/Text"));
    EXPECT_TRUE(IsShown("ChoosePiece"));
}

TEST_F(ShopPoolTest, APickedPieceIsClaimedAndTheCountKeepsWhatIsBeyondIt) {
    User().mAutoEquipOpenBoxTimes = 200;
    OpenPool();
    Press("ChoosePiece");
    // Nothing is chosen yet, so this press brings only a message and must leave the dialog open.
    Press("ClaimPiece");
    EXPECT_TRUE(Shows("No Selection"));
    ASSERT_TRUE(IsOpen(Constant::GetChooseEquipDialog));

    PressAt("Pick2/Name");
    EXPECT_TRUE(IsShown("Pick2/Box/Chosen"));
    EXPECT_FALSE(IsShown("Pick1/Box/Chosen"));
    const int pieces = User().mEquipInfoDic.Size();
    Press("ClaimPiece");
    EXPECT_FALSE(IsOpen(Constant::GetChooseEquipDialog));
    EXPECT_EQ(User().mEquipInfoDic.Size(), pieces + 1);
    // A claim takes off the threshold instead of resetting the count: 200 - 180 = 20.
    EXPECT_EQ(User().mAutoEquipOpenBoxTimes, 20);
    Press("Collect");
    EXPECT_EQ(TextOf("SGearPool/Progress/Toward"), "20/180");
}

TEST_F(ShopPoolTest, TheCountersReadTheirGuarantees) {
    User().mBuyEquipShopCount = 12;
    User().mSEquipOpenBoxTimes = 15;
    OpenPool();
    EXPECT_EQ(TextOf("EpicLine"), "Get <color=#9753E6>Epic</color> equipment in <color=#9753E6>-2</color> open(s)");
    EXPECT_EQ(TextOf("SLine"), "Get <color=#F1F11B>S</color> equipment in <color=#F1F11B>45</color> open(s)");
    EXPECT_EQ(TextOf("PickRule"), "Choose S-Rank Gear from the Pool every <color=#F1F11B>180</color> times");
}

}  // namespace
}  // namespace keld
