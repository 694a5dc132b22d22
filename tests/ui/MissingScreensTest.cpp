#include "app/widgets/LoadingComponent.h"
#include "model/operations/Result.h"
#include "model/rules/TaskJump.h"
#include "ui/HubTest.h"

namespace keld {
namespace {

using MissingScreensTest = HubTest;

/// A button whose screen the game does not have yet stays locked: it opens nothing and says so.
TEST_F(MissingScreensTest, TheLoadingScreensQuestionOnlySaysItIsNotOpen) {
    ASSERT_FALSE(Dialogs().HasTemplate(Constant::AppraiseDialog));
    Place<LoadingComponent>("Scene/StartScene/Loading.prefab").ButtonClickEvent("questionTip");
    RunFor(kSettle);
    EXPECT_FALSE(IsOpen(Constant::AppraiseDialog));
    EXPECT_EQ(Dialogs().DialogCount(), 0);
    EXPECT_TRUE(Shows("Not open yet"));
}

/// The car task goes through the same check, and finds the garage.
TEST_F(MissingScreensTest, ATaskAboutCarsOpensTheGarage) {
    SetTable("Task", "ID|TaskType", {"car|13"});
    SetUnlock(Constant::Function_Key_Car, 0);
    User().EndBattle();
    int answer = ResultCode::kRefused;
    GameFunction::TaskJump("car", [&answer](int code) { answer = code; });
    RunFor(kSettle);
    EXPECT_TRUE(IsOpen(Constant::CarListDialog));
    EXPECT_EQ(answer, ResultCode::kDone);
}

}  // namespace
}  // namespace keld
