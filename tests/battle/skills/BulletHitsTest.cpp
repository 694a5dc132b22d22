/*
 * Fires bullets described by attribute strings at three dummies on a line and compares what each
 * dummy loses. Fire sends off one bullet, optionally with a follow-up, Step moves the fight on,
 * and Losses reads the damage in the order of the row. Speed 8 covers one unit in a step, which is
 * 0.125 seconds, so times and places in the tables convert into each other. A plain hit costs 10.
 * Tests that run several cases call Reset between them where leftover bullets or lost hit points
 * would disturb the next case.
 */
#include "battle/support/SkillTest.h"

namespace keld {
namespace {

/// Three dummies in a row, one step of a bullet apart.
class BulletHits : public SkillTest {
public:
    std::vector<float> Losses() const { return {Lost(row[0]), Lost(row[1]), Lost(row[2])}; }
    void Reset() {
        for (const BulletPtr& bullet : Bullets()) bullet->End();
        // The steps let ended bullets and whatever they still cause play out before the hit points
        // are restored; the other way round, late damage would count against the next case.
        // Upgrades are left in place.
        Step(30);
        for (const UnitPtr& dummy : row) Set(dummy, AttributeType::Hp, 1000);
    }

    const UnitList row{Dummy({1, 0}), Dummy({2, 0}), Dummy({3, 0})};
    /// A follow-up that stays where it appears and does nothing.
    const std::string marker = "<Item mBulletRes=LOOK mStartSpeed='0' mCollisionRange='0' mDurationTime='-1'/>";
};

TEST_F(BulletHits, EachModeHitsWhomAndAsOftenAsItShould) {
    // With a rate of 3 a hit costs 30. A delay of 0.25 seconds at speed 8 ends at x 2, so the
    // second dummy is hit. A range of 2.5 around the start reaches the first two dummies; five
    // hits shared between them in turn make three and two, hence 30 and 20.
    const std::pair<const char*, std::vector<float>> modes[] = {
        {"mStartSpeed='8'", {10, 0, 0}},
        {"mStartSpeed='8' mBulletCanAttackEnemyNum='2' mAdditionalDamageRate='3'", {30, 30, 0}},
        {"mStartSpeed='8' mBulletCanAttackEnemyNum='0'", {0, 0, 0}},
        {"mStartSpeed='0' mCollisionRange='9' mBulletDamageType='CollisionAndDestroy'", {10, 0, 0}},
        {"mStartSpeed='8' mIsOnlyAttackTarget='true'", {0, 0, 10}},
        {"mStartSpeed='8' mBulletDamageType='Delay' mDelayDamageTime='0.25' mBulletCanAttackEnemyNum='9'", {0, 10, 0}},
        {"mStartSpeed='0' mCollisionRange='9' mBulletDamageType='Delay' mBulletCanAttackEnemyNum='2'", {10, 10, 0}},
        {"mStartSpeed='99' mIsAppointTargetEnemy='true' mBulletDamageType='Delay' mDelayDamageTime='9'", {10, 0, 0}},
        {"mStartSpeed='99' mIsParabola='true' mParabolaY='30' mIsMastDestory='true' mBulletDamageType='Delay' "
         "mDelayDamageTime='9'",
         {0, 0, 10}},
        {"mStartSpeed='0' mCollisionRange='2.5' mBulletDamageType='Interval' mIntervalDamageTime='0.5' "
         "mBulletCanAttackEnemyNum='99'",
         {10, 10, 0}},
        {"mStartSpeed='0' mCollisionRange='2.5' mBulletDamageType='Interval' mIntervalDamageTime='0.5' "
         "mBulletCanAttackEnemyNum='5' mCanAttackRepeatEnemy='true'",
         {30, 20, 0}},
    };
    for (const auto& [record, losses] : modes) {
        // The third dummy is handed over as the target in every case, which is why the bullet that
        // may hurt its target alone passes the first two.
        Fire(record, "", {{"TargetEnemy", row[2]}});
        Step(16);
        EXPECT_EQ(Losses(), losses) << record;
        Reset();
    }
}

TEST_F(BulletHits, TheBagOfAHitIsKeptForTheNextButKeepsNoBulletAlive) {
    const ProbeConfig& probe = DefineProbe(kOtherSkill);
    // The result goes straight into a weak pointer, so the test itself does not keep the bullet
    // alive.
    std::weak_ptr<BattleBulletObjectData> spent = Fire(
        "mStartSpeed='8' mBulletCanAttackEnemyNum='3' mIsNeedTriggerOtherSkill='true' mTriggerSkillModelID='Other' "
        "mTriggerSkillsType='Hit'");
    Step(5);
    ASSERT_EQ(probe.uses.size(), 3u);
    // A place left over in the bag from an earlier hit would show up here.
    for (size_t i = 0; i < row.size(); ++i) EXPECT_TRUE(IsAt(probe.uses[i].targetPos, row[i]->mPos.XY())) << i;
    Step(30);
    // If the kept bag still held the bullet, it would live on after its flight.
    EXPECT_TRUE(spent.expired());
}

TEST_F(BulletHits, UpgradesAddPierceReachAndPace) {
    Upgrade(AttributeType::BulletThroughNumAdditionBase, 1);
    // A bullet hits one enemy by default, so one more pierce reaches the second dummy.
    Fire("mStartSpeed='8'");
    Step(4);
    EXPECT_EQ(Losses(), (std::vector<float>{10, 10, 0}));
    Reset();

    Upgrade(AttributeType::BulletShapeAdditionPct, 0.5f);
    Upgrade(AttributeType::BulletDamageIntervalAdditionPct, 0.5f);
    Fire(
        "mStartSpeed='0' mCollisionRange='1.5' mBulletDamageType='Interval' mIntervalDamageTime='0.5' "
        "mBulletCanAttackEnemyNum='99' mCanAttackRepeatEnemy='true'");
    // Half as much range again turns 1.5 into 2.25, enough for the dummy at 2 but not the one at
    // 3. Eight steps are one second, in which an interval of 0.5 has room for three hits at most;
    // the upgrade makes it four.
    Step(8);
    EXPECT_EQ(Losses(), (std::vector<float>{40, 40, 0}));
}

// A bullet keeps its skill's bonuses between frames; an upgrade picked while it flies must still reach it.
TEST_F(BulletHits, AnUpgradePickedInFlightCountsForTheBulletsInTheAir) {
    Fire("mStartSpeed='4'");
    // At speed 4 one step covers half a unit, so the bullet is in the air and has touched nobody
    // when the upgrade comes.
    Step();
    ASSERT_EQ(Losses(), (std::vector<float>{0, 0, 0}));
    Upgrade(AttributeType::BulletThroughNumAdditionBase, 1);
    Step(8);
    EXPECT_EQ(Losses(), (std::vector<float>{10, 10, 0}));
}

TEST_F(BulletHits, EveryHitRollsItsOwnCriticalAndOnHitEffectsSeeTheTemplate) {
    Set(hero, AttributeType::CritDamageAddition, 3);
    Define(
        "SkillConfig_Common",
        "mBehindShakeTime='0' mDefaultBulletRes=LOOK mIsHaveAdditionalEffect='true' mIsEffectAllBullet='true'",
        "<mBullets><Item mStartSpeed='8' mBulletCanAttackEnemyNum='2'/></mBullets>"
        "<mAdditionalEffectList><Item TriggerType='Hit'><mAttributeBuffDataList>"
        "<Item mEffectTargetType='HitUnit' mAttributeType='Mp' mAttributeValue='0.5' mIsSpecialAttributeValue='true'/>"
        "</mAttributeBuffDataList></Item></mAdditionalEffectList>");
    Cast(hero);
    Step(2);
    // The first dummy has been hit by now and the second has not, so a critical roll made once for
    // the whole bullet would leave both at 10.
    Set(hero, AttributeType::CritProbability, 1);
    Step();
    EXPECT_EQ(Losses(), (std::vector<float>{10, 30, 0}));
    // Half of the plain 10 is 5. Taken from the critical damage of 30 it would be 15.
    EXPECT_EQ(row[1]->Stat(AttributeType::Mp), 5);
}

TEST_F(BulletHits, FollowUpsComeAtTheirMoment) {
    // The numbers are the places where follow-ups appear. An interval of 0.125 seconds is one unit
    // of flight, which gives 1, 2 and 3. 'Hit' leaves a single one at the third and last hit,
    // while 'AttackAllEnemy' leaves one at every dummy.
    const std::pair<const char*, std::vector<float>> moments[] = {
        {"'Immediately'", {0}},
        {"'Interval' mTriggerBulletsIntervalTime='0.125'", {1, 2, 3}},
        {"'Hit'", {3}},
        {"'AttackAllEnemy'", {1, 2, 3}},
        {"'FirstAttackEnemy'", {1}},
        {"'Delay'", {}},
        {"'Hit' mTriggerBulletsProbability='0.00001'", {}},
        {"'Hit' mIsOtherTriggerBulletsProbability='true'", {}},
        {"'Hit' mBulletDamageType='Delay' mDelayDamageTime='0.25'", {2}},
        {"'MoveTarget' mBulletDamageType='MoveTarget' mIsParabola='true' mIsMastDestory='true' mTargetPos='0,0'", {0}},
    };
    for (const auto& [moment, places] : moments) {
        Fire(std::string(
                 "mStartSpeed='8' mBulletCanAttackEnemyNum='3' mIsUseTriggerBullets='true' mTriggerBulletsType=") +
                 moment,
             marker);
        Step(40);
        std::vector<float> found;
        // After 40 steps the bullet that was fired is gone, so those still listed are the markers,
        // which stay where they appeared.
        for (const BulletPtr& bullet : Bullets()) found.push_back(std::round(bullet->mPos.x));
        EXPECT_EQ(found, places) << moment;
        Reset();
    }
}

TEST_F(BulletHits, AFollowUpAimsByItselfAndDealsItsShare) {
    Fire("mStartSpeed='0' mOffsetX='3' mOffsetY='2' mIsUseTriggerBullets='true' mTriggerBulletsType='Immediately'",
         "<Item mBulletRes=LOOK mStartSpeed='8' mIsAutoAimTarget='true' mAdditionalDamageRate='0.5'/><Item/>");
    // The bullet sits at 3, 2, and the nearest dummy is two units below it, two steps for the
    // follow-up. Half a share of 10 makes 5.
    Step(3);
    EXPECT_EQ(Losses(), (std::vector<float>{0, 0, 5})) << "and one without a look is left out";
}

TEST_F(BulletHits, TheHeroCastsAFollowUpSkillAtEveryHitOrTheFirst) {
    const ProbeConfig& probe = DefineProbe(kOtherSkill);
    const std::string piercer =
        "mStartSpeed='8' mBulletCanAttackEnemyNum='3' mIsNeedTriggerOtherSkill='true' mTriggerSkillModelID='Other' "
        "mTriggerSkillsType=";
    Fire(piercer + "'Hit'");
    Step(5);
    ASSERT_EQ(probe.uses.size(), 3u);
    EXPECT_TRUE(IsAt(probe.uses[2].targetPos, {3, 0}));

    // The probe keeps counting, so one further use makes four. The bullet flies 0.2 higher, yet
    // the skill must aim at the dummy that was hit and not at the bullet.
    Fire(piercer + "'FirstAttackEnemy' mOffsetY='0.2'");
    Step(5);
    ASSERT_EQ(probe.uses.size(), 4u);
    EXPECT_TRUE(IsAt(probe.uses[3].targetPos, {1, 0}));
}

TEST_F(BulletHits, AFollowUpSkillWaitsForItsClipAndIsLostWithItsBullet) {
    const ProbeConfig& probe = DefineProbe(kOtherSkill);
    const std::string mine =
        "mBulletRes='Common/Battle/Skills/AreaSpikes.prefab' mStartSpeed='0' mOffsetX='0.9' "
        "mBulletCanAttackEnemyNum='9' "
        "mIsNeedTriggerOtherSkill='true' mTriggerSkillModelID='Other' mTriggerSkillsType='FirstAttackEnemy' "
        "mTriggerAnimationName='Stab' mTriggerSkillChoosePosType='SelfPos' ";
    Fire(mine);
    // This copy lasts 0.2 seconds and is gone before its clip gets to the cast, so the single use
    // below belongs to the first one. Its place is that of the mine, 0.9, and not that of the
    // dummy at 1.
    Fire(mine + "mDurationTime='0.2'");
    Step(4);
    EXPECT_TRUE(probe.uses.empty());
    RunFor(2);
    Step(2);
    ASSERT_EQ(probe.uses.size(), 1u);
    EXPECT_TRUE(IsAt(probe.uses[0].targetPos, {0.9f, 0}));
}

TEST_F(BulletHits, TheSpecialEffectNeedsItsUpgradeAndMarksOnlyTheFirstHit) {
    for (int upgrade : {0, 1}) {
        Upgrade(AttributeType::SpecialHitEffectProprityBase, static_cast<float>(upgrade));
        Fire("mStartSpeed='8' mBulletCanAttackEnemyNum='3' mIsHaveSpecailHitEffect='true' mSpecailHitEffect=LOOK");
        Step(5);
        EXPECT_EQ(Effects(), upgrade);
    }
}

TEST_F(BulletHits, ContagionVisitsEachEnemyOnceWithinItsGenerations) {
    const std::string catching =
        "mStartSpeed='8' mIsContagionMode='true' mContagionRange='1.5' mIsContagionAutoAimTarget='true' ";
    // The dummies stand 1 apart, so a range of 1.5 reaches the next one but not the one after.
    // Each further loss thus takes another generation: a maximum of 1 stops at the second dummy,
    // and a minimum of 1 gets there even with a probability of 0.
    const std::pair<const char*, std::vector<float>> limits[] = {
        {"mCanContagionMaxNum='9'", {10, 10, 10}},
        {"mCanContagionMaxNum='1'", {10, 10, 0}},
        {"mContagionProbability='0' mCanContagionMinNum='1'", {10, 10, 0}},
        {"mContagionDivisionProbability='0'", {10, 0, 0}},
    };
    for (const auto& [limit, losses] : limits) {
        Fire(catching + limit);
        Step(8);
        EXPECT_EQ(Losses(), losses) << limit;
        Reset();
    }
    // One more generation on top of the maximum of 1 reaches the third dummy.
    Upgrade(AttributeType::BulletContagionNumAdditionBase, 1);
    Volley("mIsBulletMoveTargetPosWithCreater='true'", "<Item " + catching + "mCanContagionMaxNum='1'/>",
           {{"MoveTargetPos", Vec2()}});
    Step(8);
    EXPECT_EQ(Losses(), (std::vector<float>{10, 10, 10})) << "copies get no bag, and need none";
}

}  // namespace
}  // namespace keld
