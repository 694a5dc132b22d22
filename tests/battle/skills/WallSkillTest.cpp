/*
 * Sets the brick-wall skills loose on five bricks that only note what happens to them, then reads
 * the outcome as short strings. Release caches a car skill's asset and queues its execution in the
 * arena, whose frames carry it on, while unit skills go through Define and Cast. Afterwards Row
 * shows the bricks, `calls` the callbacks in the order they came, and Projectiles what is still in
 * the scene. Rebuild has to run before each case of a table, since bricks and `calls` keep their
 * marks.
 */
#include "battle/car/CarSkillExecution.h"
#include "battle/car/Projectiles.h"
#include "battle/support/SkillTest.h"
#include "engine/physics/RigidBody2D.h"

namespace keld {
namespace {

/// A brick that stays in its place and notes what is done to it.
class NotedBrick : public IBrick {
public:
    void SetPropID(const std::string& propId, bool) override { mPropID = propId; }
    // Any other layer name makes the brick fast again.
    void ChangeLayer(const std::string& layer) override { isLoose = layer == "Brick2"; }
    // Keeps the last push only, as force times direction; pushes do not add up.
    void AddBoomForce(float force, Vec2 direction) override { push = direction * force; }
    // The brick never clears this mark itself, so a 'P' that turns back into '.' was cleared by
    // the skill.
    void AddTempForce(Node*, float) override { mIsAddTempForce = true; }
    void SetPhysicsMaterial(const std::string&) override { isSlippery = true; }
    void SetIceSpriteRender() override {}
    void DestorySpecialBrickIcon() override { hasIcon = false; }

    bool isLoose = false, isSlippery = false, hasIcon = true;
    Vec2 push;
};

class NotedWall : public IBrickWall {
public:
    IBrick* GetRandomBrickPropCtr() override { return carrier; }
    IBrick* GetRandomNoPropBrickCtr() override { return plain; }
    // The x of the last brick, so a meteor that asks the wall for a place can be told from one
    // that falls at the tap.
    float GetStarRandomPosX() override { return 7; }
    // Counts add up, so a skill that acted twice would show 4 instead of 2.
    void RandomBrickCount(int count, const std::string& propId) override { placed[propId] += count; }

    Ref<IBrick> carrier, plain;
    OrderedMap<std::string, int> placed;
};

/// Five bricks in a row at x = 3 to 7. There is no car, so shots start at the origin.
class WallSkills : public SkillTest {
public:
    WallSkills() {
        WriteAsset("Falling.xml", "<Node class='RigidBody2D CircleCollider2D DaoDanProp' radius='0.3'/>");
        // SkillTest switches the arena off so that only Step moves time. These tests run engine
        // frames, which step the arena only while it is enabled.
        arena.SetEnabled(true);
        arena.wall = wall;
        // Scales the mass of falling rocks: the meteor test gives 3 and expects 3 * 2 = 6.
        wall.mSmallMass = 2;
        Rebuild();
    }

    void Rebuild() {
        for (NotedBrick* brick : bricks) {
            // A test may have destroyed some bricks already, and their references then read as
            // null. The rest must go at once, or old and new colliders would share the same
            // places.
            if (brick) brick->GetNode().DestroyNow();
        }
        bricks.clear();
        for (float x = 3; x <= 7; ++x) {
            Node& node = Node::Create("Brick");
            node.SetTag("Brick");
            node.SetLocalXY({x, 0});
            // Leaves a gap of 0.2 between neighbours: the brick at 5 spans 4.6 to 5.4, and the
            // next one begins at 5.6.
            node.Add<BoxCollider2D>().SetSize({0.8f, 0.5f});
            bricks.emplace_back(node.Add<NotedBrick>());
        }
        calls.clear();
    }

    /// A character for each brick: gone, loose, icy, pulled, or untouched.
    std::string Row() const {
        // The first state that fits wins, so a brick both loose and icy shows 'L'. "LL .." means
        // loose at 3 and 4, gone at 5, untouched at 6 and 7.
        std::string row;
        for (const NotedBrick* brick : bricks)
            row += !brick ? ' ' : brick->isLoose ? 'L' : brick->isSlippery ? 'I' : brick->mIsAddTempForce ? 'P' : '.';
        return row;
    }

