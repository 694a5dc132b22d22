/*
 * Tests the detail dialog of a piece of equipment as opened from the bag or from a slot, and the
 * page behind it. Pieces are put straight into the player's data with Own and Wear, then buttons
 * are tapped and both the texts shown and the slots' data are checked. Level and stage belong to
 * the slot, while quality and the lock belong to the piece, so tests set each on its own object
 * before the dialog opens. The last test carries worn equipment into a battle and compares the
 * hero's stats there.
 */
#include "battle/unit/BattleUnitObjectData.h"
#include "cells/EquipKeys.h"
#include "engine/ui/Image.h"
#include "level/controller/BattleManager.h"
#include "support/Found.h"
#include "ui/EquipmentTest.h"

namespace keld {
namespace {

/// The detail of a piece: wearing, enhancing, staging up, locking and the reset's gate, on the shipped tables.
class EquipmentDetailTest : public EquipmentTest {
protected:
    // A `slotType` of 0 opens the piece as one in the bag, which can be worn; any slot's number
    // opens it as worn there, which can be taken off. `more` adds further parameters, such as a
    // callback.
    void OpenDetail(int64_t uid, int slotType = 0, Bag more = {}) {
        more.Set("uid", uid);
        more.Set("slotType", slotType);
        Open(Constant::EqInfoDialog, std::move(more));
    }
    void CloseAll() {
        Dialogs().DestroyAllDialog();
        RunFor(kSettle);
    }
    static std::string Part(std::string_view path) { return fmt::format("EqInfoDialog/Panel/{}", path); }
    static std::string PictureOf(std::string_view path) {
        return Found(Found(World::Find(path)).Get<Image>()).Sprite().Name();
    }
};

TEST_F(EquipmentDetailTest, ABagPieceCanOnlyBeWornAndWearingItReplacesTheWeakerOfTwoSlots) {
    // Goggles and horseshoes share slots 3 and 4. Quality 1 sits in slot 3 and quality 3 in slot
    // 4, so the new piece of quality 2 has to take slot 3.
    const int64_t weak = Own("Goggles", "1"), strong = Own("Horseshoe", "3"), better = Own("Goggles", "2");
    Wear(weak);
    Wear(strong);
    OpenPage();
    Press(fmt::format("Piece{}", 1));  // the Goggles of quality 2, first in rarity order
    EXPECT_EQ(TextOf(Part("Top/About/Row/Level")), "Lv.1/10");
    EXPECT_EQ(TextOf(Part("Bottom/LevelPanel/Buttons/Equip")), "Equip");
    EXPECT_FALSE(IsShown(Part("Bottom/LevelPanel/Buttons/Enhance")));
    EXPECT_FALSE(IsShown(Part("Bottom/LevelPanel/Cost")));

    Press("Equip");
    EXPECT_FALSE(IsOpen(Constant::EqInfoDialog));
    EXPECT_TRUE(Shows("Equip Successful!"));
    EXPECT_EQ(Slot(3).equipUid, better);
    EXPECT_EQ(Slot(4).equipUid, strong);
    // The piece that was replaced goes back to the bag and is the sole one there.
    EXPECT_EQ(Shown(), std::vector{weak});
    EXPECT_TRUE(IsShown("Slot3/Frame/Level"));
}

TEST_F(EquipmentDetailTest, WearingAndTakingOffAreToldOnlyOnceTheChangeIsOnDisk) {
    const int64_t wrench = Own("Wrench", "2");
    // The order matters: the first pass wears the wrench from the bag, and the second takes the
    // same wrench off slot 1.
    for (const auto& [slotType, tip] : {std::pair{0, "Equip Successful!"}, std::pair{1, "Unequip Successful!"}}) {
        OpenDetail(wrench, slotType);
        // Tap and not Press, so that the moment right after the tap can be checked before time
        // runs on.
        ASSERT_TRUE(Tap("Equip")) << tip;
        EXPECT_FALSE(Shows(tip)) << tip << " before the change was on disk";
        RunFor(kSettle);
        EXPECT_TRUE(Shows(tip)) << tip;
        // Worn after the first pass and no longer after the second, in one comparison.
        EXPECT_EQ(Slot(1).equipUid == wrench, slotType == 0) << tip;
    }
}

TEST_F(EquipmentDetailTest, EnhancingAllStopsAtTheStagesLimitAndStagingUpLiftsIt) {
    const int64_t wrench = Own("Wrench", "2");
    Wear(wrench);
    Slot(1).level = 7;
    // The steps from level 7 to 10 cost 4, 4 and 5 stones, 13 together; the 3 on top have to be
    // left over.
    User().SetProp(Constant::EquipStrength_ID, 4 + 4 + 5 + 3);
    User().SetProp(Constant::EquipUpgradDrawing, 2);
    int told = 0;
    // The callback writes to `told`, which has to receive the level reached, 10.
    OpenDetail(wrench, 1, {EquipParam::LvCallBack([&told](int level) { told = level; })});
    EXPECT_EQ(TextOf(Part("Bottom/LevelPanel/Cost/Text")), "<color=#47CE41>16</color>/4");

    Press("EnhanceAll");
    EXPECT_EQ(Slot(1).level, 10);
    EXPECT_EQ(told, 10);
    EXPECT_EQ(Held(Constant::EquipStrength_ID), 3);
    EXPECT_TRUE(Shows("Enhance All Successful!"));
    EXPECT_TRUE(Shown().empty());
    // At level 10 of 10 the buttons for levels give way to the one for the stage.
    EXPECT_TRUE(IsShown(Part("Bottom/StagePanel")));
    EXPECT_FALSE(IsShown(Part("Bottom/LevelPanel")));
    EXPECT_EQ(TextOf(Part("Top/About/Row/Level")), "Lv.10/10");

    // Staging up lifts the limit from 10 to 20 and leaves the level at 10.
    Press("StageUp");
    EXPECT_EQ(Slot(1).stage, 1);
    EXPECT_TRUE(Shows("upstage success"));
    EXPECT_TRUE(IsShown(Part("Bottom/LevelPanel")));
    EXPECT_EQ(TextOf(Part("Top/About/Row/Level")), "Lv.10/20");
    // Three stones are short of the next level's five: the cost turns red, and enhancing pays nothing.
    EXPECT_EQ(TextOf(Part("Bottom/LevelPanel/Cost/Text")), "<color=#B53439>3</color>/5");
    Press("Enhance");
    EXPECT_EQ(Slot(1).level, 10);
    EXPECT_EQ(Held(Constant::EquipStrength_ID), 3);
}

TEST_F(EquipmentDetailTest, TheLastLevelReadsMaxLevelAndEnhancingAllThenChangesNothing) {
    const int64_t wrench = Own("Wrench");
    Wear(wrench);
    const int last = StaticDataInterface::EquipSlotUp().GetSlotMaxLv();
    // Level and stage both go to the tables' last values: with a stage still to climb, a slot at
    // its limit shows the stage panel instead, as in the test above.
    Slot(1).level = last;
    Slot(1).stage = StaticDataInterface::EquipStage().GetMaxStage();
    // Plenty of stones, so that the refusal comes from the level and not from the price.
    User().SetProp(Constant::EquipStrength_ID, 1000);
    OpenDetail(wrench, 1);
    EXPECT_TRUE(IsShown(Part("Bottom/LevelPanel")));
    EXPECT_EQ(TextOf(Part("Bottom/LevelPanel/Buttons/Enhance")), "Max Level");
    EXPECT_EQ(TextOf(Part("Bottom/LevelPanel/Buttons/EnhanceAll")), "Max Level");
    EXPECT_EQ(PictureOf(Part("Bottom/LevelPanel/Buttons/Enhance")), "btn_ty_lan4");
    Press("EnhanceAll");
    EXPECT_TRUE(Shows("Max Level Reached"));
    EXPECT_EQ(Slot(1).level, last);
    EXPECT_EQ(Held(Constant::EquipStrength_ID), 1000);
}

TEST_F(EquipmentDetailTest, MainValuesReadAsPercentForAttackAndAsWholeNumbersOtherwise) {
    // Quality 1 adds nothing: a wrench gives 0.15 at slot level 1, overalls 200, a tow hook 10 pull.
    const struct {
        const char* equipID;
        const char* quality;
        std::string value, gain;
    } cases[] = {
        {"Wrench", "1", "15.0%", "+5.0%"},
        {"Wrench", "2", "18.8%", "+6.2%"},
        {"Overalls", "3", "320", "+96"},
        {"TowHook", "2", "13", "+1"},
    };
    // Quality scales the value and the gain alike. From quality 1 to 2 the wrench goes from 15.0%
    // to 18.8% and its gain from 5.0% to 6.2%, a quarter more before rounding.
    for (const auto& [equipID, quality, value, gain] : cases) {
        const int64_t uid = Own(equipID, quality);
        Wear(uid);
        const auto* row = StaticDataInterface::Equip().GetEquipData(equipID);
        // The dialog is opened for the first slot that fits the piece's kind.
        OpenDetail(uid, static_cast<int>(GameFunction::GetFittingSlots(row->Id).front()));
        EXPECT_EQ(TextOf(Part("Main/Value")), value) << equipID << quality;
        EXPECT_EQ(TextOf(Part("Main/Gain")), gain) << equipID << quality;
        CloseAll();
        // Frees the slot, so that the next case, such as the second wrench, starts with an empty
        // one.
        ApiHelper::UnEquip(GameFunction::GetFittingSlots(row->Id).front());
    }
}

TEST_F(EquipmentDetailTest, LockingFromTheBagMarksTheCellAndTheResetOpensOnlyAboveTheFirstEpicStep) {
    // Quality 4 is the first Epic step: the reset button is there, but pressing it gives a
    // refusal.
    const int64_t hammer = Own("StormHammer", "4");
    OpenPage();
    Press("Piece1");
    EXPECT_TRUE(IsShown(Part("Top/About/Reset")));
    Press("Reset");
    EXPECT_TRUE(Shows("Reset Unavailable"));
    EXPECT_FALSE(IsOpen(Constant::EquipDecomposeDialog));

    Press("Lock");
    EXPECT_TRUE(Shows("Locked!"));
    EXPECT_TRUE(Piece(hammer).isLock);
    EXPECT_EQ(PictureOf(Part("Top/Lock/Icon")), "btn_zb_suo2");
    // This cell is on the page behind the open detail, so the lock has to reach it without the
    // page being opened again.
    EXPECT_TRUE(IsShown("EquipmentListDialog/Bag/Content/Piece1/Frame/Lock"));
    Press("Lock");
    EXPECT_TRUE(Shows("Unlocked!"));
    EXPECT_FALSE(IsShown("EquipmentListDialog/Bag/Content/Piece1/Frame/Lock"));
    CloseAll();

    // Changed in the player's data while the detail is closed; the next opening then works with
    // quality 5.
    Piece(hammer).quality = "5";
    Press("Piece1");
    Press("Reset");
    EXPECT_TRUE(IsOpen(Constant::EquipDecomposeDialog));

    // Below the Epic tier there is no reset button at all.
    CloseAll();
    OpenDetail(Own("Wrench", "3"));
    EXPECT_FALSE(IsShown(Part("Top/About/Reset")));
}

TEST_F(EquipmentDetailTest, EntriesAboveThePiecesQualityAreCoveredAndTheSkillHintNamesItsQuality) {
    OpenDetail(Own("Slingshot", "1"));
    // Its entries open at qualities 2, 3 and 4; its skill at 2.
    for (const char* entry : {"Entry1", "Entry2", "Entry3"})
        EXPECT_TRUE(IsShown(Part(fmt::format("Entries/{}/Locked", entry)))) << entry;
    // The slingshot has three entries, so the fourth place stays hidden and isn't shown as
    // covered.
    EXPECT_FALSE(IsShown(Part("Entries/Entry4")));
    EXPECT_FALSE(IsShown(Part("Entries/Top")));
    EXPECT_TRUE(IsShown(Part("Skill")));
    // The hint gives quality 2, where the skill opens, by its name and in its colour.
    EXPECT_EQ(TextOf(Part("Skill/Hint")), "<color=#5BC236FF>Fine</color> Unlock");
    CloseAll();

    // At quality 3 the entries for 2 and 3 are open and the one for 4 is still covered; the skill
    // is open too, so its hint is empty.
    OpenDetail(Own("Slingshot", "3"));
    EXPECT_FALSE(IsShown(Part("Entries/Entry1/Locked")));
    EXPECT_FALSE(IsShown(Part("Entries/Entry2/Locked")));
    EXPECT_TRUE(IsShown(Part("Entries/Entry3/Locked")));
    EXPECT_EQ(TextOf(Part("Skill/Hint")), "");
}

TEST_F(EquipmentDetailTest, TheNextLevelsHeroHasTheHealthAndAttackThatWhatIsWornGives) {
    User().mChapterLevelID = 3;
    // Taken before any piece is worn, as the base for the comparison below.
    const AttributeMap bare = GameFunction::GetPlayerAttr(User().mOnWarHeroID);
    Own("Wrench", "3");
    Own("Overalls", "3");
    OpenPage();
    // A worn piece leaves the bag, so the one left over becomes "Piece1" and the same taps put on
    // both.
    for (int worn = 0; worn < 2; ++worn) {
        Press("Piece1");
        Press("Equip");
    }
    ASSERT_NE(Slot(1).equipUid, kNoEquipUid);
    ASSERT_NE(Slot(2).equipUid, kNoEquipUid);
    const AttributeMap dressed = GameFunction::GetPlayerAttr(User().mOnWarHeroID);
    // Strictly greater: if the equipment added nothing, the equality checked in the battle would
    // hold for a bare hero too.
    for (const AttributeType stat : {AttributeType::MaxHp, AttributeType::Attack})
        EXPECT_GT(GameFunction::GetFinalAttribute(stat, dressed), GameFunction::GetFinalAttribute(stat, bare));

    Press("MainTab");
    ASSERT_TRUE(Tap("Start"));
    // The battle scene loads over several frames, so the test waits for its name and then runs a
    // second more before looking for the units.
    ASSERT_TRUE(RunUntil([] { return World::SceneName() == Constant::BattleScene; }));
    RunFor(1);
    // A borrowed pointer: the battle's unit list owns the hero, so it is used just while the
    // battle scene is up.
    const BattleUnitObjectData* hero = nullptr;
    for (const auto& unit : BattleManager::Instance().Units()) {
        if (unit->mUnitId == "UnitPlayer") hero = unit.get();
    }
    ASSERT_TRUE(hero);
    EXPECT_FLOAT_EQ(hero->Stat(AttributeType::MaxHp), GameFunction::GetFinalAttribute(AttributeType::MaxHp, dressed));
    EXPECT_FLOAT_EQ(hero->Stat(AttributeType::Attack), GameFunction::GetFinalAttribute(AttributeType::Attack, dressed));
    // Starting the level may leave a battle save in the player's data; this empties it.
    User().UpdateBattleSaveInfo(std::nullopt);
}

}  // namespace
}  // namespace keld
