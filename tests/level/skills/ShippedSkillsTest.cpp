// Every shipped skill, fired in a real level.

#include <set>

#include "app/util/Utils.h"
#include "level/controller/SkillFiring.h"
#include "level/skills/SkillTrial.h"

namespace keld {
namespace {

using Stat = AttributeType;
using Trigger = EventTriggerBaseType;

/// How long a skill's bullets stay.
enum class Lasts { Moments, Level, Chapter };

// One row of the trial list. Building a case touches no level, because the whole list is made
// before the tests run. Anything that needs the running game belongs in the two functions.
struct Case {
    /// The skill, and those that it brings along, separated by ";".
    std::string skills;
    // Runs once, after the level is open and the hero's stats are noted.
    std::function<void(SkillTrial&)> start;
    // Asked again and again until it is true or time runs out, so it should look and change
    // nothing.
    std::function<bool(SkillTrial&)> works;
    Lasts lasts = Lasts::Moments;

    // The first skill of the list. "FanTanDuZen_1;NeedleShot" gives "FanTanDuZen_1", and a list
    // without ";" is returned whole, since find then gives npos.
    std::string Name() const { return skills.substr(0, skills.find(';')); }
};

// GoogleTest finds this by its name and argument type and prints the skills in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Case& trial, std::ostream* out) { *out << trial.skills; }

// The arguments are joined by the comma operator and so run from left to right. Cases rely on this
// when they note a value in t.before ahead of the step that changes it. What needs a loop or a
// variable is written as a lambda instead.
#define START(...) [](SkillTrial& t) { __VA_ARGS__; }
#define WORKS(...) []([[maybe_unused]] SkillTrial& t) { return __VA_ARGS__; }

/// A prop whose skill must hurt that many of the crowd and leave `buff` on one. The hero's own bricks hit only one.
Case Weapon(const std::string& skill, const std::string& prop, int wounded, std::string_view buff = {},
            Lasts lasts = Lasts::Moments) {
    // The lambdas outlive this call, so they copy the strings. For buff just the view is copied,
    // so its text must last as long as the case, as a constant's does.
    return {skill, [prop](SkillTrial& t) { t.Use(prop); },
            [=](SkillTrial& t) {
                // All three must hold at the same moment: damage by this very skill, enough
                // wounded, and the buff if one is named.
                return t.Dealt(skill) && t.Wounded() >= wounded && (buff.empty() || t.Suffering(buff) > 0);
            },
            lasts};
}

// Passes as soon as the hero has lost health to the enemy he meets. It doesn't ask which skill did
// it.
Case Attack(const std::string& skill, const std::string& enemy) {
    return {skill, [enemy](SkillTrial& t) { t.Meet(enemy); }, WORKS(t.HpGained() < 0)};
}

Case CarSkill(const std::string& skill, int loosened) {
    return {skill, [=](SkillTrial& t) { t.FireCar(skill); }, [=](SkillTrial& t) { return t.Loosened(loosened); }};
}

// Differs from CarSkill in the start alone: the car hooks a prop brick instead of firing a skill.
// Both are judged by the bricks that come loose.
Case Charge(const std::string& skill, const std::string& prop, int loosened) {
    return {skill, [=](SkillTrial& t) { t.Hook(prop); }, [=](SkillTrial& t) { return t.Loosened(loosened); }};
}

std::vector<Case> Cards() {
    return {
        {"P111", START(t.FaceCrowd()), WORKS(t.Dealt("P111"))},
        Weapon("IceSpike", "prop07", 3, BuffId::kSlowed),
        Weapon("Fireball", "prop08", 3, BuffId::kBurning),
        Weapon("GunBot", "prop25", 1),
        Weapon("SpikeTrap", "prop24", 1, {}, Lasts::Level),
        Weapon("SawGear", "ChiLun", 3),
        Weapon("Thundercloud", "prop23", 4, BuffId::kStatic, Lasts::Level),
        Weapon("FlameBot", "prop25_1", 2),
        Weapon("BottleCap", "PingGai", 4),
        {"RoadRoller", START(t.Use("prop26")), WORKS(t.Dealt("RoadRoller") && t.Wounded() >= 3 && t.Shoved())},
        // Only the pool's strikes show these flames.
        {"FireBottle", START(t.Use("RanShaoPing")),
         WORKS(t.Dealt("FireBottle") && t.ShownLooks().find("HitFire") != std::string::npos)},
        Weapon("IceDrone", "IceUAV", 1, BuffId::kSlowed),
        Weapon("TarPit", "prop28", 1, BuffId::kSlowed, Lasts::Level),
        Weapon("GunDrone", "propS", 1),
        {"Blizzard", START(t.Use("propR")), WORKS(t.Wounded() == 7 && t.Suffering(BuffId::kFrozen) == 7)},
        Weapon("LaserBot", "prop25_2", 1),
        Weapon("VenomBot", "DuYeFire", 1, BuffId::kPoisoned),
        Weapon("BallLightning", "SphereLight", 3),
        {"FrostField", START(t.Scene().SpecailSkillAttack("propQ"), t.FaceCrowd()),
         WORKS(t.Dealt("FrostField") && t.Suffering(BuffId::kSlowed) > 3), Lasts::Chapter},
        {"PoisonField", START(t.Scene().SpecailSkillAttack("DuZhen"), t.FaceCrowd()),
         WORKS(t.Dealt("PoisonField") && t.Wounded() > 3), Lasts::Chapter},
        {"VenomBurst",
         [](SkillTrial& t) {
             // The burst needs a poisoned enemy that dies and a neighbour to hurt. So one is
             // poisoned first, a Slime is set one unit beside it, and the poisoned one is then
             // killed.
             t.Hero().AddSkillById("VenomBurst");
             t.Use("DuYeFire");
             // Must succeed before the search below, whose result is used without comparing it
             // with the end.
             ASSERT_TRUE(t.RunUntil([&] { return t.Suffering(BuffId::kPoisoned) > 0; }, 5));
             const UnitPtr poisoned = *std::ranges::find_if(t.crowd, &BattleUnitObjectData::IsHavePoisonEffect);
             t.Idle(*t.AddEnemy("Slime", poisoned->mPos.XY() + Vec2(1, 0)));
             t.Wound(*poisoned, 2 * t.kTough);
         },
         WORKS(t.Dealt("VenomBurst"))},
        {"FanTanDuZen_1;NeedleShot", START(t.Use("FanTanDuZen"), t.Wound(t.Hero(), 1)), WORKS(t.Dealt("NeedleShot"))},
        {"FangWeiCar_1;GuardRam", START(t.Use("FangWeiCar"), t.Wound(t.Hero(), 1)),
         WORKS(t.Dealt("GuardRam") && t.Shoved())},
        {"DianCiHuZao_1;DianCiHuZao_2;DianCiHuZao_3",
         START(t.Scene().SpecailSkillAttack("DianCiHuZao_1"), t.Use("DianCiHuZao")),
         WORKS(t.Dealt("DianCiHuZao_3") && t.Hero().Stat(Stat::ShieldTemp) > 0), Lasts::Level},
        {"Snack", START(t.Use("prop02")), WORKS(std::abs(t.HpGained() - t.Hero().GetMaxHp() / 4) <= 1)},
        {"YiLiaoBao;YiLiaoBao_1;YiLiaoBao_2", START(t.Use("YiLiaoBao")),
         WORKS(t.HpGained() > 0 && t.Hero().Stat(Stat::ShieldTemp) > 0 &&
               t.Hero().Stat(Stat::CommonDamageReduce) > 0.19f)},
        {"XingFenJi;XingFenJi_1;XingFenJi_2;XingFenJi_3;XingFenJi_4",
         [](SkillTrial& t) {
             for (const char* id : {"XingFenJi_1", "XingFenJi_2", "XingFenJi_3", "XingFenJi_4"}) {
                 // Each of the four parts gets a value before the prop is used, so that every one
                 // of them has an effect that the check can see.
                 t.Level().mSkillEntryEffectDic[id][Stat::BuffDemagePct] = 0.25f;
             }
             // The hero has critical damage to begin with, so the check asks for more than this
             // and not just for more than zero.
             t.before = t.Hero().Stat(Stat::CritDamageAddition);
             t.Use("XingFenJi");
         },
         WORKS(t.Level().PlayerAttackSpeedPct() > 0.19f && t.Hero().Stat(Stat::CritProbability) > 0 &&
               t.Hero().Stat(Stat::CritDamageAddition) > t.before && t.Hero().Stat(Stat::NormalAttack) > 0 &&
               t.HpGained() > 0)},
        {"RebirthBlast", START(t.FaceCrowd(), FireSkill(t.Hero(), "RebirthBlast")), WORKS(t.Shoved())},
    };
}

// Counts afresh at each call, so a difference between two calls shows the bricks added in between.
int PropBricks() { return SkillTrial::CountBricks(&BrickCtr::IsProp); }

// Effects of worn equipment. Those tied to a moment of the level are worn and then have that
// trigger raised, the others need a wound, a kill or simply time. Where bricks or score are
// counted, the number before is noted first, so that what was there already doesn't pass for the
// effect.
std::vector<Case> Equipment() {
    return {
        {"EquipEntry_1",
         START(t.Set(t.Hero(), Stat::CopyBrickSuccessProprity, 1),
               t.Scene().ActiveWall()->RandomBrickCount(1, "prop01"), t.before = PropBricks(),
               t.WearAndRaise("EquipEntry_1", Trigger::LevelStart)),
         WORKS(PropBricks() == t.before + 1)},
        {"EquipEntry_2", START(t.before = PropBricks(), t.WearAndRaise("EquipEntry_2", Trigger::LevelStart)),
         WORKS(PropBricks() == t.before + 2)},
        {"EquipEntry_3", START(t.WearAndRaise("EquipEntry_3", Trigger::GameStart), t.FaceCrowd()),
         WORKS(t.Dealt("FrostField")), Lasts::Chapter},
        {"EquipEntry_4",
         START(t.Set(t.Hero(), Stat::CritProbability, 1), t.RememberHeroStats(), t.Wear("EquipEntry_4")),
         WORKS(t.Dealt("EquipEntry_4") && t.Suffering(BuffId::kStunned) > 0)},
        {"EquipEntry_5", START(t.Wear("EquipEntry_5"), t.Wound(t.Hero(), t.kTough)),
         WORKS(!t.Hero().mIsDead && t.HpGained() == 0 && t.Hero().mReBrithCount == 0)},
        {"EquipEntry_6",
         [](SkillTrial& t) {
             t.Wear("EquipEntry_6");
             // Five kills credited to the hero, as he is named as the source. Twice kTough is
             // dealt to each.
             for (int i = 1; i <= 5; ++i) t.Wound(*t.crowd[i], 2 * t.kTough, t.Hero().Self());
         },
         WORKS(t.HpGained() > 0)},
        {"EquipEntry_7", START(t.Wear("EquipEntry_7"), t.Wound(t.Hero(), 1)), WORKS(t.Shoved())},
        {"EquipEntry_8", START(t.Wear("EquipEntry_8")), WORKS(t.Level().PlayerAttackSpeedPct() > 0.29f)},
        {"EquipEntry_9", START(t.before = t.Level().mAllScore, t.WearAndRaise("EquipEntry_9", Trigger::LevelOver)),
         WORKS(t.Level().mAllScore >= t.before + 10)},
        {"EquipEntry_10;RocketBlast", START(t.Wear("EquipEntry_10")),
         WORKS(t.Dealt("EquipEntry_10") && t.ShownLooks().find("BlastFire") != std::string::npos)},
        {"EquipEntry_11", START(t.FaceCrowd(), t.Hero().AddSkillPropID("EquipEntry_11")), WORKS(t.Wounded() == 7)},
        {"EquipEntry_12", START(t.Wear("EquipEntry_12")), WORKS(t.Dealt("EquipEntry_12"))},
    };
}

// These work on the wall or the car, so they are judged by loose or icy bricks, the car's force or
// the chains, and not by wounded enemies.
std::vector<Case> WallSkills() {
    return {
        CarSkill("CarCannon", 6),
        CarSkill("CarCannon_2", 8),
        CarSkill("CarMeteor", 4),
        CarSkill("CarMachineGun", 6),
        CarSkill("CarMissile", 6),
        CarSkill("CarBlackHole", 6),
        {"CarIceShell", START(t.FireCar("CarIceShell")), WORKS(t.IcyBricks() >= 10)},
        {"CarNitro", START(t.FireCar("CarNitro")),
         WORKS(t.Scene().Car()->AddForceTemp() >= t.Scene().Car()->GetMaxForce())},
        {"CarRewind", START(t.before = t.Chains(), t.FireCar("CarRewind")), WORKS(t.Chains() == t.before + 2)},
        Charge("Tnt", "prop21", 8),
        Charge("TntLine", "prop21_1", 3),
        Charge("TntArrow", "prop21_2", 3),
        Charge("Firework", "prop22", 5),
        {"FrostBrick",
         [](SkillTrial& t) {
             // Turns the middle brick into the prop and sets it off directly, without a pull. In
             // the middle it has neighbours on all sides to freeze.
             BrickCtr& core = t.MiddleBrick();
             core.SetPropID("prop34", true);
             core.ShowDealSpecialBrick();
         },
         WORKS(t.IcyBricks() >= 6)},
    };
}

// Here the hero is the target, so a negative HpGained is the usual sign of success. Skills that
// also do something else check that too, such as the bomb that has to die of its own blast.
std::vector<Case> EnemySkills() {
    return {
        Attack("EnemyBite", "Imp"),
        // After several charges the boar is still in front of the hero.
        {"EnemyLunge;EnemyRecoil", START(t.Meet("Boar"), t.before = t.foe->Stat(Stat::Attack)),
         WORKS(t.HpGained() < -6 * t.before && t.foe->mPos.x > t.Hero().mPos.x)},
        Attack("EnemySlam", "Golem"),
        {"EnemyExplode", START(t.Meet("Bomb")), WORKS(t.HpGained() < 0 && t.foe->mIsDead)},
        Attack("EnemyNeedle", "Cactus"),
        Attack("EnemyRock", "Goblin"),
        Attack("EnemyGlare", "Eye"),
        Attack("EnemySnowball", "Snowman"),
        {"BossSlam;EnemyRally", START(t.Meet("BossSlimeKing")), WORKS(t.HpGained() < 0 && t.Suffering("Rally") == 7)},
        Attack("BossThorns", "BossTreant"),
        Attack("BossSting", "BossScorpion"),
        Attack("BossBoulder", "BossYeti"),
        Attack("BossBreath", "BossDragon"),
        Attack("BossRockets", "BossMech"),
        {"BossEnrage",
         [](SkillTrial& t) {
             t.Meet("BossTreant");
             // The speed before the rage is noted first. The 25 small wounds must then raise it by
             // more than half.
             t.before = t.foe->GetMoveSpeed();
             t.RunFor(0.1f);
             for (int i = 0; i < 25; ++i) t.Wound(*t.foe, 1);
         },
         WORKS(t.foe->GetMoveSpeed() > 1.5f * t.before)},
    };
}

std::vector<Case> AllCases() {
    std::vector<Case> all;
    for (const auto& group : {Cards(), Equipment(), WallSkills(), EnemySkills()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

using ShippedSkillCases = ModelTest;

// Keeps the list of cases complete: a new row in the skill table fails here until some case names
// its ID.
TEST_F(ShippedSkillCases, CoverTheSkillTable) {
    std::set<std::string> tried;
    for (const Case& trial : AllCases()) {
        // Skills that are brought along count as tried too, so the five IDs of the XingFenJi case
        // cover five rows.
        for (const std::string& id : Utils::ParseStrings(trial.skills, ';')) tried.insert(id);
    }
    for (const Static_Skill_t* row : StaticDataInterface::Skill().All())
        EXPECT_TRUE(tried.contains(row->SkillID)) << row->SkillID;
}

TEST_F(ShippedSkillCases, EveryLookCanBeBuilt) {
    for (const std::string& file : AssetFiles::List("Common/Battle/Skills", ".xml"))
        EXPECT_TRUE(Template::Load(file).Check()) << file;
}

// Runs each case through three endings: the skill finishes by itself, its caster's side and
// targets vanish, or the whole scene is replaced.
class ShippedSkill : public SkillTrial, public testing::WithParamInterface<Case> {
public:
    /// Long enough for the Energy Drink to wear off.
    static constexpr float kLongestSkill = 50;

    // The stats are noted before the skill starts, as the baseline for ExpectHeroStatsBack. A case
    // that changes a stat on purpose can note them again, as EquipEntry_4 does.
    void Start() {
        Open();
        RememberHeroStats();
        GetParam().start(*this);
    }

    /// Something other than the hero's bricks is to be seen.
    static bool ShowsOwnLook() {
        // ShownLooks gives names separated by spaces, and an empty text still yields an empty
        // piece, which has to be skipped.
        return std::ranges::any_of(Utils::ParseStrings(ShownLooks(), ' '), [](const std::string& look) {
            return !look.empty() && look != "ShotBrick" && look != "HitBrick";
        });
    }

    /// Starts the skill, and stops the clock while it is under way.
    void Interrupt() {
        Start();
        // The result isn't checked on purpose of the wait: a skill that shows nothing within 10
        // seconds is simply interrupted then.
        RunUntil([this] { return GetParam().works(*this) || ShowsOwnLook(); }, 10);
        Frames(2);
    }

    // Waits until nothing moves and no bullet, effect or look remains, for at most kLongestSkill
    // seconds. On failure the looks still shown are printed.
    void ExpectNothingLeft() {
        const auto isClear = [] {
            return IsCalm() && Bullets() + CountObjects(BattleBaseObjectType::EFFECT) == 0 && ShownLooks().empty();
        };
        EXPECT_TRUE(RunUntil(isClear, kLongestSkill)) << ShownLooks();
    }

    static void EndLastingBullets() {
        for (const ObjectPtr& object : Level().Objects()) {
            // Bullets of a Moments skill are left alone. They have to go by themselves, and ending
            // them here would hide one that stays.
            if (GetParam().lasts != Lasts::Moments && object->mBaseType == BattleBaseObjectType::BULLET) object->End();
        }
    }
};

TEST_P(ShippedSkill, DoesItsJobAndLeavesNothingBehind) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return GetParam().works(*this); }, 30))
        << Wounded() << " wounded, " << bricks - BricksLeft() << " bricks loose";
    Frames(4);
    Shoot(GetParam().Name());
    // The hero's own shots would otherwise keep bullets on the field, and the checks below count
    // those.
    CeaseFire();