    /// Aimed at the middle brick, and set off by it.
    Bag FullBag() const {
        // Needs the middle brick alive, so take the bag before anything is released. It stands at
        // (5, 0).
        const Vec2 middle = bricks[2]->GetNode().XY();
        return {
            {"x", middle.x}, {"moveTargetPos", middle}, {"startPos", middle}, {"obj", Ref<Node>(bricks[2]->GetNode())}};
    }

    // Each call replaces the asset under the same skill id, so one table can run many kinds.
    void Release(const std::string& kind, const std::string& attributes, const std::string& bullets, Bag bag) {
        Define<SpecialPropDataObject>("CarConfig_" + kind, attributes,
                                      bullets.empty() ? "" : "<mBullets>" + bullets + "</mBullets>");
        // Each callback adds its own mark, so "12F" proves the order as well as that none came
        // twice or was left out.
        for (const auto& [key, mark] :
             {std::pair("mastCallBack1", '1'), {"mastCallBack2", '2'}, {"finishedCallBack", 'F'}}) {
            bag.Set(key, std::function<void()>([this, mark] { calls += mark; }));
        }
        arena.mBattleExecution.push_back(CreateCarExecution(kSkill, std::move(bag)));
    }

    // Inactive children do not count. The arena's own markers and the hero are left out, or the
    // count could never fall to 0.
    int Projectiles() const {
        return static_cast<int>(std::ranges::count_if(arena.GetNode().Children(), [](const Node* node) {
            return node->IsActive() && node->Name() != "Marker" && node->Name() != "Hero";
        }));
    }

