/*
 * Drives a whole level through its states: the wall phase, the fight, win, loss, revive and the
 * next level. The tests replace table rows or set controller fields, let game time run, and then
 * read the state, the score or the open dialogs. Many begin the fight by setting the car's chain
 * count to 0, which starts a settling time, while others switch the state directly. Several start
 * a second run in the same test to see what is carried over and what is dropped.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "level/LevelTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using testing::ElementsAre;

class LevelFlowTest : public LevelTest {
public:
    /// Replaces the rows of the first level's enemy group: ids, counts, levels, delay and interval.
    void SetFirstWaves(std::vector<std::string> rows) {
        const std::string group = Found(StaticDataInterface::Chapter().GetChapterData(1)).levelEnemyGroupIds.front();
        // The group's ID goes in front of each row, so the rows belong to the group that the first
        // level of chapter 1 looks up.
        for (std::string& row : rows) row = group + "|" + row;
        SetTable("EnemyGroup", "EnemyID|EnemyIDs|EnemyCounts|EnemyLevels|FrontCD|IntervalCD", rows);
    }

    static std::string Enemy(size_t index) { return StaticDataInterface::Enemy().All().at(index)->ID; }

    void WinLevel() {
        Level().GM_PassLv();
        ASSERT_TRUE(Opens(Constant::BattleShopDialog));
    }

    void LoseFight() {
        Level().SetChangeState(BattleState::Battle);
        KillHero();
    }

    /// Spends the last chain with a car bonus of 7: the fight follows 2 s later, and the bonus is paid.
    void ExpectTheFightAfterTheLastChain() {
        // The score is read before the chain count reaches 0, so the check at the end measures the
        // bonus alone, whatever the run had scored before.
        const float score = Level().mAllScore;
        Level().Car()->ChangeCarAttribute(AttributeType::ExtraGetScore, 7);
        Level().Car()->SetCarChainCount(0);
        RunFor(1.9f);
        EXPECT_EQ(Level().mBattleState, BattleState::NONE);
        EXPECT_TRUE(Reaches(BattleState::Battle, 0.3f));
        EXPECT_EQ(Level().mAllScore, score + 7);
    }
};

TEST_F(LevelFlowTest, RowsSendTheirEnemiesSideBySideOnceTheFightIsOn) {
    // The first row sends Enemy(0) after 1 s, then Enemy(1) twice at intervals of 1 s, at 2 s and
    // 3 s. The second row runs beside it and sends Enemy(2) at 2.5 s.
    SetFirstWaves({fmt::format("{};{}|1;2|1;1|1|1", Enemy(0), Enemy(1)), Enemy(2) + "|1|1|2.5|0"});
    Begin();
    Hero().mIsGuide = true;
    // Three seconds would be enough for every spawn, so a count of 0 shows that the delays do not
    // run before the fight.
    RunFor(3);
    ASSERT_EQ(Level().GetNotDeadBattleEnemyNum(), 0);

    Level().SetChangeState(BattleState::Battle);
    std::vector<int> counts;
    // The samples fall at 0.9, 1.2, 2.2 and 2.7 s, on either side of the spawns. The last enemy
    // comes at 3 s, so the wave is unfinished at 2.7 s and finished at 3.2 s.
    for (const float wait : {0.9f, 0.3f, 1.f, 0.5f}) {
        RunFor(wait);
        counts.push_back(Level().GetNotDeadBattleEnemyNum());
    }
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(Level().mWaveFinished);
    RunFor(0.5f);
    EXPECT_TRUE(Level().mWaveFinished);
    std::vector<std::string> order;
    for (const UnitPtr& enemy : Level().GetAppointCampUnitList(BattleObjectCampType::ENEMY))
        order.push_back(enemy->mUnitId);
    EXPECT_THAT(order, ElementsAre(Enemy(0), Enemy(1), Enemy(2), Enemy(1)));
}

TEST_F(LevelFlowTest, ALevelWithoutEnemiesOrWallsCanStillBeWon) {
    SetFirstWaves({});
    SetTable("Chapter", "ID|Theme|LevelIds|levelEnemyGroupIds", {"1|1|1;2|none;none"});
    Begin();
    EXPECT_TRUE(Opens(Constant::BattleShopDialog));
    TakeErrors();
}

TEST_F(LevelFlowTest, TheLastRowOfALevelTellsTheStationAndALevelWithoutRowsKeepsWhatWasTold) {
    // The "three" group has a row of WaveType 2 followed by one of WaveType 3. Its level must end
    // up with mIsThreeChoose and without mIsShop, which shows that the last row decides.
    SetTable("EnemyGroup", "EnemyID|EnemyIDs|EnemyCounts|EnemyLevels|WaveType|FrontCD|IntervalCD",
             {"fight|e|1|1|1|0|0", "shop|e|1|1|2|0|0", "three|e|1|1|2|0|0", "three|e|1|1|3|0|0"});
    SetTable("Chapter", "ID|Theme|LevelIds|levelEnemyGroupIds", {"1|1|1;2;3;4;5;6|fight;none;shop;none;three;none"});
    Level().mCurStaticChapterData = StaticDataInterface::Chapter().GetChapterData(1);
    std::vector<std::string> kinds;
    for (int level = 0; level < 6; ++level) {
        // All six levels go through the same controller, so a level of group "none" shows the
        // flags left by the level before it.
        Level().mCurLevelID = level;
        Level().InitBattleProcessData();
        kinds.push_back(
            fmt::format("{}{}{}", Level().mIsNextGoToTheGasStation, Level().mIsShop, Level().mIsThreeChoose));
    }
    EXPECT_THAT(kinds, ElementsAre("falsefalsefalse", "falsefalsefalse", "truetruefalse", "truetruefalse",
                                   "truefalsetrue", "truefalsetrue"));
}

TEST_F(LevelFlowTest, AChapterWithoutARowIsNotOpened) {
    BattleChapterData data;
    data.chapterID = 999;
    Level().OpenBattleScene(data);
    EXPECT_TRUE(LoggedError("Chapter 999"));
    EXPECT_EQ(ActiveLevelController(), nullptr);
}

TEST_F(LevelFlowTest, TheFightStartsTwoSecondsAfterTheLastChainAndPaysTheCarsBonusOnce) {
    Begin();
    RunFor(2);
    ExpectTheFightAfterTheLastChain();
}

TEST_F(LevelFlowTest, MorePullsAreOfferedOncePerLevel) {
    SetConfig({{"AutoPopInBattleGetPullUnlockLevelID", "1"}});
    Begin(2);
    Level().mCurBattleChapterData.onWarSkillIDs = {"Fireball"};
    Level().mAllIntensifyIDs.assign(9, "20023");
    Level().Wall()->RandomBrickCount(2, "prop08");
    // Running out of chains would normally lead to the fight. Here the offer comes first and
    // pauses the level.
    Level().Car()->SetCarChainCount(0);
    ASSERT_TRUE(Opens(Constant::InBattleAdDialog));
    EXPECT_TRUE(Level().mIsPause);

    ASSERT_TRUE(Tap("Watch"));
    RunFor(0.5f);
    EXPECT_FALSE(Level().mIsPause);
    EXPECT_EQ(Level().mGetPullAdCount, 1);
    EXPECT_EQ(Level().Car()->GetCarAttributeValue(AttributeType::ChainCount), 1);
    // The watched ad gave one chain back. Using it up brings the fight and no second offer, as
    // mGetPullAdCount is already 1.
    Level().Car()->SetCarChainCount(0);
    EXPECT_TRUE(Reaches(BattleState::Battle));
}

TEST_F(LevelFlowTest, AWinBeatsDeathAndASelfReviveHoldsTheLossBack) {
    Begin();
    KillHero();
    // A revive in reserve leaves the outcome undecided even though the hero has no health left.
    Hero().mReBrithCount = 1;
    EXPECT_EQ(Level().CheckBattleOver(), LevelController::kUndecided);
    Hero().mReBrithCount = 0;
    EXPECT_EQ(Level().CheckBattleOver(), LevelController::kLost);
    // The hero is still dead with no revive left, the very state that was just judged lost, so
    // only the finished wave can turn it into a win.
    Level().mWaveFinished = true;
    EXPECT_EQ(Level().CheckBattleOver(), LevelController::kWon);
}

TEST_F(LevelFlowTest, AHealThatComesTooLateDoesNotHoldTheLossBack) {
    Begin();
    KillHero();
    Hero().Dead();
    // The hero has health again, but Dead() has already run, and the loss must still follow.
    Hero().RecoveryHp(100);
    EXPECT_TRUE(Reaches(BattleState::BATTLE_LOSE));
}

TEST_F(LevelFlowTest, QueuedScoreArrivesOneChangeAFrame) {
    Begin();
    const float score = Level().mAllScore;
    // Ten changes of 1 are queued at once. Four frames pay 4 of them, with the score text enlarged
    // meanwhile, and after the rest has been paid the text is back at scale 1.
    for (int i = 0; i < 10; ++i) Level().ChangeScore(1);
    Frames(4);
    EXPECT_EQ(Level().mAllScore, score + 4);
    EXPECT_GT(Scene().mScoreText->GetNode().LocalScale().x, 1);
    RunFor(0.5f);
    EXPECT_EQ(Level().mAllScore, score + 10);
    EXPECT_EQ(Scene().mScoreText->GetNode().LocalScale().x, 1);
}

TEST_F(LevelFlowTest, TheIdleHintComesSoonerAtTheVeryFirstWall) {
    // The hint is due after 1.5 s in chapter 1 and after 5 s in chapter 2. Each delay is checked
    // 0.1 s before and 0.1 s after it ends.
    for (const auto& [chapter, delay] : {std::pair{1, 1.5f}, {2, 5.f}}) {
        Begin(chapter);
        Level().StartRemainCheck();
        RunFor(delay - 0.1f);
        EXPECT_FALSE(Scene().mClickMarkObj2->IsActiveSelf());
        RunFor(0.2f);
        EXPECT_TRUE(Scene().mClickMarkObj2->IsActiveSelf());
    }
}

TEST_F(LevelFlowTest, ARunHasOneRevive) {
    Begin(2);
    LoseFight();
    ASSERT_TRUE(Opens(Constant::InBattleRebirdDialog));
    Remote().mRemoteConfigInBattleExtraSkill = {.LimiteTimes = 1, .MinWave = 99, .AppearLimiteTimes = 1};
    ASSERT_TRUE(Tap("Watch"));
    ASSERT_TRUE(Opens(Constant::BattleShopAdDialog));
    EXPECT_EQ(Level().mBattleState, BattleState::Battle);
    EXPECT_GT(Hero().GetCurHp(), 0);
    ASSERT_TRUE(Tap("Close"));

    // The revive is spent, so this second death must go straight to the end dialog.
    KillHero();
    ASSERT_TRUE(Opens(Constant::BattleEndDialog));
    EXPECT_FALSE(IsOpen(Constant::InBattleRebirdDialog));
}

TEST_F(LevelFlowTest, GivingUpOpensOneEndDialogAndNoRevive) {
    BeginAt(2, 1);
    Level().GameLose();
    ASSERT_TRUE(Opens(Constant::BattleEndDialog));
    // Resuming and waiting gives the level time to notice the loss again. A second end dialog or a
    // revive offer would raise the dialog count above 1.
    Level().Resume();
    RunFor(3);
    EXPECT_EQ(Dialogs().DialogCount(), 1);
    EXPECT_EQ(Found(Dialogs().GetDialog(Constant::BattleEndDialog)).GetParameter("levelID").ToInt(), 1);
}

TEST_F(LevelFlowTest, AResumedRunHasWhatTheSavedOneHad) {
    Begin();
    for (const char* id : {"10021", "10023", "10011"}) Level().ThreeChooseCallBack(id);
    Level().SaveSpecailBrickDic(Constant::FangWeiCar_1, 1);
    Level().mAdRebirthCount = 1;
    Hero().mAttributeComponent.SetAbilityByType(AttributeType::Hp, 33);
    const float armour = Hero().Stat(AttributeType::CommonDamageReduce);
    // Without armour from the upgrades, the comparison after resuming would hold even if nothing
    // had been restored.
    ASSERT_GT(armour, 0);
    WinLevel();
    // The resumed run has a score of 12, so the fraction is dropped on the way through the save.
    Level().mAllScore = 12.9f;
    // Going on to the next level moves the run to level index 1, and that is where the next
    // Begin() resumes it.
    ASSERT_TRUE(Tap("Next"));
    RunFor(0.5f);

    Begin();
    EXPECT_EQ(Level().mCurLevelID, 1);
    EXPECT_EQ(Level().mAllScore, 12);
    EXPECT_EQ(Level().mAdRebirthCount, 1);
    EXPECT_EQ(Level().GetCurBrickGroupID(), Level().mCurStaticChapterData->BuildGroupIDs[1]);
    EXPECT_EQ(Level().GetSkillPropCount(Constant::HpProp_ID), 2);
    EXPECT_EQ(Level().mIntensifyDatas.size(), 1u);
    EXPECT_EQ(Hero().GetCurHp(), 33);
    EXPECT_EQ(Hero().Stat(AttributeType::CommonDamageReduce), armour);
    EXPECT_THAT(Level().mEmptyObjectList, ElementsAre(Constant::FangWeiCar));
}

TEST_F(LevelFlowTest, ANewRunKeepsNothingOfAnotherChaptersSaveOrOfAnUnfinishedSwitch) {
    BeginAt(1, 2);
    Level().ThreeChooseCallBack("10011");
    // This leaves a state switch pending, and the new run must clear mIsChangeState instead of
    // completing the switch.
    Level().ChangeState(BattleState::Battle);
    Begin(2);
    EXPECT_FALSE(User().mBattleSaveInfo);
    EXPECT_EQ(Level().mCurLevelID, 0);
    EXPECT_TRUE(Level().mAllIntensifyIDs.empty());
    EXPECT_FALSE(Level().mIsChangeState);

    // Left while the wall was settling: neither the settling time nor the paid car bonus carries over.
    Begin();
    Level().Car()->SetCarChainCount(0);
    // One of the two settling seconds has passed. If it counted for the next run, the fight would
    // start after one more second and the helper's check at 1.9 s would fail.
    RunFor(1);
    Begin();
    ExpectTheFightAfterTheLastChain();
}

TEST_F(LevelFlowTest, UpgradesThatActAtOnceReachTheCarAndTheScore) {
    Begin();
    const float chains = Level().Car()->GetCarAttributeValue(AttributeType::ChainCount);
    const float score = Level().mAllScore;
    for (const char* id : {"10031", "10033", "10035"}) Level().ThreeChooseCallBack(id);
    // Score changes are queued and applied one a frame, so the total is not read right after the
    // picks.
    Frames(2);
    EXPECT_EQ(Level().Car()->GetCarAttributeValue(AttributeType::ChainCount), chains + 1);
    EXPECT_EQ(Level().mDropPropIDDic.Get(Level().mCarPropIDDic.First()->first), 1);
    EXPECT_EQ(Level().mAllScore, score + 80);
}

TEST_F(LevelFlowTest, TheControllerRetiresWithItsScene) {
    Begin();
    // The scene is destroyed directly, without winning, losing or leaving the level, and the
    // active controller must be gone at once.
    Scene().GetNode().DestroyNow();
    EXPECT_EQ(ActiveLevelController(), nullptr);
}

}  // namespace
}  // namespace keld
