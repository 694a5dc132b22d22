// A crowd's hits raise their events in bags lent from one hit to the next, and read the skill's name where it lies;
// neither may let one hit's event speak of another's skill.

#include "battle/bullet/BattleBulletObjectUnit.h"
#include "battle/object/BattleKeys.h"
#include "battle/support/ArenaTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using enum AttributeType;
using HitEventTest = ArenaTest;

TEST_F(HitEventTest, ATextIsReadWhereItLiesAndNothingElseReadsAsOne) {
    Bag bag{{"skillID", "Fireball"}, {"BufferSkillID", 3}, {"ownerSkillID", Value()}};
    const std::string* text = TextIn(bag, Param::SkillID);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "Fireball");
    EXPECT_EQ(text, Found(bag.Find("skillID")).As<std::string>());
    const struct {
        const char* what;
        const BagKey<std::string>& key;
    } cases[] = {
        {"a number", Param::BufferSkillID}, {"an emptied value", Param::OwnerSkillID}, {"no entry", Param::Key}};
    for (const auto& [what, key] : cases) EXPECT_EQ(TextIn(bag, key), nullptr) << what;
    EXPECT_TRUE(LoggedError("\"BufferSkillID\" holds a value of another type"));
}

TEST_F(HitEventTest, EachHitsEventNamesItsOwnSkill) {
    const UnitPtr hero = AddIdleHero();
    // Only hits of this skill heal the hero; its name is too long for a string to hold in itself.
    const std::string healing = "AHealingSkillWithALongId";
    controller.SetSkillEffect(healing, HitRecoveryHpProbabilityPct, 1);
    controller.SetSkillEffect(healing, HitRecoveryHpPct, 0.01f);
    const UnitPtr target = arena.AddDummy({});
    const auto hitWith = [&](const std::string& skillId) {
        const auto skill = std::make_shared<SkillConfig_Common>();
        skill->Name = skillId;
        skill->mDefaultBulletRes = Template::Load(BattleTemplatePath("EffectDead"));
        const auto record = std::make_shared<CommonBulletConfig>();
        const auto hurt = std::make_shared<BattleHurtData>(BattleHurtData{hero, 10});
        const float hp = target->GetCurHp();
        arena.AddBattleUnit(BattleBulletObjectUnit::Create(hurt, record, skill, 0));
        Set(hero, AttributeType::Hp, 100);
        arena.Step(kFrame);
        EXPECT_EQ(target->GetCurHp(), hp - 10) << skillId;
        return hero->GetCurHp() > 100;
    };
    EXPECT_TRUE(hitWith(healing));
    EXPECT_FALSE(hitWith("AnotherSkillWithALongId"));
    EXPECT_TRUE(hitWith(healing));
    EXPECT_TRUE(hitWith(healing));
}

}  // namespace
}  // namespace keld
