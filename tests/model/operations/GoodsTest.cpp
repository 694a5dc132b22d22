/*
 * Checks what happens when goods are granted or paid. A grant may be kept as a prop or turned into
 * something else, such as a box's contents, gold, equipment, a car or skill cards, and the
 * returned list says what the user really got. Text writes that list out for comparison, while
 * Held and User() show what was stored. Messages and flying effects follow a frame later, so tests
 * that look at them run Frames first.
 */
#include "model/SmallGameTest.h"

namespace keld {
namespace {

using GoodsTest = SmallGameTest;

GoodsList Receive(const std::string& propID, int64_t count) {
    return ApiHelper::UpdateGoods(GoodsType::Props, propID, count);
}

TEST_F(GoodsTest, AShortageOpensTheDialogForCurrenciesAndCardsAndIsATipOtherwise) {
    Give({{"Gold", 49}});
    EXPECT_TRUE(ApiHelper::PropsIsEnough("Gold", -49));
    // The last argument keeps the shortage silent.
    EXPECT_FALSE(ApiHelper::PropsIsEnough("Gold", -50, false));
    // One prop with two counts does not match up, so the cost cannot be met.
    EXPECT_FALSE(ApiHelper::PropsCostIsEnough({"Gold"}, {1, 1}));
    EXPECT_FALSE(ApiHelper::PropsIsEnough("Unheard", -1));
    EXPECT_EQ(TakeShown(), "");

    // The gold suffices exactly. Fire and Diamond are both short, but the first shortage is the
    // one shown.
    EXPECT_FALSE(ApiHelper::PropsCostIsEnough({"Gold", "Fire", "Diamond"}, {49, 1, 1}));
    EXPECT_EQ(TakeShown(), "PropNoEnoughDialog(Fire)");
    EXPECT_TRUE(ApiHelper::UpdateProps("Key", -1).empty());
    EXPECT_EQ(TakeShown(), "Silver key not enough");
    // A refused payment must not leave an entry for the prop behind.
    EXPECT_FALSE(User().mProps.Contains("Key"));
}

TEST_F(GoodsTest, GainsAndPaymentsAreAnnouncedAndReported) {
    ApiHelper::UpdateProps("Gold", 30, ShowRewardEffectType::Fly, PropPosType::sign_reward);
    ApiHelper::UpdateProps("Gold", -10, ShowRewardEffectType::Fly, PropPosType::goods, "sub");
    ApiHelper::UpdateProps("Gold", 0);
    EXPECT_TRUE(ApiHelper::UpdateProps("Unheard", 5).empty());
    EXPECT_EQ(Held("Gold"), 20);
    EXPECT_EQ(Emitted(Constant::MSG_UPDATE_PROPS), 0) << "nothing keeps the changes: they are heard the next frame";
    EXPECT_TRUE(Flown().empty()) << "nor does the gain fly before then";
    Frames(1);
    EXPECT_EQ(Emitted(Constant::MSG_UPDATE_PROPS), 3);
    // A further frame adds nothing, so each message is sent once.
    Frames(1);
    EXPECT_EQ(Emitted(Constant::MSG_UPDATE_PROPS), 3);
    EXPECT_EQ(Flown().size(), 1u) << "only a gain flies to its counter";
    EXPECT_EQ(TakeReported(), "+30 sign_reward, -10 goods/sub");
}

TEST_F(GoodsTest, PropsThatStandForSomethingElseAreResolved) {
    // The box is opened once for each prop, and its contents are listed opening by opening. The
    // gold props are summed into one entry instead: 3 x 300 = 900.
    EXPECT_EQ(Text(Receive("BoxProp", 2)), "Gold:7 Diamond:1 Gold:7 Diamond:1");
    EXPECT_EQ(Text(Receive("HalfHourOfGold", 3)), "Gold:900");
    EXPECT_EQ(Text(Receive("BlueSword", 2)), "Sword@3 Sword@3");
    EXPECT_EQ(Text(Receive("SuitPiece", 1)), "Crown@4");
    EXPECT_EQ(Held("Gold"), 914);
    // The props themselves are not kept once they have been turned into goods.
    EXPECT_EQ(Held("BoxProp") + Held("HalfHourOfGold") + Held("BlueSword"), 0);
    // The first piece to arrive is worn at once, as its slot was empty.
    EXPECT_EQ(GameFunction::GetOnWarEquipInfo(EquipSlotType::First), User().mEquipInfoDic.First()->second);
}

TEST_F(GoodsTest, APieceArrivesOnceAndAtTheQualityItsEntryShows) {
    // The entry asks for 5, but a ready-made entry describes one piece, so one is given.
    EXPECT_EQ(Text(ApiHelper::UpdateGoods(GameFunction::GetGoodsInfo(GoodsType::Props, "BlueSword", 5))), "Sword@3");
    EXPECT_EQ(Text(ApiHelper::UpdateGoods(GoodsType::Equip, "Ring", 5)), "Ring@1");
    EXPECT_EQ(User().mEquipInfoDic.Size(), 2);
}

TEST_F(GoodsTest, AMaterialIsAddedThoughNotListed) {
    // The returned list is empty even on success here, so it cannot be used to tell whether a
    // material arrived.
    EXPECT_EQ(Text(ApiHelper::UpdateGoods(GoodsType::Equip, "SwordOre", 1)), "");
    EXPECT_EQ(User().mEquipInfoDic.Size(), 1);
    EXPECT_EQ(GameFunction::GetOnWarEquipInfo(EquipSlotType::First), nullptr);
}

TEST_F(GoodsTest, TheFirstRandomPiecesFollowTheFixedSequence) {
    SetConfig({{"RandomEquipFixArray", "Ring;Sword"}});
    const GoodsList pieces = Receive("AnyPiece", 3);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(Text({pieces[0], pieces[1]}), "Ring@2 Sword@2");
    EXPECT_EQ(pieces[2].parameters.equipInfo->quality, "1");
    // The third piece is drawn at random, and the position stops at 2, the end of the sequence.
    EXPECT_EQ(User().mRandomEquipFixArray, 2);
}

TEST_F(GoodsTest, APieceThatTheTablesCannotSupplyIsLoggedAndSkipped) {
    User().mEquipSuitID = "Gone";
    // Two weights are too few for AnyPiece; the complete list further down has five.
    SetConfig({{"EquipBoxQualityWeights", "1;1"}});
    for (const char* propID : {"SuitPiece", "AnyPiece", "LostPiece"}) {
        EXPECT_TRUE(Receive(propID, 1).empty());
        EXPECT_TRUE(LoggedError(propID));
    }
    ApiHelper::GetEquip("Lost", "1", Reply());
    EXPECT_TRUE(RefusedForBadRow());
    ApiHelper::GetEquip("Sword", "99", Reply());
    EXPECT_TRUE(RefusedForBadRow());

    SetConfig({{"EquipBoxQualityWeights", "1;0;0;0;0"}});
    // The table now holds just a material, so a draw with valid weights still finds no piece to
    // give.
    SetTable("Equip", "Id|Type|Weights", {"SwordOre|2|1"});
    EXPECT_TRUE(Receive("AnyPiece", 1).empty()) << "the class drawn has no piece";
    EXPECT_TRUE(LoggedError("AnyPiece"));
    EXPECT_TRUE(User().mEquipInfoDic.Empty());
}

TEST_F(GoodsTest, CarPropsBecomeTheCarOrOneLevelOfIt) {
    Receive("GiftCarKey", 1);
    EXPECT_TRUE(User().mCarInfoDic.Get("GiftCar").isNew);
    EXPECT_EQ(User().mOnWarCarID, "GiftCar");
    // Once the car is owned, keys raise its level, and three in one grant bring a single level.
    Receive("GiftCarKey", 3);
    EXPECT_EQ(User().mCarInfoDic.Get("GiftCar").level, 2);
    EXPECT_EQ(Held("GiftCarKey"), 0);
    Frames(1);
    EXPECT_EQ(Emitted(Constant::MSG_NOTIFY_CHANGE_CAR), 2);
}

TEST_F(GoodsTest, RandomCardsGoToUsableSkillsAndFavourThoseBehind) {
    // No skill is owned yet, so the cards have nowhere to go.
    EXPECT_TRUE(Receive("P111SSS", 5).empty());
    for (const char* skillID : {"P111", "Fire", "Ice"}) OwnSkill(skillID);
    User().IncompleteUnlockingSkill("Storm");
    Give({{"Fire", 1000}});
    // Each card is drawn and listed by itself, hence 300 entries.
    EXPECT_EQ(Receive("P111SSS", 300).size(), 300u);
    // Fire weighs 1.25 x 1000 - 1000 and Ice 1250: one card in six is expected to be Fire.
    EXPECT_NEAR(Held("Fire"), 1050, 25);
    // The sum accounts for all 300 cards, so neither P111 nor the half-unlocked Storm received
    // one.
    EXPECT_EQ(Held("Fire") + Held("Ice"), 1300);
}

TEST_F(GoodsTest, CardsOfAQualityAllGoToOneSkillAndCanUnlockIt) {
    EXPECT_EQ(Text(Receive("RareCards", 4)), "Storm:4");
    EXPECT_TRUE(User().mSkillInfoDic.Get("Storm").isCanUse);
}

TEST_F(GoodsTest, TheSilverSkillBoxLeavesOutItsExcludedQualitiesAndSpreadsAsItsOwnPropSays) {
    // Quality 3 is the one left out, which removes Storm from the draw.
    SetConfig({{"ShopBox2InorgeQuality", "3"}});
    SetTable("ShopBox", "ID|BoxKind|RewardTypes|RewardIDs|RewardCounts", {"Silver|2|1|P111SSS|20"});
    SetTable("ShopBuyRule", "GoodsID|CommonPropID|CommonPropCount", {"Silver|Diamond|0"});
    // These parameters set how many skills share the cards: one for a single box, up to three for
    // ten.
    AddRows("Prop", "Id|Parameter", {"P111SSSBox|1", "P111SSSBox10|3"});
    for (const char* skillID : {"Fire", "Ice", "Storm"}) OwnSkill(skillID, 3);
    Give({{"Fire", 100}, {"Ice", 100}, {"Storm", 100}});

    ApiHelper::OpenOneShopCardBox("Silver", Reply());
    EXPECT_EQ(mGoods.size(), 1u);
    ApiHelper::OpenTenShopCardBox("Silver", 10, Reply());
    // Three skills are allowed, but Storm is excluded, so two share the cards.
    EXPECT_EQ(mGoods.size(), 2u);
    // Eleven boxes of 20 cards each add 220 to the 200 already held.
    EXPECT_EQ(Held("Fire") + Held("Ice"), 200 + 11 * 20);
    EXPECT_EQ(Held("Storm"), 100);
}

}  // namespace
}  // namespace keld
