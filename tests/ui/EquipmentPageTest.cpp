#include "engine/ui/Image.h"
#include "model/ApiHelper.h"
#include "support/Found.h"
#include "ui/EquipmentTest.h"

namespace keld {
namespace {

/// The equipment tab's page: its bag in two orders, its slots and totals, on the shipped tables.
class EquipmentPageTest : public EquipmentTest {
protected:
    static std::string PictureOf(std::string_view path) {
        return Found(Found(World::Find(path)).Get<Image>()).Sprite().Name();
    }
};

TEST_F(EquipmentPageTest, TheBagSortsByRarityOrBySlotAndLeavesOutWornPiecesAndMaterials) {
    // A and B share a quality, B and C a slot kind; the twins are equal on every key.
    const int64_t a = Own("Overalls", "6"), b = Own("Slingshot", "6"), c = Own("Wrench", "3");
    const int64_t twin1 = Own("Goggles", "2"), twin2 = Own("Goggles", "2");
    const int64_t worn = Own("TowHook", "7");
    Own("WeaponCore", "4");
    Wear(worn);
    OpenPage();
    EXPECT_EQ(Shown(), (std::vector{b, a, c, twin1, twin2}));
    EXPECT_EQ(TextOf("Sort"), "Sort By Rarity");

    Press("Sort");
    EXPECT_EQ(Shown(), (std::vector{b, c, a, twin1, twin2}));
    EXPECT_EQ(TextOf("Sort"), "Sort By Slot");

    // Taking a piece off puts it at its place in the order in force.
    ApiHelper::UnEquip(EquipSlotType::Fifth);
    Send(Constant::MSG_NOTIFY_EQUIP_ONWAR, GameFunction::GetOnWarUids());
    RunFor(kSettle);
    EXPECT_EQ(Shown(), (std::vector{b, c, a, twin1, twin2, worn}));
    Press("Sort");
    EXPECT_EQ(Shown(), (std::vector{worn, b, a, c, twin1, twin2}));
    EXPECT_EQ(TextOf("Sort"), "Sort By Rarity");
}

TEST_F(EquipmentPageTest, CellsShowForgingLevelsCountsAndTheEmptySlotsOutlineOfTheirKind) {
    const int64_t plain = Own("Wrench", "4"), forged = Own("Wrench", "6");
    OpenPage();
    const auto place = [](int64_t uid) {
        const auto shown = Shown();
        return fmt::format("Piece{}", std::ranges::find(shown, uid) - shown.begin() + 1);
    };
    EXPECT_FALSE(IsShown(place(plain) + "/Frame/Forging"));
    EXPECT_EQ(TextOf(place(forged) + "/Frame/Forging"), "+2");
    EXPECT_EQ(TextOf(place(plain) + "/Frame/Level"), "Lv.1");
    EXPECT_FALSE(IsShown(place(plain) + "/Frame/Count"));

    for (const auto& [slot, kind] : {std::pair{1, 1}, {2, 2}, {4, 3}, {6, 4}}) {
        EXPECT_EQ(PictureOf(fmt::format("Slot{}/Frame/Icon", slot)), fmt::format("img_zb_kongcao{}", kind)) << slot;
        EXPECT_EQ(PictureOf(fmt::format("Slot{}/Frame", slot)), "img_zb_daojukuangk") << slot;
    }
    // An empty slot ignores taps.
    Press("Slot1");
    EXPECT_FALSE(IsOpen(Constant::EqInfoDialog));
}

TEST_F(EquipmentPageTest, TheEmptyHintFollowsTheBagAndTheTotalsFollowAReset) {
    OpenPage();
    EXPECT_TRUE(IsShown("EquipmentListDialog/Empty"));

    // A worn S piece two steps up the ladder, then reset to its first step.
    const int64_t hammer = Own("StormHammer", "6");
    Wear(hammer);
    Own("Wrench");
    Send(Constant::MSG_NOTIFY_EQUIP_ONWAR, GameFunction::GetOnWarUids());
    RunFor(kSettle);
    EXPECT_FALSE(IsShown("EquipmentListDialog/Empty"));
    EXPECT_EQ(TextOf("Worn/Totals/Attack/Value"), fmt::format("{:.0f}%", GameFunction::GetHeroAttack() * 100));
    const std::string before = TextOf("Worn/Totals/Attack/Value");
    EXPECT_EQ(TextOf("Slot1/Frame/Forging"), "+2");

    ApiHelper::ResetEquipSmallStage(hammer);
    Send(Constant::MSG_NOTIFY_EQUIP_RESET);
    RunFor(kSettle);
    EXPECT_NE(TextOf("Worn/Totals/Attack/Value"), before);
    EXPECT_EQ(TextOf("Worn/Totals/Attack/Value"), fmt::format("{:.0f}%", GameFunction::GetHeroAttack() * 100));
    EXPECT_FALSE(IsShown("Slot1/Frame/Forging"));
}

TEST_F(EquipmentPageTest, TotalsReadTheHerosHealthAndWhatTheWornPiecesGive) {
    Wear(Own("Wrench", "3"));
    Wear(Own("Overalls", "3"));
    Wear(Own("TowHook", "3"));
    OpenPage();
    EXPECT_EQ(TextOf("Worn/Totals/Hp/Value"), fmt::format("{:.0f}", GameFunction::GetHeroHp()));
    EXPECT_EQ(TextOf("Worn/Totals/Attack/Value"), fmt::format("{:.0f}%", GameFunction::GetHeroAttack() * 100));
    EXPECT_EQ(TextOf("Worn/Totals/Pull/Value"), fmt::format("{}", CeilToInt(GameFunction::GetCarPull())));
    // Overalls of quality 3 add 200 x 1.6 to the hero's 1000, and their entry of quality 2 another 10%; a tow hook
    // pulls 10 x 1.6.
    EXPECT_EQ(TextOf("Worn/Totals/Hp/Value"), "1452");
    EXPECT_EQ(TextOf("Worn/Totals/Pull/Value"), "16");
}

TEST_F(EquipmentPageTest, APieceWithoutARowIsLoggedAndLeftOutWhileTheRestIsDrawn) {
    const int64_t known = Own("Wrench", "2");
    EquipRef stray = std::make_shared<EquipInfo>();
    stray->equipUid = -77;
    stray->equipID = "Vanished";
    stray->quality = "1";
    User().GetEquip(stray);
    OpenPage();
    EXPECT_TRUE(LoggedError("Vanished"));
    EXPECT_EQ(Shown(), std::vector{known});
    EXPECT_EQ(TextOf("Piece1/Frame/Level"), "Lv.1");

    // The merge grid lists it last, unfilled, and stays usable.
    Press("Synthesize");
    EXPECT_TRUE(LoggedError("Vanished"));
    EXPECT_EQ(Shown("SynthesizeDialog/Panel/List/Pieces/Content/"), (std::vector<int64_t>{known, -77}));
    Press("Piece1");
    EXPECT_TRUE(IsShown("Recipe/Main/Piece"));
    TakeErrors();
}

TEST_F(EquipmentPageTest, TheLevelEndsWayToGetStrongerLandsOnTheEquipmentTab) {
    Running().OpenDialogType = OpenDialogType::Equip;
    EnterHub();
    RunFor(2);
    EXPECT_TRUE(World::Find("EquipmentListDialog"));
    EXPECT_TRUE(IsShown("EquipTab/Light"));
}

}  // namespace
}  // namespace keld
