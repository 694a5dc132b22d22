/*
 * Runs action lists under the master entity and checks how they jump, wait and end, then checks
 * how finders turn execution data into units, positions, directions and numbers. Start wraps the
 * actions in incoming data, creates the execution and keeps its task, and Battle then moves the
 * list along. Marks write letters to one shared trail, which stands for the order of execution.
 * The finder tests call ExecData directly and need no running battle.
 */
#include "combat/actions/ActionExecutions.h"
#include "combat/support/CombatWorld.h"
#include "combat/support/Marks.h"

namespace QV::Combat {
namespace {

std::shared_ptr<ActionBase> Tag(const std::string& name) {
    auto tag = std::make_shared<ActionTag>(ActionExcutionReason::SkillRelease);
    tag->Tag = name;
    return tag;
}
// The target is found by name in the list, so a jump may stand before or after its tag.
std::shared_ptr<ActionBase> Jump(const std::string& name) {
    auto jump = std::make_shared<ActionGotoTag>(ActionExcutionReason::SkillRelease);
    jump->Tag = name;
    return jump;
}
std::shared_ptr<ActionBase> Delay(float seconds) {
    auto delay = std::make_shared<ActionDelayTime>(ActionExcutionReason::SkillRelease);
    delay->DelayTime = seconds;
    return delay;
}

class EventExecutionTest : public CombatWorld {
public:
    EventExecutionTest() {
        ActionMark::Register();
        context->StartBattle();
    }

    /// Begins the list under the master entity; `done` tells when its task has completed.
    std::shared_ptr<EventExecution> Start(std::vector<std::shared_ptr<ActionBase>> actions) {
        auto data = std::make_shared<EventData>(ActionExcutionReason::SkillRelease);
        data->ActionList = std::move(actions);
        auto incoming = std::make_shared<ExecutionIncomingData>();
        incoming->mIncomingData = data;
        auto execution = Entity::Create<EventExecution>(incoming);
        // A further Start overwrites the task, so `done` speaks for the list begun last.
        done = execution->BeginExecute();
        return execution;
    }

    keld::Task done;
};

TEST_F(EventExecutionTest, JumpsTagsAndDelaysWalkTheList) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ActionBase>> list;
        float seconds;
        std::string trail;
    };
    // In the second case the jump skips "b" and lands on the last entry, which leaves "a". In the
    // third it lands on the first "t", runs "y", walks over the second "t" and runs "z". The
    // repeating case marks at about 0, 1 and 2 seconds, which gives three letters within 2.5.
    const Case cases[] = {
        {"empty", {}, 0.1f, ""},
        {"a jump to the last tag ends the list",
         {ActionMark::Make("a"), Jump("end"), ActionMark::Make("b"), Tag("end")},
         0.2f,
         "a"},
        {"the first of two tags wins",
         {Jump("t"), ActionMark::Make("x"), Tag("t"), ActionMark::Make("y"), Tag("t"), ActionMark::Make("z")},
         0.2f,
         "yz"},
        {"a missing tag is passed over", {Jump("nowhere"), ActionMark::Make("n")}, 0.1f, "n"},
        {"a jump back repeats", {Tag("loop"), ActionMark::Make("r"), Delay(1), Jump("loop")}, 2.5f, "rrr"},
        // Both begin in one step and run at the next update, where the newest entity comes first.
        {"an action not waited for lets the list go on",
         {ActionMark::Make("s", false), ActionMark::Make("t", false)},
         0.1f,
         "ts"},
    };
    for (const Case& test : cases) {
        // The trail outlives a single case, so letters of the one before have to be removed.
        ActionMark::Trail().clear();
        const auto execution = Start(test.list);
        Battle(test.seconds);
        EXPECT_EQ(ActionMark::Trail(), test.trail) << test.name;
        // The repeating case has no end of its own and is left out by its longer time. The others
        // must be disposed with a completed task, whose result is false.
        if (test.seconds < 1) {
            EXPECT_TRUE(execution->IsDisposed && done.IsDone() && !done.Result()) << test.name;
        }
        // Stops the repeating list, which would otherwise go on writing into the trail of the next
        // case.
        Entity::Destroy(execution);
    }
}

