#include "app/widgets/LoadingComponent.h"
#include "model/operations/Result.h"
#include "model/rules/TaskJump.h"
#include "ui/HubTest.h"

namespace keld {
namespace {

using MissingScreensTest = HubTest;

/// Buttons whose screens the game does not have yet stay locked: they open nothing and say so.
TEST_F(MissingScreensTest, AButtonToAScreenThatIsNotThereOnlySaysSo) {
    SetTable("Task", "ID|TaskType", {"car|13"});
    SetUnlock(Constant::Function_Key_Car, 0);
    User().EndBattle();
    struct Case {
        const char* name;
        const char* screen;
        std::function<void()> press;
    };
    int answer = ResultCode::kDone;
    const Case cases[] = {
        {"the loading screen's question", Constant::AppraiseDialog,
         [] { Place<LoadingComponent>("Scene/StartScene/Loading.prefab").ButtonClickEvent("questionTip"); }},
        {"a task about cars", Constant::CarListDialog,
         [&answer] { GameFunction::TaskJump("car", [&answer](int code) { answer = code; }); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_FALSE(Dialogs().HasTemplate(each.screen));
        each.press();
        RunFor(kSettle);
        EXPECT_FALSE(IsOpen(each.screen));
        EXPECT_EQ(Dialogs().DialogCount(), 0);
        EXPECT_TRUE(Shows("Not open yet"));
        RunFor(2);
    }
    EXPECT_EQ(answer, ResultCode::kRefused);
}

}  // namespace
}  // namespace keld
