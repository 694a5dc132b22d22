// What the pull-brick controller offers battle code beyond level play: deciding a level at once, the two openings
// and the pause that remembers its time scale. The frame step is driven by hand, so that each step can be counted.

#include "battle/object/BattleEffectObject.h"
#include "battle/unit/BattleSkillData.h"
#include "pullbrick/PullBrickTest.h"

namespace keld {
namespace {

class PullBrickControllerTest : public PullBrickTest {
public:
    static PullBrickManager& Manager() { return PullBrickManager::Instance(); }
    static PullBrickScene& Stage() { return static_cast<PullBrickScene&>(ModeScene()); }

    /// The views of the battle template of that name, and where they stand.
    static std::vector<Vec2> EffectsNamed(const std::string& name) {
        // Only views of battle effects count. A view whose object is missing is skipped, so it
        // cannot break the search.
        std::vector<Vec2> places;
        for (const ViewPtr& view : Stage().mBattleUnitList) {
            if (dynamic_cast<BattleEffectObjectUnit*>(view.get()) && view->mObj && view->mObj->Name() == name) {
                places.push_back(view->mObj->XY());
            }
        }
        return places;
    }

    /// The seconds for which the hero's skills still cool down, all together.
    static float HeroCooldowns() {
        // Tests compare this sum before and after some frames: if it is unchanged, no cooldown has
        // run.
        float sum = 0;
        for (const SkillPtr& skill : ModeHero().mBattleSkillDataList) sum += skill->mCooldownTime;
        return sum;
    }
};

TEST_F(PullBrickControllerTest, GameOverDecidesTheLevelAndStopsItsTime) {
    BeginMode();
    ASSERT_FALSE(Manager().mIsGameOver);
    Manager().GameOver();
    EXPECT_TRUE(Manager().mIsGameOver);
    // Deciding the level also pauses it, which is what stops the total time below.
    EXPECT_TRUE(Manager().mIsPause);
    const float played = Manager().mTotalTime;
    // Six seconds are more than the five the idle hint waits, so the hint would show if it counted
    // real time.
    RunFor(6);
    EXPECT_EQ(Manager().mTotalTime, played);
    EXPECT_FALSE(ModeScene().mClickMarkObj2->IsActiveSelf()) << "the idle hint waits in level time";
    // Being over does not block Resume: the level's time runs on afterwards.
    Manager().Resume();
    RunFor(1);
    EXPECT_GT(Manager().mTotalTime, played);
}

TEST_F(PullBrickControllerTest, TheOpeningTakesThreeStepsOfATenthAndHoldsTheRestOfTheFrameBack) {
    BeginMode();
    EXPECT_EQ(Manager().mBattleState, BattleState::NONE) << "the scene passes through the opening to the pull";
    EXPECT_EQ(Manager().mBattleStartState, 1);

    Manager().InitBattleStart();
    const float score = Manager().mAllScore;
    // Asked for during the opening, the change reaches mAllScore only in a frame that is not taken
    // up by the opening.
    Manager().ChangeScore(7);
    std::vector<BattleState> states;
    // Six frames of 0.05 s make 0.3 s, or three steps of 0.1 s. After the fifth frame 0.25 s have
    // passed and the opening still runs; the sixth ends it.
    for (int frame = 0; frame < 6; ++frame) {
        Manager().BattleUpdate(0.05f);
        states.push_back(Manager().mBattleState);
    }
    using enum BattleState;
    EXPECT_EQ(states,
              std::vector<BattleState>({BATTLE_START, BATTLE_START, BATTLE_START, BATTLE_START, BATTLE_START, COMMON}));
    EXPECT_EQ(Manager().mAllScore, score) << "nothing but the opening runs in its frames";
    // The first frame after the opening applies the seven points that were held back.
    Manager().BattleUpdate(0.05f);
    EXPECT_EQ(Manager().mAllScore, score + 7);

    Manager().InitBattleStart();
    // Ends the opening at once, without a single frame in between.
    Manager().FinishBattleStart();
    EXPECT_EQ(Manager().mBattleState, COMMON);
}

TEST_F(PullBrickControllerTest, UnitsStandStillUntilTheFightsStartIsShownAtTheOrigin) {
    BeginMode();
    // Gives the hero a skill with ten seconds left to cool down, so that a unit update would show
    // in the sum.
    ModeHero().AddSkillById(Mode().mCurBattleChapterData.onWarSkillIDs.at(0));
    ModeHero().mBattleSkillDataList.at(0)->mCooldownTime = 10;
    ASSERT_TRUE(EffectsNamed("FightStart").empty());
    Manager().StartWaitFightStart();
    EXPECT_TRUE(Manager().mIsWaitFightStart);
    const float cooldowns = HeroCooldowns();
    // Two frames of 0.5 s bring the wait to 1 s, which is not yet enough; the third, at 1.5 s,
    // ends it and shows the effect.
    for (int frame = 0; frame < 2; ++frame) Manager().BattleUpdate(0.5f);
    EXPECT_TRUE(Manager().mIsWaitFightStart);
    EXPECT_EQ(HeroCooldowns(), cooldowns) << "units skip their update while the fight's start is awaited";
    EXPECT_TRUE(EffectsNamed("FightStart").empty());

    Manager().BattleUpdate(0.5f);
    EXPECT_FALSE(Manager().mIsWaitFightStart);
    EXPECT_EQ(EffectsNamed("FightStart"), std::vector<Vec2>({{0, 0}}));
    // Only now do the units update again, and the cooldown begins to fall.
    Manager().BattleUpdate(0.5f);
    EXPECT_NE(HeroCooldowns(), cooldowns);
    EXPECT_EQ(EffectsNamed("FightStart").size(), 1u) << "it is shown once";
}

TEST_F(PullBrickControllerTest, APauseKeepsTheTimeScaleItBeganWithAndASecondOneTakesBackTheRequestToResume) {
    BeginMode();
    // A scale other than 1 tells a restored value from a default one.
    Manager().mBattleTimeRate = 1.5f;
    Manager().Pause();
    EXPECT_EQ(Manager().TimeScale(), 0);
    EXPECT_EQ(Manager().mPauseTimeScale, 1.5f);

    Manager().WaitResume();
    EXPECT_TRUE(Manager().mIsNeedResume);
    // Pausing again while a resume is pending cancels that resume. Had it stored the current scale
    // of 0, the game would stay frozen after ResumeNew.
    Manager().Pause();
    EXPECT_FALSE(Manager().mIsNeedResume);
    EXPECT_EQ(Manager().mPauseTimeScale, 1.5f) << "the second pause does not take the paused scale";
    EXPECT_TRUE(Manager().mIsPause);

    Manager().ResumeNew();
    EXPECT_FALSE(Manager().mIsPause);
    EXPECT_EQ(Manager().TimeScale(), 1.5f) << "the speed-up outlasts the pause";
}

TEST_F(PullBrickControllerTest, TheFightsCameraIsThePulls) {
    BeginMode();
    // Zoomed by hand first, so that the check below sees the message set the size anew.
    Stage().mBattleCameraControll->SetOrthographicSize(3);
    Stage().SetFightCameraMsg();
    EXPECT_EQ(Stage().mBattleCameraControll->OrthographicSize(), LevelController::GetCurCameraOrthographicSize());
}

}  // namespace
}  // namespace keld
