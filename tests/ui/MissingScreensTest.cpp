/*
 * Checks that the loading screen's question button and a task's jump each open the dialog they
 * lead to.
 */
#include "app/widgets/LoadingComponent.h"
#include "model/operations/Result.h"
#include "model/rules/progress/TaskJump.h"
#include "ui/HubTest.h"

namespace keld {
namespace {

using MissingScreensTest = HubTest;

TEST_F(MissingScreensTest, TheLoadingScreensQuestionOpensTheFeedbackForm) {
    Place<LoadingComponent>("Scene/StartScene/Loading.prefab").ButtonClickEvent("questionTip");
    RunFor(kSettle);
    EXPECT_TRUE(IsOpen(Constant::AppraiseDialog));
}

/// The car task goes through the same check, and finds the garage.
TEST_F(MissingScreensTest, ATaskAboutCarsOpensTheGarage) {
    SetTable("Task", "ID|TaskType", {"car|13"});
    SetUnlock(Constant::Function_Key_Car, 0);
    User().EndBattle();
    // It starts out as refused, so the final check passes only if the callback has really run and
    // reported success.
    int answer = ResultCode::kRefused;
    GameFunction::TaskJump("car", [&answer](int code) { answer = code; });
    RunFor(kSettle);
    EXPECT_TRUE(IsOpen(Constant::CarListDialog));
    EXPECT_EQ(answer, ResultCode::kDone);
}

}  // namespace
}  // namespace keld
