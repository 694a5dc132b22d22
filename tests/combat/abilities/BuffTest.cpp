/*
 * Puts buffs on one enemy-team unit and checks what they change while a battle runs and what is
 * left once they end. A test builds an asset, attaches and activates the buff, lets time pass with
 * Battle, then compares attributes, status counts or the trail of marks. The trail is shared by
 * the marks that run, so the order of its letters shows which list ran and when. A buff ends here
 * by its lifetime or by Entity::Destroy, and both ways have to undo what it did.
 */
#include "combat/abilities/BuffAbility.h"
#include "combat/support/CombatWorld.h"
#include "combat/support/Marks.h"

namespace QV::Combat {
namespace {

constexpr int kAttackPowerBase = AttributeId(AttributeType::AttackPower, AttributePart::Base);

class BuffTest : public CombatWorld {
public:
    BuffTest() {
        ActionMark::Register();
        context->StartBattle();
    }

    // The trigger type is not set here, so a caller that passes EventExecType::Event has to fill
    // in EventTriggerType itself.
    static EventData List(EventExecType type, std::vector<std::string> marks) {
        EventData data(ActionExcutionReason::Buff);
        data.IsEventTrigger = true;
        data.EventExecType = type;
        for (auto& mark : marks) data.ActionList.push_back(ActionMark::Make(mark));
        // A second step makes the list an interpreter of its own, as buffs always run it.
        data.ActionList.push_back(std::make_shared<ActionTag>(ActionExcutionReason::Buff));
        return data;
    }

    // Attaching and activating are separate steps. A test that needs the caster set first, as the
    // child buff test does, has to attach by hand and activate afterwards.
    std::shared_ptr<BuffAbilityEntity> Give(const std::shared_ptr<keld::BuffDataObject>& asset) {
        const auto buff = unit.AttachBuffAbility(asset);
        buff->ActivateAbility();
        return buff;
    }