TEST_F(EventExecutionTest, AJumpLoopWithoutAWaitEndsTheListWithAnError) {
    // The mark is not waited for, so no entry in the loop lets time pass and the jumps would
    // follow one another without end.
    const auto execution = Start({Tag("spin"), ActionMark::Make("s", false), Jump("spin")});
    Battle(0.1f);
    EXPECT_TRUE(LoggedError("loops without a wait"));
    // The list starts the mark twice before it gives up. Both marks still write their letter,
    // because actions not waited for do not end with the list.
    EXPECT_EQ(ActionMark::Trail(), "ss");
    EXPECT_TRUE(execution->IsDisposed);
}

TEST_F(EventExecutionTest, DelaysWaitTheirTimeAndEndingTheListLeavesFreeActions) {
    auto random = std::make_shared<ActionDelayTime>(ActionExcutionReason::SkillRelease);
    random->IsRandomTime = true;
    // The random delay lies between 1 and 1.5 seconds. At 0.9 it cannot be over and at 1.6 it must
    // be, so the checks hold for whatever time is drawn.
    random->DelayTimeMin = 1;
    random->DelayTimeMax = 1.5f;
    auto slow = ActionMark::Make("f", false);
    // Five seconds outlast the list, which is over after at most about 1.5, so the mark is still
    // running when the children are counted.
    slow->Seconds = 5;
    const auto execution = Start({slow, random, ActionMark::Make("d")});
    Battle(0.9f);
    EXPECT_EQ(ActionMark::Trail(), "f");
    Battle(0.7f);
    EXPECT_EQ(ActionMark::Trail(), "fd");
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_EQ(MasterEntity::Create().Children.size(), 1u) << "the free action lives on";
}

TEST_F(EventExecutionTest, DestroyingTheListEndsTheActionItWaitsFor) {
    auto slow = ActionMark::Make("w");
    slow->Seconds = 5;
    const auto execution = Start({slow, ActionMark::Make("never")});
    Battle(0.2f);
    ASSERT_TRUE(execution->mCurActionExecution);
    // A pointer of its own keeps the waited execution readable after the list that held it is
    // destroyed.
    const auto waited = execution->mCurActionExecution;
    Entity::Destroy(execution);
    EXPECT_TRUE(waited->IsDisposed);
    Battle(0.2f);
    EXPECT_EQ(ActionMark::Trail(), "w");
    // Destroying the list also completes its task, so code that awaits it is not left hanging.
    EXPECT_TRUE(done.IsDone());
}

TEST_F(EventExecutionTest, AWaitTimeActionWaitsThroughItsOwnExecution) {
    // Nothing happens at 0.9 seconds and the mark comes by 1.1, so the list holds back the next
    // action until the wait of 1 second has ended.
    auto wait = std::make_shared<Action_WaitTime>();
    wait->mWaitTime = 1;
    const auto execution = Start({wait, ActionMark::Make("after")});
    Battle(0.9f);
    EXPECT_EQ(ActionMark::Trail(), "");
    Battle(0.2f);
    EXPECT_EQ(ActionMark::Trail(), "after");
}

class FinderTest : public CombatWorld {};

