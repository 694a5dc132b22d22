/*
 * Checks how equipment is worn, how its slots are upgraded, and how pieces are merged and broken
 * down again. OwnPiece puts a piece into the user's store and returns the uid by which the
 * operations address it. Merges consume pieces and raise the main one in place, so its uid stays
 * good through a whole chain, while materials are kept as one entry with a count.
 */
#include "model/SmallGameTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using EquipmentTest = SmallGameTest;

TEST_F(EquipmentTest, APieceTakesAnEmptySlotElseThatOfTheWeakestAndIsNeverWornTwice) {
    const int64_t merged = OwnPiece("Ring", "5");
    const int64_t plain = OwnPiece("Ring", "4");
    const int64_t third = OwnPiece("Ring", "1");
    // Rings have two slots, at indices 2 and 3. The lambda reads them anew on each call, so it
    // shows the state after the latest change.
    const auto rings = [] { return std::pair(GameFunction::GetOnWarUids()[2], GameFunction::GetOnWarUids()[3]); };
    ApiHelper::OnWarEquip(merged);
    // Wearing the same piece again succeeds but must not fill the second slot with it.
    ApiHelper::OnWarEquip(merged, Reply());
    EXPECT_TRUE(Done());
    EXPECT_EQ(rings(), std::pair(merged, kNoEquipUid));
    ApiHelper::OnWarEquip(plain);
    // With both slots full the weaker ring makes way: quality 4 goes and 5 stays, even though the
    // newcomer is only quality 1.
    ApiHelper::OnWarEquip(third);
    EXPECT_EQ(rings(), std::pair(merged, third));
    ApiHelper::UnEquip(EquipSlotType::Third);
    EXPECT_EQ(rings(), std::pair(kNoEquipUid, third));

    // One uid belongs to no piece, the other to a material, which cannot be worn.
    for (const int64_t unwearable : {int64_t{7}, OwnPiece("SwordOre", "4")}) {
        ApiHelper::OnWarEquip(unwearable, Reply());
        EXPECT_TRUE(Refused());
    }
}

TEST_F(EquipmentTest, ASlotsStageCapsItsLevel) {
    const EquipSlotType slot = EquipSlotType::First;
    Give({{"EquipStrength", 100}});
    ApiHelper::EquipSlotUpLv(slot);
    EXPECT_EQ(TakeReported(), "-3 equip_upgrade/slot_1_lv_1");
    // Sets the level to the cap of the first stage directly. Plenty of EquipStrength is left, so
    // the refusal is due to the cap.
    User().mEquipSlotInfoDic[slot].level = 10;
    ApiHelper::EquipSlotUpLv(slot, Reply());
    EXPECT_TRUE(Refused("Has reached the limit maximum level"));
    ApiHelper::EquipSlotUpStage(slot, Reply());
    EXPECT_TRUE(Refused("Blueprint not enough"));

    Give({{"EquipUpgradDrawing", 2}});
    ApiHelper::EquipSlotUpStage(slot);
    ApiHelper::EquipSlotUpLv(slot);
    // The reports name the stage and level before the step, not those reached.
    EXPECT_EQ(TakeReported(), "-2 equip_advanced/slot_1_stage_0, -9 equip_upgrade/slot_1_lv_10");
    ApiHelper::EquipSlotUpLv(slot, Reply());
    // The tip differs from the one above: there a higher stage would help, here no level is left.
    EXPECT_TRUE(Refused("Has reached the maximum level"));
    ApiHelper::EquipSlotUpStage(slot, Reply());
    EXPECT_TRUE(Refused("Has reached the maximum stage"));
}

