/*
 * Checks bullets, effects and group-filtered colliders in a battle that is already running. A
 * bullet test spawns units, launches through Fire, lets battle time pass, and then either waits
 * for the arrival or reports a contact by hand. The callbacks that Fire installs append to one
 * trail string, so a single comparison covers what was called, for which unit and in what order.
 * The effect test reads the scale and place of the view node instead, and the collider test keeps
 * a string of its own.
 */
#include "combat/objects/Bullets.h"
#include "combat/support/CombatWorld.h"

namespace QV::Combat {
namespace {

class BulletTest : public CombatWorld {
public:
    BulletTest() { context->StartBattle(); }

    static BulletConfig Config(const char* behaviour, float scale = 1) {
        BulletConfig config;
        config.mBulletRes = keld::Template::Parse(fmt::format("<Node class='{} CollisionListener3D'/>", behaviour));
        config.mScale = scale;
        return config;
    }

    // The callbacks are set after InitBullet and before Emit, so they are in place for the whole
    // flight. They capture the fixture, which must outlive the bullet. A null target leaves only
    // the point `to` to aim at, and maxHits 0 means no limit on hits.
    std::shared_ptr<BulletEntity> Fire(const BulletConfig& config, UnitEntity& creator, UnitEntity* target,
                                       keld::Vec3 to, GroupType affect, int maxHits = 0) {
        auto bullet = Entity::Create<BulletEntity>();
        const auto targetShared = target ? target->SelfAs<UnitEntity>() : nullptr;
        EXPECT_TRUE(bullet->InitBullet(config, creator.mPosition(), creator.SelfAs<UnitEntity>(), targetShared, to,
                                       affect, maxHits));
        bullet->OnCompleted = [this](UnitEntity* unit, keld::Vec3 at) {
            trail += fmt::format("done:{}@{:.0f};", unit ? unit->mUnitDataObject->Id : "none", at.x);
        };
        bullet->OnCollisionUnit = [this](UnitEntity* unit, keld::Vec3) {
            trail += "hit:" + unit->mUnitDataObject->Id + ";";
        };
        bullet->Emit();
        return bullet;
    }

    /// Touches the bullet with the unit's view, as a trigger would.
    static void Touch(BulletEntity& bullet, UnitEntity& unit) {
        // GetOrAdd lets a test touch with the same bullet or unit repeatedly without piling up
        // colliders on their nodes.
        auto& own = bullet.mBulletObj->GetNode().GetOrAdd<keld::BoxCollider>();
        auto& other = unit.mUnitViewComponent->mUnitView()->GetNode().GetOrAdd<keld::CapsuleCollider>();
        keld::Physics3D::ReportTriggerEnter(own, other);
    }

