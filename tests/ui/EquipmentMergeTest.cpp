/*
 * Checks how three equal pieces become one of the next quality, both by calling
 * EquipMerge::AutoSynth directly and by tapping through the merge dialog. Each test puts pieces in
 * the user's bag, merges, and then reads the outcome back from the record: the main piece keeps
 * its uid and the used ones are gone. Uids tie the record to the grid, where cells are named by
 * place, so a test finds a piece's cell by looking up its uid. After a merge in the dialog, the
 * reward dialog is destroyed and kSettle run before the merge dialog is used again.
 */
#include "cells/EquipKeys.h"
#include "engine/ui/Image.h"
#include "support/Found.h"
#include "ui/EquipmentTest.h"
#include "ui/hub/equipment/EquipMerge.h"

namespace keld {
namespace {

/// The merge dialog and its auto-merge, on the shipped tables: qualities 1 to 3 take two of the same piece.
class EquipmentMergeTest : public EquipmentTest {
protected:
    // The parameter is handed over even when fresh is empty, so the tests without a callback also
    // cover a merge that nobody listens to.
    void OpenMerge(std::function<void()> fresh = {}) {
        Open(Constant::SynthesizeDialog, {EquipParam::Fresh(std::move(fresh))});
    }
    // Ends in a slash because Shown and the tests append the cell's name to it directly.
    static std::string Grid() { return "SynthesizeDialog/Panel/List/Pieces/Content/"; }
    /// Picks the piece shown at a place of the grid.
    void PickAt(int place) { Press(fmt::format("Piece{}", place)); }
    // The place is looked up at each call, from the order shown at that moment. Cells count from
    // 1: with uids {7, 9} shown, 9 has index 1 and is tapped as Piece2. The uid must be on show,
    // since one that isn't leads to the place after the last cell.
    void PickPiece(int64_t uid) {
        const auto shown = Shown(Grid());
        PickAt(static_cast<int>(std::ranges::find(shown, uid) - shown.begin()) + 1);
    }
    // A missing node gives "(none)", so a comparison fails with a readable text in place of a
    // picture's name.
    static std::string PictureOf(std::string_view path) {
        const Node* node = World::Find(path);
        return node ? Found(node->Get<Image>()).Sprite().Name() : "(none)";
    }