    // The member initializer runs before the constructor body, so the unit already exists when
    // StartBattle is called.
    UnitEntity& unit = Spawn(UnitAsset("Target"), GroupType::EnemyTeam, {});
};

TEST_F(BuffTest, ALifetimeEndsTheBuffAndUndoesItsAttributesAndStatus) {
    auto strong = BuffAsset("Strong", 2.5f);
    strong->AttributeModifyList = {{kAttackPowerBase, keld::AttributeModify::Operator::Increase, 10}};
    strong->StatusType = StatusType::Stun;
    auto stun = BuffAsset("Stun");
    stun->StatusType = StatusType::Stun;
    // Read before either buff is given, so the checks compare against the unit's own value and not
    // against a number from the asset.
    const int power = (*unit.mAttributeComponent)[AttributeType::AttackPower];

    const auto timed = Give(strong);
    const auto lasting = Give(stun);
    EXPECT_EQ((*unit.mAttributeComponent)[AttributeType::AttackPower], power + 10);
    EXPECT_EQ(unit.StatusCount(StatusType::Stun), 2);
    // 2.4 seconds stay just under the lifetime of 2.5, and the next 0.2 bring the total to 2.6,
    // just past it.
    Battle(2.4f);
    EXPECT_FALSE(timed->IsDisposed);
    Battle(0.2f);
    EXPECT_TRUE(timed->IsDisposed);
    EXPECT_EQ((*unit.mAttributeComponent)[AttributeType::AttackPower], power);
    // The status is a count and not a flag: two stunning buffs make 2, and the end of the timed
    // one takes back its own share, which leaves 1.
    EXPECT_EQ(unit.StatusCount(StatusType::Stun), 1);
    EXPECT_EQ(unit.mBuffList.size(), 1u);
    Battle(10);
    EXPECT_FALSE(lasting->IsDisposed);
}

TEST_F(BuffTest, OnlyAddingAndTakingChangeAttributes) {
    auto odd = BuffAsset("Odd");
    odd->AttributeModifyList = {{kAttackPowerBase, keld::AttributeModify::Operator::Multiply, 3},
                                {kAttackPowerBase, keld::AttributeModify::Operator::Reduce, 4}};
    const int power = (*unit.mAttributeComponent)[AttributeType::AttackPower];
    const auto buff = Give(odd);
    // The Multiply entry leaves the value alone and Reduce takes 4 off, so a power of 50 would
    // become 46 and not 146. Destroying the buff adds the 4 back.
    EXPECT_EQ((*unit.mAttributeComponent)[AttributeType::AttackPower], power - 4);
    Entity::Destroy(buff);
    EXPECT_EQ((*unit.mAttributeComponent)[AttributeType::AttackPower], power);
}

TEST_F(BuffTest, ListsRunNowEveryIntervalAndOnTheirEvents) {
    auto ticking = BuffAsset("Ticking");
    ticking->EventDataList.push_back(List(EventExecType::Now, {"n"}));
    ticking->EventDataList.push_back(List(EventExecType::Interval, {"i"}));
    auto hurt = List(EventExecType::Event, {"h"});
    hurt.EventTriggerType = EventTriggerType::PostReceiveDamage;
    ticking->EventDataList.push_back(hurt);
    // The same trigger as the list before, with a capital mark, so the trail can show that both
    // lists ran and in which order.
    auto second = List(EventExecType::Event, {"H"});
    second.EventTriggerType = EventTriggerType::PostReceiveDamage;
    ticking->EventDataList.push_back(second);

    const auto buff = Give(ticking);
    Battle(0.1f);
    EXPECT_EQ(ActionMark::Trail(), "n");
    Battle(1);
    EXPECT_EQ(ActionMark::Trail(), "ni");
    // Raised by name here and by enum value on the next line; the name reaches lists that were set
    // up with the enum. No list waits for PostCauseDamage, so that event adds no letter.
    unit.TriggerEvent("PostReceiveDamage", nullptr);
    unit.TriggerEvent(EventTriggerType::PostCauseDamage, nullptr);
    Battle(0.1f);
    EXPECT_EQ(ActionMark::Trail(), "nihH") << "both event lists, in list order";
    Battle(1);
    EXPECT_EQ(ActionMark::Trail(), "nihHi");

    Entity::Destroy(buff);
    // The listeners have to go with the buff, or a later event would still start its lists. The
    // two seconds further down show that the interval has stopped as well.
    EXPECT_EQ(unit.mEventComponent->ListenerCount("PostReceiveDamage"), 0u);
    unit.TriggerEvent("PostReceiveDamage", nullptr);
    Battle(2);
    EXPECT_EQ(ActionMark::Trail(), "nihHi");
}

TEST_F(BuffTest, ChildBuffsCarryTheCasterAndACycleIsRefused) {
    auto child = BuffAsset("Child");
    child->StatusType = StatusType::MoveForbid;
    auto parent = BuffAsset("Parent");
    // The null entry is passed over, so two entries give one child buff.
    parent->ChildBuffList = {nullptr, child};
    UnitEntity& caster = Spawn(UnitAsset("Caster"), GroupType::SelfTeam, {});
    const auto buff = unit.AttachBuffAbility(parent);
    // Set between attaching and activating, because activation creates the children and they take
    // over the caster.
    buff->mCasterUnit = caster.SelfAs<UnitEntity>();
    buff->ActivateAbility();
    ASSERT_EQ(buff->mChildBuffs.size(), 1u);
    EXPECT_EQ(buff->mChildBuffs[0]->mCasterUnit.get(), &caster);
    EXPECT_FALSE(unit.mIsEnableMove());
    Entity::Destroy(buff);
    EXPECT_TRUE(unit.mIsEnableMove());

    auto loop = BuffAsset("Loop");
    loop->ChildBuffList = {loop};
    EXPECT_FALSE(CheckChildBuffs(*loop));
    EXPECT_TRUE(LoggedError("Loop: its child buffs lead back to it"));
    Give(loop);
    EXPECT_TRUE(LoggedError("lead back"));
    // The parent and its child are gone by now, so the one buff left is Loop itself, without a
    // child.
    EXPECT_EQ(unit.mBuffList.size(), 1u);
    // The asset holds a shared pointer to itself and would not be freed unless this list is
    // emptied.
    loop->ChildBuffList.clear();
}

}  // namespace
}  // namespace QV::Combat
