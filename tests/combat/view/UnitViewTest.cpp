/*
 * Exercises the view side of a unit: sizes and animation times, the change of a model, the start
 * of a view before and during a battle, and the display of skill names and damage ranges. Views
 * are added to nodes like other components, and what they set up by themselves is read after
 * Frames has let the engine run. Two small subclasses override hooks and count the calls, so a
 * missing call and a doubled one both show. The shapes that the display draws are looked for among
 * the children of the fixture's root.
 */
#include "combat/actions/DamageRange.h"
#include "combat/support/CombatWorld.h"
#include "combat/view/ShowBattleInfo.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/MaterialFloats.h"
#include "support/Found.h"

namespace QV::Combat {
namespace {

/// Counts what the display is asked to show, and when a view's battle starts.
class CountingDisplay : public ShowBattleInfo {
public:
    int names = 0;
    void _showSkillName(UnitEntity*, const keld::SkillDataObject*) override { ++names; }
};
class StartingView : public GameUnitView {
public:
    int starts = 0;
    void OnGameStart() override { ++starts; }
};

class UnitViewTest : public CombatWorld {};

TEST_F(UnitViewTest, AModelConfigurationSetsTheRadiusAndTheAnimationTimes) {
    auto asset = UnitAsset("Giant");
    asset->UnitModeScale = 2;
    UnitEntity& plain = Spawn(asset, GroupType::SelfTeam, {0, 0, 5});
    // A model scale of 2 goes with a radius of 1. This view has no AnimationConfig, and its
    // animation time is 0.
    EXPECT_EQ(plain.Radius(), 1);
    EXPECT_EQ(plain.mUnitViewComponent->GetAnimTotalTime(AnimationType::Attack), 0);
    EXPECT_EQ(plain.mPosition().z, 0) << "a view reports positions with z 0";

    keld::Node& node = keld::Node::Create("Giant", &*root);
    // The agent and the collider are on the node before the view is added, and the view's radius
    // is expected in both of them a frame later.
    node.Add<keld::NavMeshAgent>();
    node.Add<keld::CapsuleCollider>();
    auto& config = keld::Node::Create("Model", &node).Add<AnimationConfig>();
    // Release lasts 1.5 and has its key point at 0.5. No other animation gets a time here.
    config.mAnimationTimes = {{AnimationType::Release, 1.5f, 0.5f}};
    auto& view = node.Add<TestUnitView>();
    view.mUnitData = asset;
    Frames(1);
    EXPECT_EQ(view.GetRaduis(), 1);
    EXPECT_EQ(keld::Found(node.Get<keld::NavMeshAgent>()).radius, 1);
    EXPECT_EQ(keld::Found(node.Get<keld::CapsuleCollider>()).radius, 1);
    // With a configuration present, an animation that it does not list lasts 1, not 0.
    // DefaultRelease takes the time of Release, and the time left after the key point is 1.5 - 0.5
    // = 1.
    EXPECT_EQ(view.GetAnimTotalTime(AnimationType::Attack), 1);
    EXPECT_EQ(view.GetAnimTotalTime(AnimationType::DefaultRelease), 1.5f);
    EXPECT_EQ(view.GetAnimKeyPointLeftTime(AnimationType::Release), 1);
    // No body point is set up, and the lookup gives the model's node, the one that carries the
    // configuration.
    EXPECT_EQ(view.GetPointSceneObject(keld::ViewPointType::Body), &config.GetNode());

    // Called by hand while the node still exists, so that the agent can be seen switched off.
    view.OnDelete();
    EXPECT_FALSE(keld::Found(node.Get<keld::NavMeshAgent>()).IsEnabled());
}

TEST_F(UnitViewTest, ANewModelTakesThePlaceOfTheOld) {
    UnitEntity& unit = Spawn(UnitAsset("Shifter"), GroupType::SelfTeam, {});
    auto* view = static_cast<TestUnitView*>(unit.mUnitViewComponent->mUnitView());
    keld::Node& modelRoot = keld::Node::Create("Models", &view->GetNode());
    view->mModelRoot = &modelRoot;
    keld::Node::Create("Old", &modelRoot);
    // The last argument is the scale that the new model gets. Its template carries an
    // AnimationConfig, which the view has to pick up from the new model.
    unit.mUnitViewComponent->UpdateMode(keld::Template::Parse("<Node name='New'><AnimationConfig/></Node>"), 2);
    // After one frame the old model has to be gone, so the root is left with exactly one child.
    Frames(1);
    ASSERT_EQ(modelRoot.ChildCount(), 1);
    EXPECT_EQ(modelRoot.Child(0)->Name(), "New");
    EXPECT_EQ(modelRoot.Child(0)->LocalScale().x, 2);
    EXPECT_TRUE(view->mAnimationConfig);
    // Hiding the view switches off the model root.
    view->SetVisiable(false);
    EXPECT_FALSE(modelRoot.IsActiveSelf());
}

TEST_F(UnitViewTest, AViewStartedInARunningBattleStartsAtOnceAndMirrorsItsUnit) {
    StartingView* before = nullptr;
    {
        keld::Node& node = keld::Node::Create("Before", &*root);
        before = &node.Add<StartingView>();
        before->mUnitData = UnitAsset("Before", 80);
        before->mGroupType = GroupType::SelfTeam;
        before->mIsSelf = true;
        before->mAttributeModifyList = {{AttributeId(AttributeType::AttackPower, AttributePart::Add), 5}};
        // The view has had its frame but the battle has not begun, so the start count is still 0.
        // StartBattle then starts the waiting view once.
        Frames(1);
    }
    EXPECT_EQ(before->starts, 0);
    context->StartBattle();
    EXPECT_EQ(before->starts, 1);
    EXPECT_EQ(context->mPlayerUnit, before->mUnitEntity);
    // The mirrored figures are read after one more frame. The 5 from the modifier list is part of
    // the attack of 15.
    Frames(1);
    EXPECT_EQ(before->mMaxHp, 80);
    EXPECT_EQ(before->mAttack, 15);
    EXPECT_EQ(before->mCritMulti, 150);
    EXPECT_FLOAT_EQ(before->mCritRate, 0.05f);

    int initialised = 0;
    // Hooked up after the first view's unit exists, so the count covers the late one alone.
    context->OnUnitInitAfter = [&](UnitEntity*) { ++initialised; };
    keld::Node& node = keld::Node::Create("Late", &*root);
    auto& late = node.Add<StartingView>();
    late.mUnitData = UnitAsset("Late");
    Frames(1);
    EXPECT_EQ(late.starts, 1);
    EXPECT_EQ(initialised, 1);
}

TEST_F(UnitViewTest, TheDisplayShowsSkillNamesOnlyWhenAskedAndDrawsSectors) {
    // No display exists yet, and the static call has to return without one.
    ShowBattleInfo::ShowSkillName(nullptr, nullptr);
    // Adding the component is enough for the static calls to find it. Names stay off until the
    // flag is set, so the next call still counts 0.
    auto& display = keld::Node::Create("Display").Add<CountingDisplay>();
    ShowBattleInfo::ShowSkillName(nullptr, nullptr);
    EXPECT_EQ(display.names, 0);
    display.mIsShowSkillName = true;
    ShowBattleInfo::ShowSkillName(nullptr, nullptr);
    EXPECT_EQ(display.names, 1);

    DamageRangeConfig sector;
    sector.mDamageRangeType = DamageRangeType::Sector;
    sector.mMaxRange = 3;
    sector.mAngel = 90;
    // Without a template this call just has to return. The children are counted after it, so the
    // later comparison covers the second call alone.
    display._showDamageRange({}, 30, sector, 0);
    display.mShowTemplate = keld::Template::Parse("<Node><Sprite/></Node>");
    const size_t before = root->ChildCount();
    display._showDamageRange({1, 0, 0}, 30, sector, 0);
    ASSERT_EQ(root->ChildCount(), before + 1);
    keld::Node* shown = root->Child(root->ChildCount() - 1);
    EXPECT_EQ(shown->LocalScale().x, 3);
    const auto* material = shown->GetInChildren<keld::MaterialFloats>();
    ASSERT_TRUE(material);
    // The sector of 90 leaves 360 - 90 = 270 for the arc. The 15 fits half the sector less the
    // angle passed in, 45 - 30.
    EXPECT_EQ(material->GetFloat("_Arc1"), 270);
    EXPECT_EQ(material->GetFloat("_Angle"), 15);
    // The last argument of the drawing call was 0, which asks for the default duration, and 0.3 s
    // is past it.
    RunFor(0.3f);
    EXPECT_EQ(root->ChildCount(), before) << "gone after the default 0.2 s";
}

}  // namespace
}  // namespace QV::Combat
