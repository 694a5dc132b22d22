#include <gmock/gmock.h>

#include "level/LevelTest.h"

namespace keld {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;

/// Where a level asks for a forced break, and when it does not.
class ForcedBreaksTest : public LevelTest {
public:
    ForcedBreaksTest() { Remote().mRemoteConfigInterstitialAd.InterstitialAdEnable = true; }

    /// Starts chapter 2, as the tutorial's first lesson or after it. The lesson's first group is finished during the
    /// run, as its last step is taken in the first level shop.
    void Begin(bool isFirstLesson) {
        if (isFirstLesson) User().mFinishedGuideGroupList.clear();
        LevelTest::Begin(2);
        for (const auto* step : StaticDataInterface::Guide().All()) User().AddFinishedGuideGroupID(step->ID);
    }

    /// Wins the level and leaves its shop.
    void LeaveTheShop() {
        Level().GM_PassLv();
        ASSERT_TRUE(Opens(Constant::BattleShopDialog));
        ASSERT_TRUE(Tap("Next"));
    }

    /// Gives the run up, after a fight or before any, and leaves its end.
    void LeaveTheEnd(bool afterAFight) {
        if (afterAFight) {
            // The wall is not pulled at: the last chain brings the fight on.
            Level().Car()->SetCarChainCount(0);
            ASSERT_TRUE(Reaches(BattleState::Battle, 4)) << "the fight begins";
        }
        Level().GameLose();
        ASSERT_TRUE(Opens(Constant::BattleEndDialog));
        ASSERT_TRUE(Tap("Claim") || Tap("Close"));
    }

    /// The way home leads to the hub, whose scene is not part of the level's tests.
    void ForgetTheHubsScene() {
        for (const std::string& error : SplitText(TakeErrors(), '\n')) {
            EXPECT_THAT(error, AnyOf(IsEmpty(), HasSubstr("MainScene")));
        }
    }
};

TEST_F(ForcedBreaksTest, NoneInTheFirstLessonNorAfterARunLeftBeforeItsFirstFight) {
    enum class Way { Shop, EndAfterAFight, EndBeforeAnyFight };
    struct Case {
        const char* what;
        bool isFirstLesson;
        Way way;
        bool asksForABreak;
    };
    const Case cases[] = {
        {"after a level shop", false, Way::Shop, true},
        {"after the first lesson's level shop", true, Way::Shop, false},
        {"at the end of a run that was fought", false, Way::EndAfterAFight, true},
        {"at the end of the first lesson", true, Way::EndAfterAFight, false},
        {"at the end of a run left before its first fight", false, Way::EndBeforeAnyFight, false},
    };
    for (const auto& [what, isFirstLesson, way, asksForABreak] : cases) {
        Ads().interstitials.clear();
        Begin(isFirstLesson);
        if (way == Way::Shop) {
            LeaveTheShop();
        } else {
            LeaveTheEnd(way == Way::EndAfterAFight);
        }
        RunFor(1);
        EXPECT_EQ(Ads().interstitials.size(), asksForABreak ? 1u : 0u) << what;
        Dialogs().DestroyAllDialog();
        ForgetTheHubsScene();
    }
}

}  // namespace
}  // namespace keld