TEST_F(EquipmentTest, AMergeIsRefusedWithItsReason) {
    using namespace ApiHelper::MergeRefusal;
    const auto sword = [&](const char* quality = "1") { return OwnPiece("Sword", quality); };
    // The ore is owned once, so a case that names it twice asks for more than there is.
    const int64_t main = sword(), spare = sword(), locked = sword(), worn = sword(), oneOre = OwnPiece("SwordOre", "4");
    ApiHelper::EquipLock(locked);
    ApiHelper::OnWarEquip(worn);
    const char* cannot = "Cannot Merge";
    const char* unmet = "Not meeting the forging conditions";
    // Several reasons share a tip, so each case gives the code as well. Where two reasons apply,
    // the earlier check wins: worn and locked pieces together are reported as locked.
    const struct {
        int64_t main;
        std::vector<int64_t> consumed;
        int code;
        const char* tip;
    } cases[] = {
        {7, {}, kNoMainPiece, "Main equipment not selected"},
        {sword("6"), {}, kMaxQuality, "Max Tier Reached"},
        {sword("99"), {}, kUnknownQuality, "不存在的装备品质"},
        {main, {spare, locked, worn}, kWrongPieces, cannot},
        {main, {spare, 7}, kWrongPieces, cannot},
        {main, {spare, spare}, kWrongPieces, cannot},
        {main, {spare, main}, kWrongPieces, cannot},
        {sword("5"), {oneOre, oneOre}, kWrongPieces, cannot},
        {main, {worn, locked}, kLocked, "The equipment is locked and cannot be forged"},
        {main, {spare, worn}, kWorn, "Equipment available for deployment"},
        {main, {spare, OwnPiece("Axe", "1")}, kNotTheSamePiece, cannot},
        {main, {spare, sword("2")}, kNotTheSamePiece, cannot},
        {sword("2"), {OwnPiece("Ring", "2")}, kNotTheSamePosition, unmet},
        {sword("4"), {oneOre, spare}, kNotTheTargetPieces, unmet},
    };
    // A refused merge consumes nothing, which is why main and spare can serve in case after case.
    for (const auto& merge : cases) {
        ApiHelper::EquipSyna(merge.main, merge.consumed, Reply());
        EXPECT_TRUE(Refused(merge.tip, merge.code)) << "case " << &merge - cases;
    }
}

TEST_F(EquipmentTest, MergesClimbTheLadderAndABreakDownRefundsMaterial) {
    const int64_t main = OwnPiece("Sword", "1");
    const int64_t ore = OwnPiece("SwordOre", "4");
    // Adds three to the one ore owned, making 4.
    User().GetSpecialEquip("SwordOre", 3);
    // From quality 1 the merge takes two of the same piece; the next two steps each take one piece
    // for the same position at the current quality.
    ApiHelper::EquipSyna(main, {OwnPiece("Sword", "1"), OwnPiece("Sword", "1")});
    ApiHelper::EquipSyna(main, {OwnPiece("Axe", "2")});
    ApiHelper::EquipSyna(main, {OwnPiece("Axe", "3")});
    // At quality 4 no material has been spent yet, so there is nothing to reset.
    ApiHelper::ResetEquipSmallStage(main, Reply());
    EXPECT_TRUE(Refused("Reset Unavailable"));
    // The step to 5 takes an axe and one ore, and the step to 6 takes two ores, leaving 4 - 3 = 1.
    ApiHelper::EquipSyna(main, {OwnPiece("Axe", "1"), ore});
    ApiHelper::EquipSyna(main, {ore, ore});
    EXPECT_EQ(Found(User().FindEquip(main)).quality, "6");
    // What remains is the sword and the ore's single entry.
    EXPECT_EQ(User().mEquipInfoDic.Size(), 2);
    EXPECT_EQ(TaskProgress(TaskType::SyznXEquip), 5);

    ApiHelper::ResetEquipSmallStage(main, Reply());
    // The three ores come back and the quality returns to 4; the axe is not refunded.
    EXPECT_TRUE(Done("SwordOre:3"));
    EXPECT_EQ(Found(User().FindEquip(main)).quality, "4");
    EXPECT_EQ(Found(User().FindEquip(ore)).count, 4);

    for (const int64_t broken : {OwnPiece("Ring", "5"), OwnPiece("Sword", "99")}) {
        ApiHelper::ResetEquipSmallStage(broken, Reply());
        EXPECT_TRUE(RefusedForBadRow());
    }
}

}  // namespace
}  // namespace keld