    NotedWall& wall = Node::Create("Wall").Add<NotedWall>();
    std::vector<Ref<NotedBrick>> bricks;
    std::string calls;
};

struct Case {
    const char *kind, *attributes, *bullets, *row, *calls;
};

constexpr const char* kTracer = "<Item mBulletRes='Common/Battle/Skills/ShellTracer.prefab' mMoveSpeed='10'/>";
// LOOK stands without quotes because Parse puts in a path that brings its own.
constexpr const char* kShell = "<Item mBulletRes=LOOK mMoveSpeed='10' mAttackArea='1'/>";
constexpr const char* kRockets =
    "<Item mBulletRes=LOOK mMoveSpeed='10' mChooseArea='1'/><Item mBulletRes=LOOK mMoveSpeed='10' mChooseArea='1'/>";

TEST_F(WallSkills, EachSkillReachesItsBricks) {
    // Distances run from the middle brick at x = 5. An area of 1 reaches the neighbours, whose
    // near edges are 0.6 away, but not the bricks at 3 and 7, 1.6 away. TNT also removes the brick
    // that set it off, hence the blank, and with mIsOneDir it spares the side it does not face.
    const Case cases[] = {
        {"PaoDan", "", kShell, ".LLL.", "F"},
        {"BoLi", "", kShell, ".III.", "F"},
        {"PaoDan", "",
         "<Item mBulletRes=LOOK mMoveSpeed='10' mIsUseTriggerBullets='true' mRandomTargetRadius='0'><mBullets>"
         "<Item mBulletRes=LOOK mAttackArea='1' mIsRandomTargetPos='true' mRandomTargetRadius='99'/></mBullets></Item>",
         ".LLL.", "F"},
        {"JiGuanQiang", "", kTracer, "L....", "F"},
        {"DaoDan", "", "<Item mBulletRes='Falling.prefab' mAttackArea='1.2'/>", ".LLL.", "F"},
        {"TNT", "mAttackArea='1'", "", ".L L.", "12F"},
        {"TNT", "mTntType='Line' mAttackVec='3,0.2' mTNTDirType='1,0'", "", ".L LL", "12F"},
        {"TNT", "mTntType='Line' mAttackVec='3,0.2' mTNTDirType='-1,0' mIsOneDir='true'", "", "LL ..", "12F"},
        {"YanHua", "mNeedTime='1'", kRockets, ".L.L.", "12F"},
        {"BoLiProp", "mAttackArea='1'", "", ".III.", "F"},
    };
    for (const Case& c : cases) {
        Rebuild();
        Release(c.kind, c.attributes, c.bullets, FullBag());
        RunFor(3);
        EXPECT_EQ(Row(), c.row) << c.kind << c.attributes;
        EXPECT_EQ(calls, c.calls) << c.kind;
        EXPECT_EQ(Projectiles(), 0) << c.kind;
    }
}

TEST_F(WallSkills, WithoutTheirParametersOrAWallNobodyIsLeftWaiting) {
    // The bag is empty and the wall null, yet the callbacks must still come, since whoever
    // released the skill waits for them. BoLiProp has an area of 9, so its untouched row is not a
    // matter of reach.
    const Case cases[] = {
        {"PaoDan", "", kShell, ".....", "F"},
        {"JiGuanQiang", "", kTracer, ".....", "F"},
        {"BlcakHole", "", kShell, ".....", "F"},
        {"YunShi", "", "<Item mBulletRes=LOOK/>", ".....", "F"},
        {"TNT", "mTntType='Line' mAttackVec='1,1' mTNTDirType='1,0' mIsOneDir='true'", "", "LLLLL", "12F"},
        {"YanHua", "", kRockets, ".....", "12F"},
        {"BoLiProp", "mAttackArea='9'", "", ".....", "F"},
        {"Attribute", "mAtributeType='ChainCount'", "", ".....", "F"},
    };
    arena.wall = nullptr;
    for (const Case& c : cases) {
        Rebuild();
        Release(c.kind, c.attributes, c.bullets, {});
        RunFor(1);
        EXPECT_EQ(Row(), c.row) << c.kind;
        EXPECT_EQ(calls, c.calls) << c.kind;
    }
    // An unknown kind yields no execution, so the callback has to come from within
    // CreateCarExecution itself. Assigning the text instead of adding to it drops the marks of the
    // last case.
    const std::function<void()> told = [this] { calls = "told"; };
    EXPECT_FALSE(CreateCarExecution("Nothing", {{"mastCallBack2", told}}));
    EXPECT_TRUE(LoggedError("Nothing"));
    EXPECT_EQ(calls, "told");
}

TEST_F(WallSkills, ABlastThrowsFarBricksHarder) {
    Release("TNT", "mAttackArea='9'", "", FullBag());
    RunFor(1);
    // The push is the offset from the blast plus 1 upwards: the brick at 3 gets (3 - 5, 1), the
    // one at 6 gets (6 - 5, 1).
    EXPECT_EQ(bricks[0]->push, Vec2(-2, 1));
    EXPECT_EQ(bricks[3]->push, Vec2(1, 1));
}

TEST_F(WallSkills, FireworksThatFindNoBrickEndWithTheActivePhase) {
    // Four rockets, but only the bricks at 4 and 6 stand within 1 of the middle one, so two
    // rockets find no target.
    Release("YanHua", "mBehindShakeTime='0' mNeedTime='1'", std::string(kRockets) + kRockets, FullBag());
    // Looks just before and just after mNeedTime, at 0.9 and 1.1.
    RunFor(0.9f);
    EXPECT_EQ(calls, "1");
    RunFor(0.2f);
    EXPECT_EQ(calls, "12");
    EXPECT_FALSE(bricks[2]->hasIcon);
}

TEST_F(WallSkills, MeteorsFallAtTheTapThenAnywhereAndOutliveTheSkill) {
    const std::string rock = "<Item mBulletRes='Falling.prefab' mDefaultBulletMass='3' mDelayTime='1'/>";
    Release("YunShi", "", rock + rock, FullBag());
    // Has to be an ASSERT, because the rocks are indexed below.
    ASSERT_TRUE(RunUntil([&] { return Projectiles() == 2; }, 2));
    EXPECT_TRUE(arena.mBattleExecution.empty());
    const std::vector<RigidBody2D*> rocks = arena.GetNode().GetAllInChildren<RigidBody2D>();
    // The first rock takes "x" from the bag, the second asks the wall.
    EXPECT_EQ(rocks[0]->GetNode().XY().x, 5);
    EXPECT_EQ(rocks[1]->GetNode().XY().x, 7);
    EXPECT_EQ(rocks[0]->Mass(), 6);
}

TEST_F(WallSkills, ABlackHoleLetsGoEvenInAPause) {
    Release("BlcakHole", "", "<Item mBulletRes=LOOK mMoveSpeed='10' mAttackArea='1' mHitRes=LOOK mContinueTime='2'/>",
            FullBag());
    // The shell flies 5 units at speed 10, so the hole opens at about 0.5 and lasts until about
    // 2.5.
    RunFor(1);
    EXPECT_EQ(Row(), ".PPP.");
    bricks[1]->GetNode().Destroy();
    // Battle steps now get a time of 0 while engine frames go on. The hole must end by engine
    // time, and cope with the brick that vanished in its grip.
    arena.timeScale = 0;
    RunFor(2);
    EXPECT_EQ(Row(), ". ...");
    EXPECT_EQ(Projectiles(), 0);
}

TEST_F(WallSkills, ShotsThatMissAreRemoved) {
    // Straight up, past every brick; the rock below falls at x = -5, where there is none either.
    Release("JiGuanQiang", "", kTracer, {{"moveTargetPos", Vec2(0, 5)}});
    Release("DaoDan", "", "<Item mBulletRes='Falling.prefab'/>", {{"x", -5}});
    RunFor(1);
    EXPECT_EQ(Projectiles(), 2);
    RunFor(4);
    EXPECT_EQ(Projectiles(), 0);
    EXPECT_TRUE(arena.mBulletSpecialMove.empty());
}

TEST_F(WallSkills, AMoverReportsOnceShortOfItsPoint) {
    Node& node = Node::Create("Shell");
    BulletSpecialMove& mover = node.Add<BulletSpecialMove>();
    mover.SetTargetPos({2.5f, 0}, 1, [&](BulletSpecialMove&) { calls += "A"; });
    mover.SetDestoryTime(4, [&](BulletSpecialMove&) { calls += "T"; });
    // Steps of 1 lead to x = 1 and 2. The third would pass 2.5, so the mover reports and stays at
    // 2. The later updates must not report again, and the time of 4 still runs out once.
    for (int i = 0; i < 6; ++i) mover.BattleUpdate(1);
    EXPECT_EQ(calls, "AT");
    EXPECT_TRUE(IsAt(node.Position(), {2, 0}));
}

TEST_F(WallSkills, ACopyArrivesFailsOrIsCutShortAndLeavesNoFlyingBrick) {
    struct Copy {
        const char* attributes;
        /// The brick that goes while the copy is in the air.
        std::optional<size_t> lost;
        // The prop the plain brick ends up with. A plain brick that is gone reads as empty too.
        const char* copied;
    };
    // In turn: the copy arrives, fails by chance, is cut short at 0.3 while in the air, loses its
    // source, loses its target.
    const Copy copies[] = {
        {"mNeedTime='2'", {}, "prop01"}, {"mNeedTime='2' mCopySuccessProprity='0'", {}, ""},
        {"mNeedTime='0.3'", {}, ""},     {"mNeedTime='2'", 0, ""},
        {"mNeedTime='2'", 4, ""},
    };
    for (const Copy& copy : copies) {
        Rebuild();
        bricks[0]->mPropID = "prop01";
        wall.carrier = bricks[0].Get();
        wall.plain = bricks[4].Get();
        Define("SkillConfig_CopyBrick", std::string("mBehindShakeTime='0' mMoveBrickPrefab=LOOK ") + copy.attributes);
        Cast(hero);
        RunFor(0.2f);
        EXPECT_EQ(Projectiles(), 1);
        if (copy.lost) bricks[*copy.lost]->GetNode().Destroy();
        RunFor(2);
        EXPECT_EQ(bricks[4] ? bricks[4]->mPropID : "", copy.copied) << copy.attributes;
        EXPECT_EQ(Projectiles(), 0) << copy.attributes;
    }
    // Rebuild does not reset this count, so it proves one finish for each cast of the loop.
    EXPECT_EQ(finishedCalls, std::ssize(copies));
}

TEST_F(WallSkills, BrickCountActsOnceAndItsEffectShowsAndGoes) {
    Define("SkillConfig_BrickCount", "mBrickPropID='prop01' mBrickPropCount='2' mEffectObj=LOOK mNeedTime='0.5'");
    Cast(hero);
    RunFor(1);
    // By now mNeedTime is over, but the effect is still showing; it goes later by itself.
    EXPECT_EQ(wall.placed.Get("prop01"), 2);
    EXPECT_EQ(Projectiles(), 1);
    RunFor(3);
    EXPECT_EQ(Projectiles(), 0);
}

}  // namespace
}  // namespace keld