    // Shared by all bullets of a test, so entries of two bullets mix in call order and do not say
    // which bullet wrote them.
    std::string trail;
};

// The ogre stands 6 away. At 4 a second the bullet covers at most about 5.2 in 1.3 s, so
// completion must come at the border, short of the centre. The reported point still rounds to 6,
// so it is not the place the bullet had reached.
TEST_F(BulletTest, AFollowingBulletArrivesAtItsTargetsBorderAndGoes) {
    UnitEntity& hero = Spawn(UnitAsset("hero"), GroupType::SelfTeam, {0, 0, 0});
    UnitEntity& ogre = Spawn(UnitAsset("ogre"), GroupType::EnemyTeam, {6, 0, 0});
    const auto bullet = Fire(Config("BulletNormal"), hero, &ogre, ogre.mPosition(), GroupType::EnemyTeam);
    Battle(1);
    EXPECT_EQ(trail, "");
    EXPECT_NEAR(bullet->mBulletObj->GetNode().Position().x, 4, 0.1f) << "4 a second by default";
    Battle(0.3f);
    EXPECT_EQ(trail, "done:ogre@6;");
    EXPECT_TRUE(bullet->IsDisposed);
}

// The affected group is given from the creator's side: for the imp, itself of EnemyTeam, EnemyTeam
// means SelfTeam. So its friend leaves no entry while a and b do. The bullet with a limit of 1 is
// disposed by its first hit and writes no done entry, so reaching the limit does not go through
// OnCompleted.
TEST_F(BulletTest, HitsCountTowardsTheLimitAndTheEnemysGroupsAreSwapped) {
    UnitEntity& imp = Spawn(UnitAsset("imp"), GroupType::EnemyTeam, {0, 0, 0});
    UnitEntity& a = Spawn(UnitAsset("a"), GroupType::SelfTeam, {50, 0, 0});
    UnitEntity& b = Spawn(UnitAsset("b"), GroupType::SelfTeam, {50, 0, 0});
    UnitEntity& friendOfImp = Spawn(UnitAsset("f"), GroupType::EnemyTeam, {50, 0, 0});
    Battle(0.05f);
    const auto endless = Fire(Config("BulletCollider"), imp, nullptr, {100, 0, 0}, GroupType::EnemyTeam);
    const auto once = Fire(Config("BulletCollider"), imp, nullptr, {100, 0, 0}, GroupType::EnemyTeam, 1);
    Battle(0.05f);
    Touch(*endless, friendOfImp);
    Touch(*endless, a);
    Touch(*endless, b);
    Touch(*once, a);
    EXPECT_EQ(trail, "hit:a;hit:b;hit:a;");
    EXPECT_FALSE(endless->IsDisposed);
    EXPECT_TRUE(once->IsDisposed);
}

// Half a second at 4 a second puts the bullet near x 2, and rounding to whole units absorbs the
// extra frame. The entry carries no unit and the bullet's own position, not the aim point at 100.
TEST_F(BulletTest, AWallEndsABulletWhereItIs) {
    UnitEntity& hero = Spawn(UnitAsset("hero"), GroupType::SelfTeam, {0, 0, 0});
    const auto bullet = Fire(Config("BulletCollider"), hero, nullptr, {100, 0, 0}, GroupType::EnemyTeam);
    Battle(0.5f);
    keld::Node& wall = keld::Node::Create("wall");
    wall.SetTag("Wall");
    auto& wallCollider = wall.Add<keld::BoxCollider>();
    Frames(1);
    keld::Physics3D::ReportTriggerEnter(bullet->mBulletObj->GetNode().GetOrAdd<keld::BoxCollider>(), wallCollider);
    EXPECT_EQ(trail, "done:none@2;");
}

TEST_F(BulletTest, AHomingBulletTurnsAtItsRateAndGivesUpAfterItsRange) {
    UnitEntity& hero = Spawn(UnitAsset("hero"), GroupType::SelfTeam, {0, 0, 0});
    auto config = Config("BulletInertialTracking", 0);
    config.mBulletSpeed = 10;
    const auto bullet = Fire(config, hero, nullptr, {-1000, 0, 0}, GroupType::EnemyTeam);
    keld::Node& node = bullet->mBulletObj->GetNode();
    EXPECT_EQ(node.LocalScale().x, 1) << "a scale of 0 counts as 1";
    const float start = keld::MathHelper::GetRotation(node);
    Battle(0.5f);
    // Adding 180 before the wrap and taking it off after gives the shorter way round: a raw
    // difference of 350 becomes 530, wraps to 170 and ends as -10, which counts as 10 degrees. The
    // bounds of 40 and 50.5 for half a second fit a rate of about 100 degrees a second.
    const float turned = std::abs(keld::MathHelper::FixAngle(keld::MathHelper::GetRotation(node) - start + 180) - 180);
    EXPECT_LE(turned, 50.5f);
    EXPECT_GT(turned, 40);
    EXPECT_EQ(trail, "");
    // This makes 2.2 s of flight, or 22 at speed 10, just past the range of 20. The completion
    // reports the aim point at -1000, although the bullet never came near it.
    Battle(1.7f);
    EXPECT_EQ(trail, "done:none@-1000;") << "it gives up after 20";
}

TEST_F(BulletTest, EffectsMirrorByDirectionAndKeepOrSetTheirScale) {
    UnitEntity& hero = Spawn(UnitAsset("hero"), GroupType::SelfTeam, {0, 0, 0});
    UnitEntity& ogre = Spawn(UnitAsset("ogre"), GroupType::EnemyTeam, {3, 0, 0});
    struct Case {
        keld::EffectDirectionType direction;
        UnitEntity* creator;
        float scale;
        float x;
    };
    // The template's own scale is 3. Backward mirrors x for the hero's team and not for the
    // ogre's, Froward mirrors it for the ogre, and None leaves the sign alone. A config scale of 0
    // keeps the 3, and another value replaces it: Backward with 2 gives -2 for the hero, Froward
    // with 0 gives -3 for the ogre.
    for (const Case& test :
         {Case{keld::EffectDirectionType::Backward, &hero, 2, -2},
          Case{keld::EffectDirectionType::Backward, &ogre, 2, 2},
          Case{keld::EffectDirectionType::Froward, &ogre, 0, -3}, Case{keld::EffectDirectionType::None, &hero, 0, 3}}) {
        keld::EffectConfig config;
        config.EffectRes = keld::Template::Parse("<Node class='EffectNormal' scale='3'/>");
        config.EffectDirection = test.direction;
        config.Scale = test.scale;
        const auto effect = Entity::Create<EffectEntity>();
        effect->InitEffect(config, test.creator->SelfAs<UnitEntity>(), nullptr, {1, 2, 0});
        ASSERT_TRUE(effect->mEffectObj);
        EXPECT_EQ(effect->mEffectObj->GetNode().LocalScale().x, test.x);
        EXPECT_EQ(effect->mEffectObj->GetNode().Position().x, 1);
    }
    // A config without a resource logs an error but leaves the entity alive until its timer runs
    // out, within the 2.1 s below.
    keld::EffectConfig broken;
    const auto failed = Entity::Create<EffectEntity>();
    failed->InitEffect(broken, nullptr, nullptr, {});
    EXPECT_TRUE(LoggedError("特效配置错误"));
    Battle(2.1f);
    EXPECT_TRUE(failed->IsDisposed) << "its timer still removes it";
}

TEST_F(BulletTest, ACollidersContactsPassOnlyForItsGroups) {
    UnitEntity& a = Spawn(UnitAsset("a"), GroupType::SelfTeam, {});
    UnitEntity& b = Spawn(UnitAsset("b"), GroupType::EnemyTeam, {});
    keld::Node& area = keld::Node::Create("area");
    auto& collider = area.Add<ColliderNormal>();
    auto& listener = area.Add<CollisionListener2D>();
    (void)listener;
    Frames(1);
    // No creator is involved here, so the group is taken as it stands: a of SelfTeam is heard and
    // b of EnemyTeam is not.
    collider.InitCollider(GroupType::SelfTeam);
    std::string heard;
    collider.OnCollisionUnitEnter = [&](UnitEntity* unit, keld::Vec3) { heard += "+" + unit->mUnitDataObject->Id; };
    collider.OnCollisionUnitExit = [&](UnitEntity* unit) { heard += "-" + unit->mUnitDataObject->Id; };
    collider.OnCollisionWallEnter = [&](const std::string& tag, keld::Vec3) { heard += "#" + tag; };
    auto* viewA = &a.mUnitViewComponent->mUnitView()->GetNode();
    auto* viewB = &b.mUnitViewComponent->mUnitView()->GetNode();
    auto& areaBox = area.Add<keld::BoxCollider2D>();
    auto& boxA = viewA->Add<keld::BoxCollider2D>();
    auto& boxB = viewB->Add<keld::BoxCollider2D>();
    keld::Node& rock = keld::Node::Create("rock");
    rock.SetTag("Rock");
    auto& boxRock = rock.Add<keld::BoxCollider2D>();
    Frames(1);
    (void)areaBox;
    // The listener is called directly, so the order of contacts is fixed by the test. The rock
    // belongs to no unit and is reported by its tag through the wall callback, which shows that
    // the tag need not be Wall.
    listener.OnTriggerEnter(boxA);
    listener.OnTriggerEnter(boxB);
    listener.OnTriggerExit(boxA);
    listener.OnCollisionEnter(boxRock);
    EXPECT_EQ(heard, "+a-a#Rock");
}

}  // namespace
}  // namespace QV::Combat
