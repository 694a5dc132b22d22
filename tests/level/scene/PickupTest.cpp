/*
 * Follows fallen bricks and props from the wall to the hero and checks what they turn into: score,
 * held props, summoned units or a message in the hero's bubble. PickUp hands over a prop at once,
 * while QueueLoad and the body test take the longer way through falling items. Other tests pull
 * the wall down to start the fight, or save the run and begin again to see what comes back.
 */
#include "engine/render/TextRenderer.h"
#include "level/scene/FieldComponents.h"
#include "level/scene/SceneTest.h"
#include "model/operations/Goods.h"
#include "support/Found.h"
#include "support/MissingKeys.h"

namespace keld {
namespace {

class PickupTest : public SceneTest {
public:
    PickupTest() { Begin(); }

    // False when there is no bubble or it is hidden. Part of the text is enough, so callers can
    // pass just its beginning.
    static bool HeroSays(std::string_view words) {
        const Node* bubble = World::Find("Hero/Talk");
        return bubble && bubble->IsActive() &&
               Found(bubble->GetInChildren<TextRenderer>()).Text().find(words) != std::string::npos;
    }
    static void PullDownWall() {
        // The list is copied, since destroying bricks may change the wall's own list during the
        // loop.
        const std::vector<BrickCtr*> bricks = Scene().ActiveWall()->Bricks();
        std::vector<BrickCtr*> fromTheTop(bricks);
        // Highest bricks first, so that none still standing loses one from below it. Equal heights
        // keep the wall's order.
        std::ranges::stable_sort(fromTheTop, std::greater(), [](BrickCtr* brick) { return brick->GetNode().XY().y; });
        for (BrickCtr* brick : fromTheTop) {
            // The share is read again before each brick, so the removal stops as soon as the wall
            // reaches its limit and the rest stays.
            if (Scene().ActiveWall()->GetSurplusPrefect() > Scene().ActiveWall()->mBlickRemainingPercentage) {
                brick->GetNode().DestroyNow();
            }
        }
    }
};

TEST_F(PickupTest, FallenBricksBecomePickupsOfTheConversionRateAndPropsGoFirst) {
    SetConfig({{"ConversionRateOfGeneralAttack", "10"}});
    constexpr int kCarBonus = 2;
    Scene().Car()->ChangeCarAttribute(AttributeType::ExtraGetScorePB, kCarBonus);
    const int score = Level().ShownScore();
    for (const DropGoodInfo& load : {DropGoodInfo{{}, 25, {}}, {{}, 1, "prop01"}, {{}, 0, "prop01"}}) {
        Level().Pull().QueueLoad(load);
    }
    Frames(1);
    // Props go first, so the 25 bricks are still untouched after one frame.
    EXPECT_EQ(Level().Pull().BrickLoad(), 25);
    Frames(2);
    // Two pickups of 10 bricks each are taken from 25, which leaves 5, too few for a third. With
    // the two props that makes four items.
    EXPECT_EQ(Level().Pull().BrickLoad(), 5);
    EXPECT_EQ(Scene().DropGoodItems().size(), 4u);
    RunFor(2);
    EXPECT_TRUE(Scene().DropGoodItems().empty());
    EXPECT_EQ(Running().BrickCount(), 4);
    // The score rises by 3 * (1 + 2) + 2 * 10 = 29.
    EXPECT_EQ(Level().ShownScore(), score + 3 * (1 + kCarBonus) + 2 * 10);
}

TEST_F(PickupTest, APickupWithoutAKnownEffectIsStillRemoved) {
    AddRows("BrickProp", "Id|Type|ReleaseType|SmallIcon", {"odd|1|9|prop_coin"});
    // The running level still points to the rows that were just replaced.
    Begin();
    PickUp("odd");
    // "odd" has a row but no effect that is known, while "unknown" has no row at all. Both must
    // still count as picked up.
    PickUp("unknown");
    EXPECT_EQ(World::Find("SpecialPropSkill"), nullptr);
    EXPECT_EQ(Running().BrickCount(), 2);
}

TEST_F(PickupTest, RobotsAndLightningComeOncePerLevel) {
    PickUp(Constant::RobatProp_ID);
    PickUp(Constant::FireRobatProp_ID);
    PickUp(Constant::Lightning_ID);
    EXPECT_FALSE(HeroSays("once per turn"));
    // The two robots must not stand in the same place.
    EXPECT_NE(Level().mBattleRobatObjectDatas.Get(Constant::RobatProp_ID)->mPos.XY(),
              Level().mBattleRobatObjectDatas.Get(Constant::FireRobatProp_ID)->mPos.XY());
    PickUp(Constant::RobatProp_ID);
    EXPECT_TRUE(HeroSays("Gun Bot can only take effect once per turn."));
    // The second pickup brings the message and no second robot.
    EXPECT_EQ(CountUnits(Constant::RobatProp_ID), 1);
    PickUp(Constant::Lightning_ID);
    EXPECT_TRUE(HeroSays("Thundercloud can only"));
}

TEST_F(PickupTest, FilledInTextsAreShownAsTheyAreAndNotLookedUpAgain) {
    // Has to exist before the texts are shown, so that it sees their lookups. A text with its name
    // already filled in is no key, and looking it up again would be listed here.
    const MissingKeys missing;
    PickUp(Constant::RobatProp_ID);
    PickUp(Constant::RobatProp_ID);
    EXPECT_TRUE(HeroSays("Gun Bot can only take effect once per turn."));
    EXPECT_FALSE(ApiHelper::PropsIsEnough("CardSilverKey", -1));
    Frames(1);
    EXPECT_TRUE(Shows("Silver Skill Key not enough"));
    EXPECT_EQ(missing.Lines(), "");
}

TEST_F(PickupTest, ASummonIsCalledOnceChargedByEveryBrickAndComesBackWithASavedRun) {
    const auto summons = [] { return CountUnits(Constant::FangWeiCar_1); };
    PickUp(Constant::FangWeiCar, 1);
    PickUp(Constant::FangWeiCar, 2);
    PickUp(Constant::HpProp_ID);
    EXPECT_EQ(summons(), 1);
    EXPECT_EQ(Level().mDropOtherUnitPropIDDic.Get(Constant::FangWeiCar), 3);
    Hero().mAttributeComponent.SetAbilityByType(AttributeType::Hp, 17);
    const int score = Level().ShownScore();
    // The health of 17 and the score must be in place before the save, as the next Begin takes the
    // run up from it.
    Level().SaveBattleInfo();

    Begin();
    EXPECT_EQ(Hero().GetCurHp(), 17);
    EXPECT_EQ(Level().ShownScore(), score);
    EXPECT_EQ(Scene().mBattleSelfSkillItems[0]->PropID(), Constant::HpProp_ID);
    // The summon is already back from the save, so a further pickup must not call a second one.
    PickUp(Constant::FangWeiCar, 1);
    RunFor(0.5f);
    EXPECT_EQ(summons(), 1);
}

TEST_F(PickupTest, ACrumbledWallTurnsSpareChainsIntoScoreAndStartsTheFight) {
    // The chains are read before the wall falls, because they are down to 0 when the score for
    // them is checked.
    const int score = Level().ShownScore(), chains = Chains();
    PullDownWall();
    ASSERT_TRUE(RunUntil([] { return Level().mNextBattleState == BattleState::Battle; }, 5));
    EXPECT_FALSE(Level().Pull().IsCanPull());
    EXPECT_EQ(Chains(), 0);
    RunFor(0.5f);
    EXPECT_TRUE(Shows("Amazing!"));
    // The chains are gone at once but their score follows later, at 10 for each: 4 spare chains
    // bring 40.
    EXPECT_EQ(Level().ShownScore(), score);
    RunFor(1.2f);
    EXPECT_FALSE(Shows("Amazing!"));
    EXPECT_EQ(Level().ShownScore(), score + chains * 10);
    EXPECT_EQ(Level().mBattleState, BattleState::Battle);
}

TEST_F(PickupTest, APropWithABodyRestsUntilItIsSentToTheHero) {
    Begin();
    const Ref<Node> body =
        Template::Parse(R"(<Node class="RigidBody2D BoxCollider2D PropSkillCtr" mPropID="prop02" pos="0,2.5"/>)")
            .Instantiate();
    RunFor(1.5f);
    // In 1.5 seconds the prop has not reached the hero by itself. Only SetMove sends it off.
    EXPECT_EQ(HeldInLevel(Constant::HpProp_ID), 0);
    Found(body->Get<PropSkillCtr>()).SetMove();
    // The reference turns empty when the node is destroyed, which marks the prop's arrival.
    EXPECT_TRUE(RunUntil([&] { return !body; }, 1.5f));
    EXPECT_EQ(HeldInLevel(Constant::HpProp_ID), 1);
}

TEST_F(PickupTest, FlyersTakeFreeSlotsOnly) {
    // Ten requests are more than there are places, so those beyond the last free slot must create
    // nothing.
    for (int i = 0; i < 10; ++i) Scene().CreateNoPeopleFly(Constant::NoPeopelFlyProp_ID, i == 0);
    const int slots = CountUnits(Constant::NoPeopelFlyProp_ID);
    EXPECT_LT(slots, 10);
    const UnitPtr second = Level().Units()[2];
    // The second flyer hangs at the marker whose number equals the count of slots: with 4 slots,
    // at "Camera/Drone4".
    EXPECT_EQ(second->mPos.XY(), Found(World::Find(fmt::format("Camera/Drone{}", slots))).XY());
    second->End();
    Scene().CreateNoPeopleFly(Constant::NoPeopelFlyProp_ID, true);
    // The ended flyer's slot is the only free one, so the new flyer, last in the list, must take
    // exactly that place.
    EXPECT_EQ(Level().Units().back()->mPos.XY(), second->mPos.XY());
}

}  // namespace
}  // namespace keld
