/*
 * Runs skills of several kinds from records written in the tests and checks what they leave in the
 * battle. Define sets the record, Cast or Volley starts it, and Step lets time pass in eighths of
 * a second until the effect is due. Outcomes are read from the shared fixture: bullets in the air,
 * health lost, units on the field, and finishedCalls, which a broken skill does not raise. A
 * Define has to come before the Cast that is to use it, and stats that are set stay in force for
 * later casts.
 */
#include "battle/execution/BattleSkillExecution.h"
#include "battle/support/SkillTest.h"
#include "engine/render/TextRenderer.h"

namespace keld {
namespace {

using Stat = AttributeType;
using Numbers = std::vector<float>;
using UnitSkills = SkillTest;

constexpr const char* kMore = "mIsAffectedByBulletCreateNumAddition='true' mIsAffectFirstLevelBullet='true' ";

// Reads the record each bullet carries, in firing order; the member pointer lets one helper serve
// angles and delays.
Numbers Each(const std::vector<BulletPtr>& bullets, float CommonBulletConfig::*field) {
    Numbers values;
    for (const BulletPtr& bullet : bullets) values.push_back((*bullet->mCommonBulletConfig).*field);
    return values;
}

TEST_F(UnitSkills, ThePhasesTakeTheirTimesAndTheVolleyIsFiredOnce) {
    Define("SkillConfig_Common",
           "mBehindShakeTime='0.25' mNeedTime='0.25' mAfterShakeTime='0.25' mDefaultBulletRes=LOOK mMoveSpeed='8'",
           "<mBullets><Item/></mBullets>");
    // Three phases of two steps each. The hero moves only in the middle one, 8 * 0.25 = 2 units,
    // and the finish is reported once the last is over.
    const ExecutionPtr execution = Cast(hero);
    Step(2);
    EXPECT_TRUE(Bullets().empty());
    Step(3);
    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_FALSE(execution->IsFinish());
    Step(2);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(IsAt(hero->mPos, {2, 0}));

    // A broken skill must not report a finish, even after the time it would have taken.
    Cast(hero)->BreakExecution();
    Step(9);
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(UnitSkills, ABonusMultipliesAndSpreadsTheVolley) {
    struct Case {
        float bonus;
        const char* skill;
        float CommonBulletConfig::*field;
        Numbers values;
    };
    // Two records plus the bonus, cut toward zero, give the count: 1.7 makes 3 and -1.5 makes 1. A
    // bonus of 0 leaves the angles alone. Seven orbits stand 360 / 7 = 51.4 apart, cut to whole
    // degrees; four shots at an interval of 10 lie evenly around 0; a longest delay of 6 shared by
    // three gives gaps of 2 on top of the first record's delay of 1.
    const Case cases[] = {
        {0,
         "mIsAutoScatterMode='true' mIsScatterInRange='true' mScatterRange='-30,30'",
         &CommonBulletConfig::mStartDir,
         {0, 7}},
        {1.7f, "", &CommonBulletConfig::mStartDir, {0, 7, 0}},
        {5, "mIsAutoSurroundMode='true'", &CommonBulletConfig::mSurroundStartDir, {0, 51, 102, 154, 205, 257, 308}},
        {2,
         "mIsAutoScatterMode='true' mIsScatterWithIntervalAngle='true' mScatterIntervalAngle='10'",
         &CommonBulletConfig::mStartDir,
         {-15, -5, 5, 15}},
        {1,
         "mIsAutoScatterMode='true' mIsScatterInRange='true' mScatterRange='30,-30'",
         &CommonBulletConfig::mStartDir,
         {30, 60, 90}},
        {-1.5f,
         "mIsAutoScatterMode='true' mIsScatterInRange='true' mScatterRange='-30,30'",
         &CommonBulletConfig::mStartDir,
         {-30}},
        {1, "mIsDelayCreateMode='true' mFixedDelayTime='0.5'", &CommonBulletConfig::mDelayTime, {1, 1.5f, 2}},
        {1, "mIsDelayCreateMode='true' mMaxDelayTime='6'", &CommonBulletConfig::mDelayTime, {1, 3, 5}},
    };
    for (const Case& c : cases) {
        // Each Upgrade takes the place of the last: 5 after 1.7 gives seven bullets, not eight.
        Upgrade(Stat::BulletCreateNumAdditionBase, c.bonus);
        EXPECT_EQ(Each(Volley(kMore + std::string(c.skill), "<Item mDelayTime='1'/><Item mStartDir='7'/>"), c.field),
                  c.values)
            << c.skill;
    }
}

TEST_F(UnitSkills, ASecondLevelBonusMultipliesTheFollowUpsOfACopy) {
    Upgrade(Stat::BulletCreateNumAdditionBase, 2);
    // Only the second level flag is set, so the parent stays single and its one follow-up becomes
    // 1 + 2 = 3, a third of a circle apart. The first 0 expected below is the parent's own angle.
    const BulletPtr parent =
        Volley(
            "mIsAffectedByBulletCreateNumAddition='true' mIsAffectSecondLevelBullet='true' mIsAutoSurroundMode='true'",
            "<Item mIsUseTriggerBullets='true' mTriggerBulletsType='Immediately'><mBullets><Item "
            "mBulletRes=LOOK/></mBullets></Item>")
            .at(0);
    Step();
    EXPECT_EQ(Each(Bullets(), &CommonBulletConfig::mSurroundStartDir), (Numbers{0, 0, 120, 240}));
    // The multiplying has to happen in a copy: the skill's own record must still hold one
    // follow-up, or the next volley would start from three.
    EXPECT_EQ(parent->mSkillConfig_Common->mBullets[0]->mBullets.size(), 1u);
}

TEST_F(UnitSkills, BulletsStartWhereTheSkillSays) {
    const UnitPtr near = Dummy({2, 1}), far = Dummy({4, -1});
    Dummy({5.5f, 0});
    // Each case picks a base from the caster or this bag, then adds the offset of 1: MoveDir 90
    // with a shift of 2 gives (0, 2) and so (1, 2), and the target position (5, 5) becomes (6, 5).
    const Bag bag{{"TargetPos", Vec3(5, 5, 9)}, {"MoveDir", 90}, {"TargetEnemy", far}};
    const std::pair<const char*, Vec2> starts[] = {
        {"mDefaultBulletStartPos='0,1'", {1, 1}},
        {"mIsBulletMoveDirWithCreater='true' mShiftDisByDir='2'", {1, 2}},
        {"mIsStartWithCreater='false' mIsSetPosByCreater='true'", {6, 5}},
        {"mIsStartWithCreater='false' mIsBulletPosWithEnemy='true'", {5, -1}},
    };
    for (const auto& [skill, place] : starts)
        EXPECT_TRUE(IsAt(Volley(skill, "<Item mOffsetX='1'/>", bag).at(0)->mPos, place)) << skill;

    const auto each = Volley("mIsIgnoreBulletCountAttackAreaEnemy='true'",
                             "<Item mIsAppointTargetEnemy='true' mAppointTargetType='InternalTarget'/>");
    ASSERT_EQ(each.size(), 2u) << "one for each enemy in range";
    EXPECT_EQ((UnitList{each[0]->mTargetEnemy, each[1]->mTargetEnemy}), (UnitList{near, far}));
}

TEST_F(UnitSkills, MissingDataSkipsTheStepAndStillFinishes) {
    Upgrade(Stat::BulletCreateNumAdditionBase, 2);
    Upgrade(Stat::BulletSpecailResChangeBase, 7);
    struct Case {
        std::string skill;
        const char* bullets;
        size_t fired;
    };
    // No bag is given, so a place or target the skill asks for cannot be found. An absent start
    // position stops the bullet, while an absent aim still lets it fly. A list with a single look
    // serves even though the upgrade is 7, but an empty list stops the bullet.
    const Case cases[] = {
        {kMore, "", 0},
        {"mIsAffectedByBulletCreateNumAddition='true' mIsAffectSecondLevelBullet='true'", "<Item/>", 1},
        {"mIsStartWithCreater='false' mIsSetPosByCreater='true'", "<Item/>", 0},
        {"mIsBulletMoveDirWithCreater='true' mIsBulletMoveTargetPosWithCreater='true'", "<Item mIsParabola='true'/>",
         1},
        {"", "<Item mIsSpecialBulletRes='true'/>", 0},
        {"", "<Item mIsSpecialBulletRes='true' mSpecialBulletResList=LOOK/>", 1},
        {"", "<Item mIsAppointTargetEnemy='true' mAppointTargetType='InternalTarget' mIsChainMode='true'/>", 1},
    };
    for (const Case& c : cases) {
        finishedCalls = 0;
        EXPECT_EQ(Volley(c.skill, c.bullets).size(), c.fired) << c.skill << c.bullets;
        Step(40);
        EXPECT_EQ(finishedCalls, 1);
    }
}

TEST_F(UnitSkills, TheDamageRateGrowsWithTheLevelAndTheEquipment) {
    AddRows("Skill", "SkillID|SkillModel|SkillRatio|IsChapterPct", {"Growing|Trial|2|1"});
    SetTable("ChapterSkill", "WaveID|SkillPct", {"1|0.5", "2|1"});
    Define("SkillConfig_Common", "mIsDuBoom='true'");
    const auto rate = [&] {
        const ExecutionPtr execution = hero->CreateBattleSkillData("Growing")->CreateExecution();
        return static_cast<BattleSkillExecution&>(*execution).GetDamageRate(*hero);
    };
    // Ratio 2 plus 0.5 from the first chapter row. At level 9 the last row gives 2 + 1 = 3, which
    // the equipment entry of 1 doubles to 6.
    EXPECT_EQ(rate(), 2.5f);
    controller.mCurLevelID = 9;
    controller.mCurBattleChapterData.specialEquipEntryAttrDic[Stat::DuDamageDuStrikePct] = 1;
    EXPECT_EQ(rate(), 6) << "past the table its last row counts";
}

// A hit is rolled again from the rate and the caster of its bullet's throw, even while bullets of the same skill
// thrown before it, at another rate or by another caster, are still in the air.
TEST_F(UnitSkills, AHitRollsFromTheRateAndCasterOfItsOwnThrow) {
    AddRows("Skill", "SkillID|SkillModel|SkillRatio|IsChapterPct", {"Growing|Trial|2|1"});
    SetTable("ChapterSkill", "WaveID|SkillPct", {"1|0.5", "2|1"});
    Define("SkillConfig_Common",
           "mBehindShakeTime='0' mAfterShakeTime='0' mDefaultBulletRes=LOOK mIsStartWithCreater='true'",
           "<mBullets><Item mStartSpeed='0'/></mBullets>");
    // One skill thrown again and again, as a unit's skill is; an enemy on the hero deals its attack times the rate.
    const SkillPtr skill = hero->CreateBattleSkillData("Growing");
    const UnitPtr enemy = Dummy({});
    Set(enemy, Stat::Attack, 100);
    Set(hero, Stat::MaxHp, 10000);
    Set(hero, Stat::Hp, 10000);
    const auto throwBy = [&](const UnitPtr& caster) {
        caster->StartAttack(skill, false, {});
        // Updates of zero time finish the skill only because its phases last no time; a phase with
        // a length would keep this loop running. No time passes, so the thrown bullet stays in the
        // air.
        const ExecutionPtr execution = caster->mCurActionList.back();
        while (!execution->IsFinish()) execution->BattleUpdate(0);
    };

    throwBy(enemy);
    // The level changes while the first bullet is still up: that one hits at rate 2.5 for 250, the
    // second at 3 for 300.
    controller.mCurLevelID = 1;
    throwBy(enemy);
    Step();
    EXPECT_EQ(Lost(hero), 250 + 300) << "the second throw's rate";

    throwBy(hero);
    throwBy(enemy);
    Step();
    EXPECT_EQ(Lost(hero), 550 + 300) << "the enemy's throw after the hero's";
}

TEST_F(UnitSkills, AnAreaBlowHitsEachFoeThatComesInReachOnce) {
    const UnitPtr brute = Dummy({3, 0});
    Set(brute, Stat::Attack, 20);
    Define("SkillConfig_NormalAttack",
           "mBehindShakeTime='0' mNeedTime='0.5' mDamageRange='1.5' mDefaultDamageRate='2' mIsStartMove='true' "
           "mMoveSpeed='8' mMoveDir='180'");
    Cast(brute);
    Step(2);
    EXPECT_EQ(Lost(hero), 0);
    // The brute covers 8 * 0.5 = 4 units and passes over the hero, in reach for several steps, yet
    // 20 * 2 = 40 is dealt a single time.
    Step(9);
    EXPECT_EQ(Lost(hero), 40);
    EXPECT_TRUE(IsAt(brute->mPos, {-1, 0}));
}

TEST_F(UnitSkills, ATrackingLungeHeadsForTheOriginAndStopsAtItsFirstHit) {
    const UnitPtr brute = Dummy({3, 4});
    Set(brute, Stat::Attack, 20);
    Define("SkillConfig_NormalAttack",
           "mBehindShakeTime='0' mNeedTime='9' mDamageRange='2.6' mIsStartMove='true' mMoveSpeed='10' "
           "mIsTrackPlayer='true'");
    Cast(brute);
    Step(9);
    EXPECT_EQ(Lost(hero), 20);
    // It starts 5 away and closes 1.25 in a step, so after two it is 2.5 away, inside the range of
    // 2.6. The hit ends the skill long before its 9 seconds.
    EXPECT_TRUE(IsAt(brute->mPos, {1.5f, 2}));
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(UnitSkills, TheCastersLineAndDownwardEffectComeAtTheirTime) {
    // Only the downward look is given, so only that one can show.
    Define("SkillConfig_CommonBuff",
           "mBehindShakeTime='0' mNeedTime='1' mIsTalk='true' mTalkString='Ha' mTalkDelayTime='0.25' "
           "mIsHaveSelfEffect='true' mSelfEffectTime='0.25' mIsChangeResWithY='true' mSelfEffectResDown=LOOK");
    const auto says = [&] {
        return std::ranges::count(hero->View()->mObj->GetAllInChildren<TextRenderer>(), "Ha", &TextRenderer::Text) > 0;
    };
    hero->mCurLockOnTarget = Dummy({3, 1});
    Cast(hero);
    Step(2);
    EXPECT_FALSE(says());
    Step(2);
    EXPECT_TRUE(says());
    // The target is above the caster and no upward look is given, so nothing appears even though
    // the time has come.
    EXPECT_EQ(Effects(), 0);

    hero->mCurLockOnTarget->SetPos({3, -1, 0});
    Cast(hero);
    Step(4);
    EXPECT_EQ(Effects(), 1);
}

TEST_F(UnitSkills, AnExploderHitsItsTargetDiesAndRaisesItsKey) {
    const ProbeConfig& listener = DefineProbe(kOtherSkill, "TriggerType='Key' mTriggerKey='Boom'");
    hero->AddSkillById(kOtherSkill);
    Define("SkillConfig_NormalAttack",
           "mIsOnlyAttackTarget='true' mIsExploder='true' mDefaultHitRes=LOOK mIsTriggerKey='true' mTriggerKey='Boom'");
    const UnitPtr bomb = Dummy({5, 0}), aimless = Dummy({1, 0});
    Set(bomb, Stat::Attack, 30);
    bomb->mCurLockOnTarget = hero;
    Cast(bomb);
    // Without a target this one hits nobody, but it still raises the key, which makes the
    // listener's second use.
    Cast(aimless);
    Step(8);
    EXPECT_EQ(Lost(hero), 30);
    EXPECT_TRUE(bomb->mIsDead && bomb->mIsSelfExplosion);
    EXPECT_EQ(listener.uses.size(), 2u);
}

TEST_F(UnitSkills, SummonsComeInTurnUntilTheSkillEnds) {
    const auto summons = [](const std::vector<float>& delays) {
        std::string items;
        for (float delay : delays)
            items += fmt::format(
                "<Item mDelayTime='{}' mSummonObj='Common/Battle/Prefab/SummonDome.prefab' mSkillIDs='P111'/>", delay);
        return "<mSummons>" + items + "</mSummons>";
    };
    Define("SkillConfig_CommonSummon", "mBehindShakeTime='0' mSummonDelayTime='0.25' mNeedTime='0.5'",
           summons({0, 0.25f, 0.5f}));
    // Skill ids in the bag take the place of those in the summon's record.
    Cast(hero, {{"SkillIDs", std::vector<std::string>{"GunBot"}}});
    Step(3);
    ASSERT_EQ(controller.Units().size(), 2u);
    EXPECT_TRUE(controller.Units()[1]->IsHaveSkillById("GunBot") && !controller.Units()[1]->IsHaveSkillById("P111"));
    // The delays add to the skill's own 0.25, giving 0.25, 0.5 and 0.75. The skill's time is up at
    // 0.5, so the third summon does not come.
    Step(9);
    EXPECT_EQ(controller.Units().size(), 3u);

    Define("SkillConfig_CommonSummon", "", summons(Numbers(12, 0)));
    Cast(hero);
    Step(4);
    EXPECT_EQ(controller.Units().size(), 13u) << "ten at most";
    EXPECT_EQ(finishedCalls, 2);
}

TEST_F(UnitSkills, BuffSkillsChangeWhatTheyName) {
    const UnitPtr near = Dummy({1, 0}), far = Dummy({5, 0});
    const auto apply = [&](const std::string& record, int level = 1) {
        Define("SkillConfig_CommonBuff", "mBehindShakeTime='0'",
               "<mAttributeBuffDataList><Item " + record + "/></mAttributeBuffDataList>");
        Set(hero, Stat::Hp, 100);
        Cast(hero, {}, level);
        Step(2);
    };
    // At level 3 the change applies twice: 10 + 2 * 2 = 14, and 10 * 2 * 2 = 40. A special value
    // multiplies the named stat, 2 * 100 = 200. With no unit hit, HitUnit leaves the hero at 100.
    const std::pair<const char*, float> heals[] = {
        {"mAttributeType='Hp' mAttributeValue='10' mLevelChangeFormulaType='Addition' mLevelChangeValue='2'", 114},
        {"mAttributeType='Hp' mAttributeValue='10' mLevelChangeFormulaType='Multiplication' mLevelChangeValue='2'",
         140},
        {"mAttributeType='HpFinalPct' mAttributeValue='0.5'", 150},
        {"mAttributeType='Hp' mAttributeValue='2' mIsSpecialAttributeValue='true' mSpecialAttributeType='Hp'", 300},
        {"mAttributeType='Hp' mAttributeValue='10' mEffectTargetType='HitUnit'", 100},
    };
    for (const auto& [record, hp] : heals) {
        apply(record, 3);
        EXPECT_EQ(Hp(hero), hp) << record;
    }

    const float card = controller.GetSkillBaseAttr("YiLiaoBao").Get(SkillAttrType::Hurt);
    // The value adds to the card's full figure: 1 gives (1 + 1) times it, and the shield below,
    // with no value, gives it once.
    apply("mSkillID='YiLiaoBao' mAttributeValue='1'");
    EXPECT_NEAR(Hp(hero), 100 + 2 * card, 1);
    apply("mSkillID='YiLiaoBao_1' mAttributeType='ShieldTempPct'");
    EXPECT_NEAR(hero->Stat(Stat::ShieldTemp), card, 1);
    apply("mAttributeType='GetScoreBase' mAttributeValue='7'");
    EXPECT_EQ(controller.score, 7);

    apply(
        "mAttributeType='Mp' mAttributeValue='5' mIsBuff='true' mDuration='1' mEffectTargetType='HitUnitArea' "
        "mEffectTargetRange='2'");
    // Only the dummy within 2 units is reached. The gain is a buff of one second, so it has to be
    // gone after the nine steps that follow.
    EXPECT_EQ((Numbers{near->Stat(Stat::Mp), far->Stat(Stat::Mp)}), (Numbers{5, 0}));
    Step(9);
    EXPECT_EQ(near->Stat(Stat::Mp), 0);
}

TEST_F(UnitSkills, TheBrickUnitWaitsForItsTurnWithOneEffect) {
    const ProbeConfig& field = DefineProbe("FrostField");
    Define("SkillConfig_BrickCreateUnit", "mBrickPropID='propQ' mEffectObj=LOOK");
    // With a brick of this prop already counted, the skill waits. Its effect meanwhile stands in
    // the unit list beside the hero and must not be made again on each step.
    controller.SaveSpecailBrickDic("propQ", 1);
    Cast(hero);
    Step(9);
    EXPECT_TRUE(field.uses.empty());
    EXPECT_EQ(Effects(), 1);
    EXPECT_EQ(arena.mBattleUnitList.size(), 2u) << "the effect is shown";

    controller.SaveSpecailBrickDic("propQ", -1);
    Step(30);
    ASSERT_EQ(field.uses.size(), 1u);
    EXPECT_TRUE(IsAt(field.uses[0].targetPos, arena.mScreenCenterTran->XY()));
    // Once the old brick is gone the skill takes the turn, so the prop is counted again although
    // the test had just removed it.
    EXPECT_TRUE(controller.JudgeIsContainSpecialBrick("propQ"));
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(arena.mBattleUnitList.size(), 1u);
}

}  // namespace
}  // namespace keld
