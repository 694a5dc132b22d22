/*
 * Fires bullets from short attribute records and checks their place, direction and life after a
 * counted number of steps. Fire hands back the bullet, Step moves the battle on, and the checks
 * read the live object. A step is an eighth of a second, so speed 8 covers one unit in it, and the
 * expected numbers rest on that. The last tests follow the view and the handles of a bullet that
 * has ended while new ones are fired.
 */
#include "battle/support/SkillTest.h"

namespace keld {
namespace {

using BulletMovement = SkillTest;

TEST_F(BulletMovement, EachModeFollowsItsPath) {
    struct Path {
        const char* record;
        int steps;
        Vec2 place;
    };
    // Time left over in a step counts: after a delay of 0.1 the remaining 0.025 gives 8 * 0.025 =
    // 0.2. Acceleration is added before moving, so the climb is 1 + 2 = 3. The orbit with a
    // changing range goes 2, 3, 3.5, 2.5, turning back at its upper limit, and the middle of an
    // arc lies at half of mParabolaY.
    const Path paths[] = {
        {"mStartSpeed='8' mStartDir='90'", 2, {0, 2}},
        {"mStartSpeed='8' mDelayTime='0.125'", 1, {0, 0}},
        {"mStartSpeed='8' mDelayTime='0.1'", 1, {0.2f, 0}},
        {"mStartSpeed='8' mIsHaveAcceleration='true' mAccelerationY='64'", 2, {2, 3}},
        {"mStartSpeed='16' mIsBoomerangMode='true' mBoomerangSpeed='8'", 4, {-2, 0}},
        {"mStartSpeed='8' mIsMoveToTargetPos='true' mTargetPos='0,-2.5'", 5, {0, -2.5f}},
        {"mStartSpeed='8' mIsDelayAim='true' mDelayAimTimer='0.25'", 3, {-1, 0}},
        {"mIsUseAngleSpeed='true' mAngleSpeed='90'", 3, {0, 0}},
        // An orbit starts opposite its start angle.
        {"mIsSurroundMode='true' mSurroundRange='2' mSurroundSpeedDir='360'", 2, {0, -2}},
        {"mIsSurroundMode='true' mSurroundRange='2' mIsChangeRange='true' mChangeRangeSpeed='8' "
         "mChangeRangeLimit='1,3.5'",
         3,
         {-2.5f, 0}},
        {"mIsSurroundMode='true' mSurroundRange='2' mIsSelfSurround='true' mSelfSurroundRange='1' "
         "mSelfSurroundStartDir='270'",
         1,
         {-2, 1}},
        // However fast, an arc takes a step for each of its ten points.
        {"mStartSpeed='999' mIsParabola='true' mParabolaY='4' mTargetPos='6,0'", 5, {3, 2}},
        {"mStartSpeed='999' mIsParabola='true' mIsRandomParabolaY='true' mRandomMinParabolaY='2' "
         "mRandomMaxParabolaY='2' mTargetPos='6,0'",
         5,
         {3, 1}},
        {"mStartSpeed='999' mIsParabola='true' mTargetPos='6,0'", 14, {6, 0}},
    };
    for (const Path& path : paths) {
        const BulletPtr bullet = Fire(path.record);
        Step(path.steps);
        EXPECT_TRUE(IsAt(bullet->mPos, path.place)) << path.record;
    }
}

TEST_F(BulletMovement, HomingTurnsTheShorterWayAndOnlyOnce) {
    const UnitPtr target = Dummy({5, -1});
    const auto fire = [&](int direction) {
        return Fire(fmt::format("mStartSpeed='0' mIsUseAngleSpeed='true' mAngleSpeed='120' mStartDir='{}'", direction),
                    "", {{"TargetEnemy", target}});
    };
    // At 120 degrees a second a step turns 15. The target lies near 348.7, so 10 goes down through
    // zero to 355 while 300 goes up to 315.
    const BulletPtr throughZero = fire(10), upwards = fire(300);
    Step();
    EXPECT_NEAR(throughZero->mMoveDir, 355, 0.01f);
    EXPECT_NEAR(upwards->mMoveDir, 315, 0.01f);

    Step(4);
    const float heading = Heading({}, target->mPos);
    EXPECT_EQ(upwards->mMoveDir, heading);
    // Both have reached the heading by now, and at speed 0 they still sit at the origin it is
    // measured from. Moving the target must not turn them again.
    target->SetPos({0, 5, 0});
    Step(2);
    EXPECT_EQ(throughZero->mMoveDir, heading);
}

TEST_F(BulletMovement, LifeIsLimitedRaisedOrUnlimited) {
    const BulletPtr zero = Fire("mDurationTime='0'"), forever = Fire("mDurationTime='-1'");
    // A duration of 0 stands for one second, which is eight steps, and -1 for no limit.
    Step(7);
    EXPECT_TRUE(zero->mIsActive);
    Step();
    EXPECT_FALSE(zero->mIsActive);

    Upgrade(AttributeType::BulletDurationAdditionPct, 1);
    const BulletPtr doubled = Fire("mDurationTime='0.25'");
    // Doubled, 0.25 lasts four steps; without the bonus the bullet would be gone before the third.
    Step(3);
    EXPECT_TRUE(doubled->mIsActive);
    Step(100);
    EXPECT_EQ(Bullets(), std::vector{forever});
    EXPECT_TRUE(forever->mIsNeedSave);
}

TEST_F(BulletMovement, AToughEnemyCanBePickedAgainHoweverItsBulletEnded) {
    Dummy({1, 1}, 500);
    const UnitPtr tough = Dummy({3, 0});
    // Each bullet has ended before the next is fired: in normal flight, at a speed that covers
    // over 12 units in a step, or by its time running out. The pick must come out the same after
    // each of them.
    for (const char* end : {"mStartSpeed='8'", "mStartSpeed='99'", "mStartSpeed='0' mDurationTime='0.5'"}) {
        const BulletPtr bullet =
            Fire(std::string("mIsAppointTargetEnemy='true' mAppointTargetType='MaxHp' mCollisionRange='1.5' ") + end);
        EXPECT_EQ(bullet->mTargetEnemy, tough) << end;
        Step(5);
        EXPECT_FALSE(bullet->mIsActive) << end;
    }
}

TEST_F(BulletMovement, ALaserStaysOnItsTargetUntilThatIsGone) {
    const UnitPtr target = Dummy({4, 0});
    const std::string laser =
        "<Item mIsChainMode='true' mChainModeValue='2' mIsLaserMode='true' mChainIsFallowUnit='true' "
        "mIsAppointTargetEnemy='true' mStartSpeed='0' mBulletDamageType='Interval' mIntervalDamageTime='9'/>";
    const std::vector<BulletPtr> beams = Volley("", laser + laser);
    ASSERT_EQ(beams.size(), 1u) << "one beam for each enemy";
    target->SetPos({0, 3, 0});
    Step();
    const Node& look = *beams[0]->View()->mObj;
    EXPECT_TRUE(IsAt(look.Position(), {0, 3}));
    // Local 2 along the beam must land on the caster 3 units away, so the look is stretched as
    // well as turned.
    EXPECT_TRUE(IsAt(look.ToWorld({2, 0}), {0, 0})) << "its far end is on the caster";

    target->End();
    Step();
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletMovement, TheViewWaitsOutTheDelayAndComesFreshFromThePool) {
    const BulletPtr late = Fire("mDelayTime='0.2' mStartDir='45' mDurationTime='0.3'");
    const Ref<Node> look = late->View()->mObj;
    EXPECT_FALSE(look->IsActive());
    Step(2);
    EXPECT_TRUE(look->IsActive());
    EXPECT_EQ(look->LocalRotation(), 45);
    Step(3);

    Upgrade(AttributeType::BulletShapeAdditionPct, 0.5f);
    // The node comes back from a bullet that had turned it to 45, so a look that does not rotate
    // has to be put to 0 on reuse.
    const BulletPtr next = Fire("mStartDir='45' mIsResRotate='false'");
    EXPECT_EQ(next->View()->mObj.Get(), look.Get());
    EXPECT_EQ(look->LocalRotation(), 0);
    EXPECT_EQ(look->LocalScale(), Vec2::All(1.5f));
}

// The halves of ended bullets are made again in place from a pool of their own; whoever kept a handle to an ended one
// must find it empty, never the bullet that took its place, however many come after it.
TEST_F(BulletMovement, HandlesToAnEndedBulletReadNullWhileItsSuccessorsTakeItsPlace) {
    std::weak_ptr<BattleBulletObjectData> endedBullet;
    std::weak_ptr<BattleBaseObjectUnit> endedView;
    {
        // The block drops the strong handle before the bullet ends, since expired() stays false
        // while one is held.
        const BulletPtr first = Fire("mStartSpeed='0' mDurationTime='0.1'");
        endedBullet = first;
        endedView = first->View();
    }
    Step();
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(endedBullet.expired());
    EXPECT_TRUE(endedView.expired());

    std::vector<BulletPtr> successors;
    for (int i = 0; i < 3; ++i) {
        successors.push_back(Fire("mStartSpeed='0' mStartDir='" + std::to_string(30 * i) + "'"));
        EXPECT_EQ(endedBullet.lock(), nullptr);
        EXPECT_EQ(endedView.lock(), nullptr);
    }
    Step();
    // Different directions show that each successor has its own data and is paired with its own
    // view.
    for (int i = 0; i < 3; ++i) {
        const ViewPtr view = successors[i]->View();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->mBaseObjectData, successors[i]);
        EXPECT_EQ(successors[i]->mMoveDir, 30.0f * static_cast<float>(i));
    }
}

}  // namespace
}  // namespace keld