    // The uids come back in the order of creation, and the tests rely on that when they name
    // pieces by index.
    static std::vector<int64_t> Pieces(const std::string& equipID, int count, const char* quality = "1") {
        std::vector<int64_t> uids;
        for (int i = 0; i < count; ++i) uids.push_back(Own(equipID, quality));
        return uids;
    }
    /// The uids of the kinds' lists as the dialog holds them: in record order, ordinary pieces only.
    static EquipMerge::KindLists Lists() {
        // Position counts from 1 and the lists from 0, so a piece with Position 1 lands in
        // lists[0]. Each piece in the bag needs a table row, because the row is read without a
        // check. The lists are a snapshot: build them after the pieces have been added.
        EquipMerge::KindLists lists;
        for (const EquipRef& piece : User().mEquipInfoDic.Values()) {
            const auto* row = StaticDataInterface::Equip().GetEquipData(piece->equipID);
            lists[static_cast<size_t>(row->Position - 1)].push_back(piece->equipUid);
        }
        return lists;
    }
};

TEST_F(EquipmentMergeTest, AutoMergeTakesTriplesAndRaisesAResultAgainAtTheNextQuality) {
    const struct {
        int pieces;
        std::vector<std::string> qualities;  // of the merged pieces, in their order
        int left;
    } cases[] = {
        {2, {}, 2},
        {3, {"2"}, 1},
        {6, {"2", "2"}, 2},
        // The three pieces of quality 2 merge once more, into the first of them.
        {9, {"3"}, 1},
    };
    // A merge uses up two pieces and keeps the main one, so each lowers the bag by 2. Six pieces
    // allow two merges and leave 2; nine allow three, whose results merge once more, leaving 9 - 8
    // = 1.
    for (const auto& [count, qualities, left] : cases) {
        User().mEquipInfoDic.Clear();
        const auto wrenches = Pieces("Wrench", count);
        auto lists = Lists();
        const auto merged = EquipMerge::AutoSynth(lists, 0, GameFunction::GetOnWarUids());
        std::vector<std::string> got;
        for (const int64_t uid : merged) got.push_back(Piece(uid).quality);
        EXPECT_EQ(got, qualities) << count;
        EXPECT_EQ(User().mEquipInfoDic.Size(), left) << count;
        // The triples follow the list's order: pieces 0 to 2 end in piece 0, pieces 3 to 5 in
        // piece 3.
        if (count == 6) {
            EXPECT_EQ(merged, (std::vector{wrenches[0], wrenches[3]}));
        }
    }
}

TEST_F(EquipmentMergeTest, AutoMergeKeepsAWornPieceAsTheMainOneAndSwapsASecondOnlyWhenTwoMoreWait) {
    for (const int count : {3, 5}) {
        User().mEquipInfoDic.Clear();
        // Slots refer to pieces by uid, so they are emptied together with the bag; no slot then
        // names a piece of the round before.
        for (auto& [type, slot] : User().mEquipSlotInfoDic) slot.equipUid = kNoEquipUid;
        const auto goggles = Pieces("Goggles", count);
        Slot(3).equipUid = goggles[1];
        Slot(4).equipUid = goggles[2];
        auto lists = Lists();
        const auto merged = EquipMerge::AutoSynth(lists, 0, GameFunction::GetOnWarUids());
        if (count == 3) {
            // The second worn piece stays a consumable, which the merge refuses.
            EXPECT_TRUE(merged.empty());
            RunFor(kSettle);
            EXPECT_TRUE(Shows("Equipment available for deployment"));
            EXPECT_EQ(User().mEquipInfoDic.Size(), 3);
        } else {
            // Of five pieces, 1 and 2 are worn. Piece 1 leads and uses up 0 and 3, the first two
            // unworn ones, so 1, 2 and 4 remain.
            EXPECT_EQ(merged, std::vector{goggles[1]});
            EXPECT_EQ(Piece(goggles[1]).quality, "2");
            EXPECT_TRUE(User().FindEquip(goggles[2]));
            EXPECT_FALSE(User().FindEquip(goggles[0]));
            EXPECT_FALSE(User().FindEquip(goggles[3]));
            EXPECT_TRUE(User().FindEquip(goggles[4]));
        }
    }
}

TEST_F(EquipmentMergeTest, TheFilterNarrowsTheGridAndTheAutoMerge) {
    Pieces("Wrench", 3);
    const auto overalls = Pieces("Overalls", 3);
    int refreshed = 0;
    OpenMerge([&refreshed] { ++refreshed; });
    EXPECT_EQ(Shown(Grid()).size(), 6u);
    Press("Filter");
    Press("FilterWeapon");
    EXPECT_EQ(TextOf("SynthesizeDialog/Panel/Actions/Filter/Text"), "Weapon");
    EXPECT_EQ(Shown(Grid()).size(), 3u);
    EXPECT_FALSE(IsShown("SortMenu"));
    Press("Filter");
    EXPECT_EQ(PictureOf("SortMenu/FilterWeapon"), "img_zb_sxd3");
    EXPECT_EQ(PictureOf("SortMenu/FilterAll"), "img_zb_sxd2");
    // This closes the menu without touching the filter. Weapon stays in force, which the checks
    // below depend on: the overalls keep quality 1, and one merged wrench is all the grid shows.
    Press("FilterMask");
    EXPECT_FALSE(IsShown("SortMenu"));

    Press("AutoMerge");
    EXPECT_TRUE(Shows("Merge Successful!"));
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
    for (const int64_t uid : overalls) EXPECT_EQ(Piece(uid).quality, "1");
    Dialogs().DestroyDialog(Constant::ShowRewardDialog);
    RunFor(kSettle);
    EXPECT_EQ(Shown(Grid()).size(), 1u);

    // Three overalls could still merge, but the filter leaves just the one wrench to work with.
    // The refusal must not call the refresh callback again, so the count stays at 1.
    Press("AutoMerge");
    EXPECT_TRUE(Shows("Cannot Merge!"));
    EXPECT_EQ(refreshed, 1);
}

TEST_F(EquipmentMergeTest, AManualMergeFillsTheFreedSlotFirstAndDisablesTheButtonAfterwards) {
    const auto wrenches = Pieces("Wrench", 4);
    const int64_t other = Own("Slingshot");
    OpenMerge();
    PickPiece(wrenches[0]);
    EXPECT_TRUE(IsShown("Recipe/Main/Piece"));
    EXPECT_TRUE(IsShown("Preview/Attributes"));
    // A different piece is dimmed and cannot be picked.
    const auto shown = Shown(Grid());
    // Uses the order read once after the main pick, for the three checks below; PickPiece looks up
    // its own.
    const auto placeOf = [&](int64_t uid) {
        return fmt::format("{}Piece{}", Grid(), std::ranges::find(shown, uid) - shown.begin() + 1);
    };
    EXPECT_TRUE(IsShown(placeOf(other) + "/Frame/Dimmed"));
    EXPECT_FALSE(IsShown(placeOf(wrenches[1]) + "/Frame/Dimmed"));
    EXPECT_TRUE(IsShown(placeOf(wrenches[0]) + "/Frame/Picked"));
    PickPiece(other);
    EXPECT_TRUE(IsShown("Need1/Frame/Empty"));

    // The first wrench is the main piece, so these two fill Need1 and Need2, and the button takes
    // its ready picture.
    PickPiece(wrenches[1]);
    PickPiece(wrenches[2]);
    EXPECT_EQ(PictureOf("Actions/Synth"), "btn_ty_lan2");
    PickPiece(wrenches[1]);  // taken back from the first slot
    EXPECT_TRUE(IsShown("Need1/Frame/Empty"));
    EXPECT_EQ(PictureOf("Actions/Synth"), "btn_ty_lan4");
    PickPiece(wrenches[3]);  // into the freed first slot
    EXPECT_FALSE(IsShown("Need1/Frame/Empty"));
    EXPECT_FALSE(IsShown("Need2/Frame/Empty"));

    Press("Synth");
    EXPECT_TRUE(Shows("Merge Successful!"));
    EXPECT_EQ(Piece(wrenches[0]).quality, "2");
    // Wrench 1 was taken back before the merge and survives; 2 and 3 were in the slots and are
    // used up.
    EXPECT_TRUE(User().FindEquip(wrenches[1]));
    EXPECT_FALSE(User().FindEquip(wrenches[2]));
    EXPECT_FALSE(User().FindEquip(wrenches[3]));
    Dialogs().DestroyDialog(Constant::ShowRewardDialog);
    RunFor(kSettle);
    EXPECT_EQ(PictureOf("Actions/Synth"), "btn_ty_lan4");
    EXPECT_FALSE(IsShown("Recipe/Main/Piece"));
    Press("Synth");
    EXPECT_TRUE(Shows("Cannot Merge!"));
}

TEST_F(EquipmentMergeTest, ALockedPieceIsCoveredWithoutARedDotAndCannotBePicked) {
    const int64_t locked = Own("Goggles", "3");
    // Locked before the dialog opens, so that the grid is first drawn with the lock in the record.
    Piece(locked).isLock = true;
    OpenMerge();
    EXPECT_TRUE(IsShown(Grid() + "Piece1/Frame/LockCover"));
    EXPECT_FALSE(IsShown(Grid() + "Piece1/Frame/Red"));
    PickAt(1);
    EXPECT_TRUE(Shows("Equipment Locked!"));
    EXPECT_FALSE(IsShown("Recipe/Main/Piece"));
}

TEST_F(EquipmentMergeTest, AutoMergingDropsAManualChoiceSoThatItsUsedUpPiecesCannotPayAgain) {
    const auto wrenches = Pieces("Wrench", 3);
    OpenMerge();
    // The first pick becomes the main piece and the other two fill its needs, so this choice is
    // ready to merge when the auto-merge uses the same three wrenches.
    for (const int64_t uid : wrenches) PickPiece(uid);
    EXPECT_EQ(PictureOf("Actions/Synth"), "btn_ty_lan2");
    Press("AutoMerge");
    Dialogs().DestroyDialog(Constant::ShowRewardDialog);
    RunFor(kSettle);
    EXPECT_EQ(Piece(wrenches[0]).quality, "2");
    EXPECT_FALSE(IsShown("Recipe/Main/Piece"));
    EXPECT_EQ(PictureOf("Actions/Synth"), "btn_ty_lan4");
    Press("Synth");
    EXPECT_TRUE(Shows("Cannot Merge!"));
    // Had the old choice been kept, this press could have raised the wrench to quality 3 with two
    // pieces that no longer exist.
    EXPECT_EQ(Piece(wrenches[0]).quality, "2");
}

TEST_F(EquipmentMergeTest, ThePreviewShowsAPullAsTheDetailDoesAndTheTopOrAMaterialCannotLead) {
    const struct {
        const char* equipID;
        const char* quality;
        std::string key, value;
    } cases[] = {
        {"TowHook", "1", "Power", "13"},
        {"Wrench", "1", "Attack", "18.8%"},
        {"Overalls", "1", "Hp", "250"},
    };
    for (const auto& [equipID, quality, key, value] : cases) {
        User().mEquipInfoDic.Clear();
        const int64_t uid = Own(equipID, quality);
        OpenMerge();
        PickPiece(uid);
        EXPECT_EQ(TextOf("Preview/Attributes/Key"), key) << equipID;
        EXPECT_EQ(TextOf("Preview/Attributes/Value"), value) << equipID;
        // Each round needs a new dialog, opened on a bag that holds just its own piece.
        Dialogs().DestroyAllDialog();
        RunFor(kSettle);
    }

    User().mEquipInfoDic.Clear();
    const int64_t top = Own("StormHammer", "7");
    const int64_t core = Own("WeaponCore", "4");
    OpenMerge();
    PickPiece(top);
    EXPECT_TRUE(Shows("Max Merge Level!"));
    PickPiece(core);
    EXPECT_TRUE(Shows("Cannot be used as the main equipment"));
    // Covers both refused taps at once: neither the top piece nor the core may be left in the main
    // place.
    EXPECT_FALSE(IsShown("Recipe/Main/Piece"));
}

}  // namespace
}  // namespace keld
