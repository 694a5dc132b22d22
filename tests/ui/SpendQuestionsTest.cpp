/*
 * Puts each question that spends something through every way of declining it and then accepts it
 * once. Declining is judged by comparing the whole record as text, accepting by the difference in
 * each prop that the question names. The questions run in one test on one record, so what one of
 * them spends is gone for the next.
 */
#include "app/dialog/PopComponent.h"
#include "support/DialogTest.h"

namespace keld {
namespace {

/// A screen that asks before it spends: how to bring it up, the button that says yes, and what that costs once.
struct Question {
    const char* name;
    // Takes the fixture as an argument, because the list of questions is built outside any test;
    // the test passes itself.
    std::function<void(DialogTest&)> ask;
    const char* accept;
    std::vector<std::pair<const char*, int64_t>> costs;
};

/// Every way to say no: the close button and Esc, which are there on every such screen.
const std::vector<std::pair<const char*, std::function<void(DialogTest&)>>> kDeclines{
    {"Close", [](DialogTest& test) { test.Press("Close"); }},
    {"Esc",
     [](DialogTest& test) {
         Input::PushKeyPress(Key::Escape);
         test.RunFor(DialogTest::kSettle);
     }},
};

class SpendQuestionsTest : public DialogTest {
protected:
    SpendQuestionsTest() {
        SetTable("AdReward",
                 "AdType|RewardID|DayRewardCount|AdCount|AdRewardCount|PropChangeCount|PropChangeCosumeID|"
                 "PropChangeCosumeCount|PropChangeGetRewardCount",
                 {"1|Physical|1|1|20|2|Diamond|50|300"});
        SetTable("ChapterReward", "ChapterID|HookGold|HookDiamond", {"1|100|2"});
        // With the AdReward row above, this fixes the amounts that kQuestions expects: 50 Diamond
        // for an exchange and 5 Physical for a patrol.
        SetConfig({{"HookAdCount", "3"}, {"HookCostPropCount", "5"}});
        // The amounts must last for the whole list. Of the 3 tickets, for example, two questions
        // take one each.
        User().SetProp("Physical", 20);
        User().SetProp("Diamond", 500);
        User().SetProp("Gold", 600);
        User().SetProp(Constant::AdFreeCoupons, 3);
        User().mOnHookCumulativeTime = 3600;
        // The record is compared as text, so a value that changed with time alone would look like
        // a purchase.
        StopTheRecordsClock();
    }

    /// Nothing is asked anywhere any more.
    static bool IsAsking() { return Dialogs().IsDialogExist() || PopComponent::Instance()->IsOpen(); }
};

const std::vector<Question> kQuestions{
    {"stamina for diamonds",
     [](DialogTest& test) {
         test.Open(Constant::CommonGetRewardDialog, {{"adRewardType", AdRewardType::Physical}});
     },
     "Exchange",
     {{"Diamond", 50}}},
    {"stamina for an ad ticket",
     [](DialogTest& test) {
         test.Open(Constant::CommonGetRewardDialog, {{"adRewardType", AdRewardType::Physical}});
     },
     "Watch",
     {{Constant::AdFreeCoupons, 1}}},
    {"a quick patrol for stamina and an ad ticket",
     [](DialogTest& test) { test.Open(Constant::HangeUpDialog); },
     "Patrol",
     {{"Physical", 5}, {Constant::AdFreeCoupons, 1}}},
    {"a talent for gold",
     [](DialogTest& test) {
         test.Open(Constant::TalentTreePointDialog, {{"pointId", "Attack_1"}});
     },
     "Action",
     {{"Gold", 150}}},
};

TEST_F(SpendQuestionsTest, EachQuestionDeclinedLeavesTheRecordAsItWasAndAcceptedSpendsOnce) {
    for (const Question& question : kQuestions) {
        for (const auto& [way, decline] : kDeclines) {
            // Taken anew for each way of declining, before the dialog opens, so that a change made
            // by merely opening it is found too.
            const std::string before = RecordText();
            question.ask(*this);
            ASSERT_TRUE(IsAsking()) << question.name;
            decline(*this);
            EXPECT_FALSE(IsAsking()) << question.name << ", " << way;
            EXPECT_EQ(FirstDifference(before, RecordText()), "") << question.name << ", " << way;
        }
        std::vector<int64_t> held;
        // Read before asking, for the same reason: the difference covers opening and accepting
        // together.
        for (const auto& [prop, cost] : question.costs) held.push_back(Held(prop));
        question.ask(*this);
        Press(question.accept);
        for (size_t i = 0; i < held.size(); ++i) {
            const auto& [prop, cost] = question.costs[i];
            EXPECT_EQ(held[i] - Held(prop), cost) << question.name << ", " << prop;
        }
        // Clears away whatever accepting has left open, so that the next question's IsAsking sees
        // only its own dialog.
        Dialogs().DestroyAllDialog();
        RunFor(kSettle);
    }
}

}  // namespace
}  // namespace keld