    // A lasting bullet must still be there after 6 seconds. Then the level is won and the shop
    // left: at the next wall a Chapter skill has exactly one bullet again, a Level skill none.
    if (GetParam().lasts != Lasts::Moments) {
        RunFor(6);
        EXPECT_GT(Bullets(), 0);
        Level().GM_PassLv();
        ASSERT_TRUE(Opens(Constant::BattleShopDialog) && Tap("Next") && Reaches(BattleState::NONE, 10));
        RunFor(6);
        EXPECT_EQ(Bullets(), GetParam().lasts == Lasts::Chapter ? 1 : 0);
        // What lasts doesn't end by itself, so it is ended here before the field is expected to be
        // empty.
        EndLastingBullets();
    }
    ExpectNothingLeft();
    // A slowed enemy must have its speed back. The small tolerance allows for rounding when a
    // float is lowered and raised again.
    for (const UnitPtr& unit : Level().Units()) EXPECT_NEAR(unit->Stat(Stat::MoveSpeedPct), 0, 1e-5f);
    ExpectHeroStatsBack();
}

// The sanitizer build is what makes the most of these two.

TEST_P(ShippedSkill, OutlivesItsCasterAndItsTargets) {
    Interrupt();
    // One enemy stays, out of reach, so that the fight goes on.
    const UnitList units = Level().Units();
    Idle(*AddEnemy("Slime", {40, -4}));
    // The list was taken before the Slime was added, so the Slime is spared, and the hero is
    // skipped by the check.
    for (const UnitPtr& unit : units) {
        if (!unit->IsHero()) unit->End();
    }
    for (BrickCtr* brick : Scene().CurAllBrickCtr()->Bricks()) {
        // One brick stays, so the wall is not left empty.
        if (brick != Scene().CurAllBrickCtr()->Bricks().front()) brick->GetNode().Destroy();
    }
    // The fixture's own references to the ended units go too, so that the skill has to manage
    // without them.
    crowd.clear();
    foe = nullptr;
    RunFor(0.5f);
    CeaseFire();
    EndLastingBullets();
    ExpectNothingLeft();
    // A pull that was under way must not wait forever for bricks that no longer exist.
    EXPECT_FALSE(Level().Pull().IsInBoomState());
}

TEST_P(ShippedSkill, EndsWithTheScene) {
    Interrupt();
    // Enough to fell the hero while the skill is still busy.
    Wound(Hero(), 2 * kTough);
    Frames(2);
    // Weak pointers don't keep the objects alive, so they tell afterwards whether anything else
    // does. For the same reason crowd and foe are emptied before the new scene begins.
    const std::vector<std::weak_ptr<BattleBaseObjectData>> objects(Level().Objects().begin(), Level().Objects().end());
    crowd.clear();
    foe = nullptr;
    // Without a saved battle, Begin starts afresh and doesn't resume the one just lost.
    User().mBattleSaveInfo.reset();
    Begin(kChapter);
    RunFor(1);
    EXPECT_TRUE(std::ranges::all_of(objects, [](const auto& object) { return object.expired(); }));
    EXPECT_EQ(ShownLooks(), "");
}

// The name of each case becomes part of the test's name. GoogleTest wants these unique and made of
// letters, digits and underscores, so no two cases may start with the same skill.
INSTANTIATE_TEST_SUITE_P(All, ShippedSkill, testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
}  // namespace keld