TEST_F(FinderTest, PositionsDirectionsAndNumbers) {
    UnitEntity& unit = Spawn(UnitAsset("Finder", 200), GroupType::SelfTeam, {2, 0, 0});
    unit.SetRotation(30);
    ExecData data;
    data.mSkillReleaseUnit = unit.SelfAs<UnitEntity>();
    data.mInputPoint = {2, 0, 0};

    DirectionFinder input(ActionExcutionReason::SkillRelease);
    input.mAngelOffset = 10;
    // The unit's rotation of 30 plus the offset of 10 gives 40. The input point lies exactly where
    // the unit stands.
    EXPECT_FLOAT_EQ(data.GetDirection(&unit, &input), 40);

    PositionFinder moved(ActionExcutionReason::SkillRelease);
    moved.mPositionFinderType = PositionFinderType::UnitPosition;
    // Assigning a field does not run its change handler, so the test calls each handler itself
    // before it uses the nested finder that belongs to the new setting.
    moved.OnValueChanged_PositionFinderType();
    moved.mOffsetPositionFinder->Enable = true;
    moved.mOffsetPositionFinder->mOffsetLength = 3;
    moved.mOffsetPositionFinder->OnValueChanged_IsOffset();
    moved.mOffsetPositionFinder->mOffsetDirectionFinder->mDirectionType = DirectionType::UnitDirection;
    moved.mOffsetPositionFinder->mOffsetDirectionFinder->OnValueChanged_DirectionType();
    // Turned after the finder was set up: the direction is read when the position is asked for.
    // From x = 2, an offset of 3 along +x gives 5.
    unit.SetRotation(90);
    const keld::Vec3 at = data.GetPosition(&unit, &moved);
    EXPECT_NEAR(at.x, 5, 1e-4f) << "a rotation of 90 points along +x in the x-z plane";

    // Headings are taken over x and y and turned back over x and z: an offset towards +x points to -x.
    PositionFinder twoDot(ActionExcutionReason::SkillRelease);
    twoDot.mOffsetPositionFinder->Enable = true;
    twoDot.mOffsetPositionFinder->mOffsetLength = 1;
    twoDot.mOffsetPositionFinder->OnValueChanged_IsOffset();
    DirectionFinder& towardsX = *twoDot.mOffsetPositionFinder->mOffsetDirectionFinder;
    towardsX.mDirectionType = DirectionType::TwoDotDirection;
    towardsX.OnValueChanged_DirectionType();
    towardsX.mPositionFinderEnd->mCustomPosition = {1, 0, 0};
    EXPECT_NEAR(data.GetPosition(&unit, &twoDot).x, -1, 1e-4f);

    NumberValue formula;
    formula.NumberValueType = NumberValueType::BuiltInFormula;
    formula.BuiltInFormulaType = BuiltInFormulaType::B1XMaxHp;
    // The formula takes its factor from a buff, and as long as the data names none the result is
    // 0.
    EXPECT_EQ(data.GetNumber(formula, &unit, nullptr), 0);
    auto buffAsset = BuffAsset("Share");
    buffAsset->ParameterList = {{"", 0.1f, 0.05f}};
    data.mBuffAbilityEntity = unit.AttachBuffAbility(buffAsset);
    data.mBuffAbilityEntity->mLevel = 3;
    // The parameter starts at 0.1 and grows by 0.05 for each level above the first. At level 3
    // that is 0.1 + 2 * 0.05 = 0.2, and 0.2 of the 200 maximum hit points is 40.
    EXPECT_FLOAT_EQ(data.GetNumber(formula, &unit, nullptr), 40);
    EXPECT_EQ(data.GetNumber(formula, nullptr, nullptr), 0);
    formula.BuiltInFormulaType = BuiltInFormulaType::S1XAttack;
    // The buff's parameter does not serve the S1 formula, which stays at 0 here.
    EXPECT_EQ(data.GetNumber(formula, &unit, nullptr), 0);
}

TEST_F(FinderTest, UnitFindersPickByTheirReason) {
    UnitEntity& a = Spawn(UnitAsset("a"), GroupType::SelfTeam, {});
    UnitEntity& b = Spawn(UnitAsset("b"), GroupType::EnemyTeam, {});
    ExecData data;
    // Unit a fills the roles that a new finder picks by default and b the opposite ones, so the
    // same two checks fit all three reasons.
    data.mBehaviorExcutorUnit = data.mSkillReleaseUnit = data.mBuffBindUnit = a.SelfAs<UnitEntity>();
    data.mBehaviorInputUnit = data.mSkillAttackedUnit = data.mBuffTriggerUnit = b.SelfAs<UnitEntity>();
    for (auto reason :
         {ActionExcutionReason::Behavior, ActionExcutionReason::SkillRelease, ActionExcutionReason::Buff}) {
        UnitFinder finder(reason);
        EXPECT_EQ(data.GetUnit(&finder).get(), &a);
        // All three selectors are switched together, so the loop need not know which of them its
        // reason reads.
        finder.mBehaviorSelectUnitType = BehaviorSelectUnitType::TargetUnit;
        finder.mSkillReleaseSelectUnitType = SkillReleaseSelectUnitType::AttackedUnit;
        finder.mBuffSelectUnitType = BuffSelectUnitType::TriggerUnit;
        EXPECT_EQ(data.GetUnit(&finder).get(), &b);
    }
    EXPECT_EQ(data.GetUnit(nullptr), nullptr);
    // A finder built without a reason picks nobody, just as a null finder does.
    UnitFinder none;
    EXPECT_EQ(data.GetUnit(&none), nullptr);
}

}  // namespace
}  // namespace QV::Combat
