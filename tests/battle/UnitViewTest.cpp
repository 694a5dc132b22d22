/*
 * Checks that what is drawn follows the state of a unit. The tests change the data by hits, buffs,
 * shields or death, let time pass, and then look at named parts of the unit's node through its
 * view and config. Most looks are checked twice, once while they should show and once after they
 * should be gone, so the running times between the checks matter as much as the values.
 */
#include "battle/support/ArenaTest.h"
#include "battle/view/BattleUnitConfig.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/Found.h"

namespace keld {
namespace {

class UnitViewTest : public ArenaTest {
public:
    static Node& Part(const UnitPtr& unit, const char* name) { return Found(unit->View()->mObj->FindDeep(name)); }
    static const SpriteRenderer& Body(const UnitPtr& unit) { return Found(Part(unit, "Body").Get<SpriteRenderer>()); }
    static void AddStatus(const UnitPtr& unit, std::string_view id) {
        // A buff of value 0 leaves the armor as it is and lasts one second. Its id is replaced
        // afterwards, through back(), so the status under test must be the buff added last.
        unit->AddBuffDataByValue(AttributeType::Armor, 0, 1);
        unit->mBuffDataList.back()->mUniquenessId = id;
    }
};

TEST_F(UnitViewTest, EveryUnitOfTheTablesHasARigAndOnlyEnemiesAreRectangles) {
    std::vector<std::pair<std::string, BattleBodyType>> looks;
    for (const auto* row : StaticDataInterface::Enemy().All()) looks.emplace_back(row->Mod, BattleBodyType::Rectangle);
    for (const auto* row : StaticDataInterface::Hero().All())
        looks.emplace_back(row->TemplateName, BattleBodyType::Point);
    for (const auto* row : StaticDataInterface::BrickProp().All()) {
        if (!row->Model.empty()) looks.emplace_back(row->Model, BattleBodyType::Point);
    }
    for (const auto& [look, body] : looks) {
        // Even the looks of heroes and props are put on enemy data here, so the body type checked
        // below comes from the look and not from the kind of unit.
        const UnitPtr unit = arena.Show(controller.CreateEnemyData(), look, {});
        ASSERT_TRUE(unit->Config()) << look;
        EXPECT_EQ(unit->mBattleBodyComponent.mBattleBodyType, body) << look;
        for (const char* clip : {"Idle", "Appear", "Attack", "Dead"}) {
            EXPECT_TRUE(unit->View()->Animator()->HasClip(clip)) << look << " " << clip;
        }
    }
}

TEST_F(UnitViewTest, AHitFlashesAndShowsTheBarForAWhile) {
    const UnitPtr enemy = arena.AddDummy({});
    const BattleUnitConfig& config = *enemy->Config();
    RunFor(1);
    EXPECT_FALSE(config.mHpBarObject->IsActive());
    Hit(enemy, 600);
    RunFor(0.1f);
    EXPECT_GT(Body(enemy).FlashBlend(), 0.3f);
    // A hit of 600 leaves 0.4 of the bar. The first value shows that at once, while the second
    // trails behind and is still above 0.7 after a tenth of a second.
    EXPECT_FLOAT_EQ(config.mSpriteHpBarValue1->FillAmount(), 0.4f);
    EXPECT_GT(config.mSpriteHpBarValue2->FillAmount(), 0.7f);
    RunFor(3.5f);
    EXPECT_EQ(Body(enemy).FlashBlend(), 0);
    EXPECT_FLOAT_EQ(config.mSpriteHpBarValue2->FillAmount(), 0.4f);
    // At 3.6 seconds after the hit the bar is still fully opaque; a second later it is gone.
    EXPECT_EQ(config.mHpBarObjectCanvasGroup->Alpha(), 1);
    RunFor(1);
    EXPECT_FALSE(config.mHpBarObject->IsActive());
}

TEST_F(UnitViewTest, StatusLooksLastAsLongAsTheirBuffs) {
    const UnitPtr enemy = arena.AddDummy({});
    const auto tinted = [&] { return Body(enemy).FlashBlend() > 0; };
    const std::pair<std::string_view, std::function<bool()>> cases[] = {
        {BuffId::kFrozen, [&] { return Part(enemy, "Ice").IsActive(); }},
        {BuffId::kBurning, [&] { return Part(enemy, "Flames").IsActive(); }},
        {BuffId::kPoisoned, [&] { return Part(enemy, "Fumes").IsActive(); }},
        {BuffId::kExcited, [&] { return Body(enemy).OutlineThickness() > 0; }},
        {BuffId::kSlowed, tinted},
        {BuffId::kStunned, tinted},
        {BuffId::kStatic, tinted}};
    // One enemy goes through all the cases, so a look that outlived its buff would spoil the next
    // one, above all the three that share the tint. The checks fall at 0.5 and 1.1 seconds of a
    // buff of 1.
    for (const auto& [id, isShown] : cases) {
        AddStatus(enemy, id);
        RunFor(0.5f);
        EXPECT_TRUE(isShown()) << id;
        RunFor(0.6f);
        EXPECT_FALSE(isShown()) << id;
    }
}

TEST_F(UnitViewTest, ADeadEnemyLeavesAPuffButTheHeroStaysToBeRevived) {
    const UnitPtr hero = AddIdleHero(), enemy = arena.AddDummy({});
    // This reference does not keep the node alive and turns false once the node is destroyed.
    const Ref<Node> node = enemy->View()->mObj;
    Hit(enemy, 1e6);
    Frames(3);
    EXPECT_FALSE(node);
    EXPECT_TRUE(World::Find("EffectDead"));
    RunFor(1);
    EXPECT_FALSE(World::Find("EffectDead"));

    Hit(hero, 1e6);
    RunFor(4);
    EXPECT_EQ(controller.Objects(), std::vector<ObjectPtr>{hero});
    EXPECT_FALSE(Part(hero, "Body").IsActive());
    // The data comes back to life first, flag and hit points, and the view follows. A second later
    // the hero must be opaque and upright again, with nothing left of his death.
    hero->mIsDead = false;
    hero->RecoveryHpPerfect(1);
    hero->View()->ReBirth();
    RunFor(1);
    EXPECT_TRUE(hero->IsEnableAttacked());
    EXPECT_EQ(Body(hero).Alpha(), 1);
    EXPECT_EQ(Part(hero, "Rig").LocalRotation(), 0);
}

TEST_F(UnitViewTest, AKnockedOutUnitFliesOffPastTheBounds) {
    // The upper boundary lies at y 1, and the unit must pass it by far before it is switched off.
    arena.mBgUpBoundaryObject = arena.Marker({0, 1});
    const UnitPtr enemy = arena.AddDummy({});
    enemy->mIsHitFly = true;
    enemy->Dead();
    RunFor(1.1f);
    EXPECT_FALSE(enemy->mIsActive);
    EXPECT_GT(enemy->mPos.y, 10);
}

TEST_F(UnitViewTest, TheHeroShowsHisShieldAndHisFirstLineSetsWhenTheBubbleGoes) {
    const UnitPtr hero = AddIdleHero();
    hero->RecoveryShildTemp(12.5f);
    hero->Config()->Talk("First");
    RunFor(2);
    EXPECT_EQ(Found(Part(hero, "Shield").GetInChildren<TextRenderer>(false)).Text(), "12");
    hero->ResetPlerAttr();
    // The first line was spoken two seconds ago. The bubble is still up at 2.4 seconds and gone at
    // 2.8, counted from that line, so the second one does not prolong it.
    hero->Config()->Talk("Second");
    RunFor(0.4f);
    EXPECT_FALSE(Part(hero, "Shield").IsActive());
    EXPECT_TRUE(Part(hero, "Talk").IsActive());
    RunFor(0.4f);
    EXPECT_FALSE(Part(hero, "Talk").IsActive());
}

TEST_F(UnitViewTest, BadgesCountTheSummonsChargesAndOnlyAHastedRobotShowsIt) {
    const UnitPtr hero = AddIdleHero(), robot = controller.CreateUnitData(BattleObjectCampType::PLAYER);
    robot->mUnitId = "prop25";
    arena.Show(robot, "RobotGun", {});
    // The three charges are kept by the controller, yet it is the hero who wears the badge with
    // their picture and number.
    controller.AddOtherUnitSkillProp("FangWeiCar", 3);
    AddStatus(robot, BuffId::kHasted);
    RunFor(0.5f);
    EXPECT_EQ(Found(Part(hero, "Badge1").GetInChildren<SpriteRenderer>()).Sprite().Name(), "img_yxz_zkbd2");
    EXPECT_EQ(Found(Part(hero, "Badge1").GetInChildren<TextRenderer>()).Text(), "3");
    EXPECT_TRUE(Part(hero, "Badge1").IsActive());
    EXPECT_FALSE(Part(hero, "Badge2").IsActive());
    EXPECT_TRUE(Part(robot, "Haste").IsActive());
    RunFor(0.6f);
    EXPECT_FALSE(Part(robot, "Haste").IsActive());
}

}  // namespace
}  // namespace keld
