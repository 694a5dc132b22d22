#include "ui/EquipmentTest.h"

namespace keld {
namespace {

/// The break-down of an S piece from its detail, on the shipped tables: quality 6 is the Epic tier's third step and
/// returns three cores; the weapon's core is the material of the weapon kind.
class EquipmentDecomposeTest : public EquipmentTest {
protected:
    static int64_t CoresHeld() {
        for (const EquipRef& piece : User().mEquipInfoDic.Values()) {
            if (piece->equipID == "WeaponCore") return piece->count;
        }
        return 0;
    }
    static int Stacks() {
        int stacks = 0;
        for (const EquipRef& piece : User().mEquipInfoDic.Values()) stacks += piece->equipID == "WeaponCore";
        return stacks;
    }
};

TEST_F(EquipmentDecomposeTest, AResetReturnsCoresToOneStackAndEveryScreenBehindShowsTheFirstEpicStep) {
    for (const bool hasStack : {false, true}) {
        User().mEquipInfoDic.Clear();
        if (hasStack) User().GetSpecialEquip("WeaponCore", 2);
        const int64_t hammer = Own("StormHammer", "6");
        Wear(hammer);
        OpenPage();
        EXPECT_EQ(TextOf("Slot1/Frame/Forging"), "+2") << hasStack;
        Press("Slot1");
        Press("Reset");
        ASSERT_TRUE(IsOpen(Constant::EquipDecomposeDialog)) << hasStack;
        EXPECT_EQ(TextOf("EquipDecomposeDialog/Panel/Pieces/Column/After/Frame/Level"), "Lv.1");
        EXPECT_FALSE(IsShown("EquipDecomposeDialog/Panel/Pieces/Column/After/Frame/Forging"));
        EXPECT_EQ(TextOf("Material/Frame/Count"), "3");

        Press("Decompose");
        EXPECT_FALSE(IsOpen(Constant::EquipDecomposeDialog));
        EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
        EXPECT_EQ(Piece(hammer).quality, "4");
        EXPECT_EQ(CoresHeld(), hasStack ? 5 : 3);
        EXPECT_EQ(Stacks(), 1);
        // The detail behind and the slot show the reset piece at once.
        EXPECT_FALSE(IsShown("EqInfoDialog/Panel/Top/Face/Piece/Frame/Forging"));
        EXPECT_FALSE(IsShown("Slot1/Frame/Forging"));
        Dialogs().DestroyAllDialog();
        RunFor(kSettle);
        // Materials stand only in the merge grid, never in the bag.
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(EquipmentDecomposeTest, TheFirstEpicStepHasNothingToReset) {
    const int64_t hammer = Own("StormHammer", "4");
    Wear(hammer);
    OpenPage();
    Press("Slot1");
    Press("Reset");
    EXPECT_TRUE(Shows("Reset Unavailable"));
    EXPECT_FALSE(IsOpen(Constant::EquipDecomposeDialog));
    EXPECT_EQ(CoresHeld(), 0);
}

TEST_F(EquipmentDecomposeTest, ItsPreviewsOpenTheShortDetailOfThePieceAndTheGoodsDetailOfTheCores) {
    const int64_t hammer = Own("StormHammer", "5");
    Open(Constant::EquipDecomposeDialog, {{"equipUid", hammer}});
    Press("Now");
    EXPECT_FALSE(IsOpen(Constant::EqSimpleInfoDialog));
    Press("After");
    EXPECT_TRUE(IsOpen(Constant::EqSimpleInfoDialog));
    EXPECT_EQ(TextOf("EqSimpleInfoDialog/Panel/Top/About/Quality"), "Epic");
    EXPECT_EQ(TextOf("EqSimpleInfoDialog/Panel/Main/Value"), "45.0%");
    EXPECT_EQ(TextOf("EqSimpleInfoDialog/Panel/Main/Gain"), "");
    Dialogs().DestroyDialog(Constant::EqSimpleInfoDialog);
    RunFor(kSettle);
    Press("Material");
    EXPECT_TRUE(IsOpen(Constant::CommonGoodMsgDialog));
}

}  // namespace
}  // namespace keld
