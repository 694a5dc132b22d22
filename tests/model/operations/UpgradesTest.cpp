/*
 * Takes cars, talents, skills and the manor through their upgrades, from the refusals that stop a
 * step to the top of each table. Calls without Reply() move the state forward, and calls with it
 * check one answer. What was paid is read from the reported changes or from what is still held, so
 * a refused attempt that charged something would show up there.
 */
#include "model/SmallGameTest.h"

namespace keld {
namespace {

using UpgradesTest = SmallGameTest;

TEST_F(UpgradesTest, ACarIsBoughtOnceItsChapterIsPassed) {
    const std::pair<const char*, const char*> refusals[] = {
        {"Unknown", ""}, {"Starter", "have unlock"}, {"GiftCar", "unlock buy gift"}, {"Racer", "unlock at 1"}};
    for (const auto& [carID, tip] : refusals) {
        ApiHelper::UnlockCar(carID, Reply());
        EXPECT_TRUE(Refused(tip)) << carID;
    }
    ApiHelper::OnWarCar("Racer", Reply());
    EXPECT_TRUE(Refused("Locked"));

    // The tip names the chapter to be passed, so being in chapter 2 satisfies "unlock at 1".
    User().mChapterID = 2;
    Give({{"Diamond", 50}});
    // The switch changes the currency, not the car: with 50 diamonds in hand the purchase fails
    // for want of CarGold, and goes through once the switch is off.
    Remote().mRemoteConfigCar.IsOpenUnlockMotorCoin = true;
    ApiHelper::UnlockCar("Racer", Reply());
    EXPECT_TRUE(Refused("PropNoEnoughDialog(CarGold)"));
    Remote().mRemoteConfigCar.IsOpenUnlockMotorCoin = false;
    ApiHelper::UnlockCar("Racer", Reply());
    EXPECT_TRUE(Done());
    EXPECT_EQ(TakeReported(), "-50 car_unlock/Racer");
    // Buying a car does not put it in use; that takes the separate OnWarCar call.
    EXPECT_EQ(User().mOnWarCarID, "Starter");
    ApiHelper::OnWarCar("Racer");
    EXPECT_EQ(User().mOnWarCarID, "Racer");
}

TEST_F(UpgradesTest, ACarRisesToTheChaptersCapAndThenToTheTablesTop) {
    ApiHelper::UpLvCar("Starter", Reply());
    EXPECT_TRUE(Refused("PropNoEnoughDialog(CarPiece)"));
    Give({{"CarPiece", 100}});
    ApiHelper::UpLvCar("Starter");
    ApiHelper::UpLvCar("Starter", Reply());
    EXPECT_TRUE(Refused("unlock at 1"));
    // Lifts the chapter's cap above the table, so that only the table's last level can stop the
    // car.
    User().mChapterID = 9;
    ApiHelper::UpLvCar("Starter");
    ApiHelper::UpLvCar("Starter", Reply());
    EXPECT_TRUE(Refused("max lv"));
    EXPECT_EQ(TakeReported(), "-10 car_upgrade/Starter_2, -20 car_upgrade/Starter_3");
    EXPECT_EQ(TaskProgress(TaskType::UpXCar), 2);
}

TEST_F(UpgradesTest, ATalentIsPaidForOnce) {
    ApiHelper::UnlockDrillTree("Pull", Reply());
    EXPECT_TRUE(Refused("PropNoEnoughDialog(Gold)"));
    // The price is checked before the level: with no gold the tip is about gold, and only with
    // enough of it does the level requirement appear.
    Give({{"Gold", 100}});
    ApiHelper::UnlockDrillTree("Pull", Reply());
    EXPECT_TRUE(Refused("Unlock at Level 1"));
    ApiHelper::UnlockDrillTree("Hp", Reply());
    EXPECT_TRUE(Done());
    ApiHelper::UnlockDrillTree("Hp", Reply());
    EXPECT_TRUE(Refused());
    EXPECT_EQ(TakeReported(), "-10 mentor_hp");
    EXPECT_EQ(TaskProgress(TaskType::UpXDrill), 1);
}

TEST_F(UpgradesTest, NewSkillsFillTheFieldUpToItsSize) {
    ApiHelper::UpdateProps("Storm", 1);
    ApiHelper::UpdateProps("Ice", 1);
    // The field holds one skill in this chapter, so Storm takes the place and Ice is owned but
    // left out.
    EXPECT_EQ(User().mOnWarSkillIDs, std::vector<std::string>{"Storm"});
    EXPECT_EQ(Running().mHightQualitySkillID, "Storm");
    ApiHelper::OnWarSkillID("Ice", Reply());
    EXPECT_TRUE(Refused("Reaching the maximum number of appearances"));

    // Calling this for a skill already on the field takes it off. Storm also loses its new mark,
    // so the automatic fill passes over it and picks Ice.
    ApiHelper::OnWarSkillID("Storm");
    ApiHelper::CancleSkillIsNew("Storm");
    User().mChapterID = 2;
    ApiHelper::AutoOnWarSkillID();
    EXPECT_EQ(User().mOnWarSkillIDs, std::vector<std::string>{"Ice"});
}

TEST_F(UpgradesTest, ASkillLevelCostsCardsAndGold) {
    OwnSkill("Fire");
    Give({{"Fire", 6}, {"Gold", 99}});
    ApiHelper::UpSkillLv("Fire", Reply());
    EXPECT_TRUE(Refused("PropNoEnoughDialog(Gold)"));
    Give({{"Gold", 300}});
    ApiHelper::UpSkillLv("Fire");
    // Just one pair of costs appears, so the attempt with 99 gold took no cards either.
    EXPECT_EQ(TakeReported(), "-2 birck_upgrade/fire_2, -100 birck_upgrade/fire_2");
    ApiHelper::UpSkillLv("Fire");
    ApiHelper::UpSkillLv("Fire", Reply());
    EXPECT_TRUE(Refused("max lv"));
    ApiHelper::ResetSkillLv("Fire");
    EXPECT_EQ(GameFunction::GetOwnedSkillLevel("Fire"), 1);
    // A reset gives nothing back: neither cards nor gold return with the level.
    EXPECT_EQ(Held("Fire") + Held("Gold"), 0);

    OwnSkill("Rowless");
    // Level 7 has no usable row, which is answered as a bad row and not as "max lv".
    OwnSkill("Ice", 7);
    for (const char* skillID : {"Rowless", "Ice"}) {
        ApiHelper::UpSkillLv(skillID, Reply());
        EXPECT_TRUE(RefusedForBadRow());
    }
}

TEST_F(UpgradesTest, TheManorRisesAStageWhenEveryStrengthIsAtItsCap) {
    using enum ManorStrengthType;
    Give({{"Gold", 1000}});
    // Each strength takes two steps per stage. Force gets only one here, which is why the stage
    // cannot rise although Hp is at its cap.
    for (const auto type : {Hp, Hp, Attack, Attack, Force}) ApiHelper::ManorStrengthUp(type);
    ApiHelper::ManorStrengthUp(Hp, Reply());
    EXPECT_TRUE(Refused("Upgrade the estate level to unlock restrictions"));
    ApiHelper::ManorStageUp(Reply());
    EXPECT_TRUE(Refused());
    ApiHelper::ManorStrengthUp(Force);
    ApiHelper::ManorStageUp(Reply());
    EXPECT_TRUE(Done());
    EXPECT_EQ(User().mManorBuildInfoDic.Get(ManorBuildType::Build2).level, 2);

    for (const auto type : {Hp, Hp, Attack, Attack, Force, Force}) ApiHelper::ManorStrengthUp(type);
    // Six steps at 10 in the first stage and six at 20 in the second: 1000 - 60 - 120 = 820. The
    // refused attempts cost nothing.
    EXPECT_EQ(Held("Gold"), 1000 - 6 * 10 - 6 * 20);
    ApiHelper::ManorStrengthUp(Hp, Reply());
    EXPECT_TRUE(Refused("Reaching the maximum level"));
    ApiHelper::ManorStageUp(Reply());
    EXPECT_TRUE(Refused());
}

TEST_F(UpgradesTest, AManorLevelGivesGoodsOrAnUnlock) {
    ApiHelper::ManorStrengthAllLvPropReward(Reply());
    EXPECT_TRUE(Refused());
    // Raises the record directly, so no gold is needed and only the level reward is reported.
    User().ManorStrengthUp(ManorStrengthType::Hp);
    ApiHelper::ManorStrengthAllLvPropReward();
    EXPECT_EQ(TakeReported(), "+3 mentor_upstage/mentor_0");
    User().ManorStrengthUp(ManorStrengthType::Hp);
    ApiHelper::ManorStrengthAllLvPropReward(Reply());
    ASSERT_EQ(mGoods.size(), 1u);
    // The second level brings an unlock, recognised by the level it carries, where the first
    // brought 3 of a good.
    EXPECT_EQ(mGoods[0].parameters.manorAllLv, 2);
}

}  // namespace
}  // namespace keld
