#pragma once

#include "battle/ai/BattleBaseAI.h"
#include "battle/bullet/BattleBulletObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "engine/assets/AssetFiles.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Screenshot.h"
#include "level/scene/PropRelease.h"
#include "level/scene/SceneTest.h"
#include "level/wall/BrickCtr.h"
#include "support/Found.h"

namespace keld {

/// A real level in which one skill is tried out, the way a player or an enemy would set it off.
class SkillTrial : public SceneTest {
public:
    using Trigger = EventTriggerBaseType;

    static constexpr float kTough = 100000;
    static constexpr int kChapter = 3;

    /// Writes a picture into the folder that KELD_SHOTS names, for a person to look at.
    static void Shoot(const std::string& name) {
        if (const char* folder = std::getenv("KELD_SHOTS")) Screenshot(std::string(folder) + "/" + name + ".png", 0.5f);
    }

    void Open() {
        Begin(kChapter);
        Level().mIsWaveFirstDamage = true;
        Set(Hero(), AttributeType::CritProbability, 0);
        Set(Hero(), AttributeType::Hp, Hero().Stat(AttributeType::MaxHp) / 2);
        heroHp = Hero().GetCurHp();
        RunFor(1);
        bricks = BricksLeft();
    }

    // Setting skills off.

    /// Starts a fight against a crowd that neither moves nor strikes, in place of the level's own waves.
    void FaceCrowd() {
        Fight();
        Level().mWaveFinished = true;
        for (const UnitPtr& unit : Level().GetAppointCampUnitList(BattleObjectCampType::ENEMY)) unit->End();
        for (const Vec2 place : {Vec2(-1.7f, -4.8f),
                                 {0.8f, -4.8f},
                                 {3.3f, -4.8f},
                                 {-0.6f, -3},
                                 {2.4f, -3},
                                 {-0.6f, -6.6f},
                                 {2.4f, -6.6f}}) {
            crowd.push_back(AddEnemy("Slime", place));
            Idle(*crowd.back());
        }
        Frames(2);
    }

    static UnitPtr AddEnemy(const std::string& id, Vec2 place) {
        Scene().CreateEnemyUnit(id, 1);
        const UnitPtr enemy = Level().Units().back();
        enemy->SetPosWithOutZ(place);
        Set(*enemy, AttributeType::MaxHp, kTough);
        Set(*enemy, AttributeType::Hp, kTough);
        return enemy;
    }

    /// Picks the prop up while pulling, starts the fight, and presses the prop's button if it has one.
    void Use(const std::string& propID) {
        PickUp(propID, 1);
        FaceCrowd();
        const Static_BrickProp_t& prop = Found(StaticDataInterface::BrickProp().GetBrickPropData(propID));
        if (HeldInLevel(propID) > 0 && prop.ReleaseType != static_cast<int>(ReleaseType::GetAutoRelease)) {
            ReleaseProp(Scene(), Hero().Self(), prop);
        }
    }

    /// Gives the hero a skill of the equipment, and starts the fight.
    void Wear(const std::string& skillID) {
        Hero().AddSkillById(skillID);
        FaceCrowd();
    }

    /// The same before the fight, with the event that it waits for.
    static void WearAndRaise(const std::string& skillID, Trigger event) {
        Hero().AddSkillById(skillID);
        Hero().mEventComponent.TriggerEvent(event);
    }

    /// An enemy walks up along the edge of the lane, where the hero is hardest to reach.
    void Meet(const std::string& enemyID) {
        FaceCrowd();
        Idle(Hero());
        Set(Hero(), AttributeType::MaxHp, kTough);
        Set(Hero(), AttributeType::Hp, kTough);
        heroHp = Hero().GetCurHp();
        foe = AddEnemy(enemyID, {3.5f, -2.4f});
    }

    static BrickCtr& MiddleBrick() {
        const std::vector<BrickCtr*> all = Scene().CurAllBrickCtr()->Bricks();
        Vec2 middle;
        for (const BrickCtr* brick : all) middle += brick->GetNode().XY() / static_cast<float>(all.size());
        return *std::ranges::min(all, {}, [&](const BrickCtr* brick) {
            return Distance(brick->GetNode().XY(), middle) + (brick->IsProp() ? 10 : 0);
        });
    }

    /// Aims a car skill at the middle of the wall, or that far beside it.
    void FireCar(const std::string& model) {
        const Vec2 aim = MiddleBrick().GetNode().XY();
        const std::function<void()> finished = [this] { ++finishedCalls; };
        Scene().CreateExecution(model, {{"x", aim.x}, {"moveTargetPos", aim}, {"finishedCallBack", finished}});
    }

    /// Puts a charge on a brick in the middle of the wall and sets it off.
    void Hook(const std::string& propID) {
        BrickCtr& brick = MiddleBrick();
        brick.SetPropID(propID, true);
        brick.StartSpecialDeal([this] { ++finishedCalls; });
    }

    static void Set(BattleUnitObjectData& unit, AttributeType type, float value) {
        unit.mAttributeComponent.SetAbilityByType(type, value);
    }
    void Idle(BattleUnitObjectData& unit) {
        retiredAIs.push_back(std::exchange(unit.mBattleBaseAI, std::make_unique<BattleBaseAI>(unit)));
    }
    static void Wound(BattleUnitObjectData& unit, float damage, const UnitPtr& attacker = nullptr) {
        unit.Onhurt({attacker, damage}, "");
    }

    // What came of it.

    static bool Dealt(const std::string& skillID) {
        const auto* dealt = Level().mDpsParameters.Find(StaticDataInterface::Skill().GetSkillData(skillID)->SkillName);
        return dealt && dealt->mNum > 0;
    }
    int Suffering(std::string_view buffID) const {
        return static_cast<int>(
            std::ranges::count_if(crowd, [&](const UnitPtr& enemy) { return enemy->HasBuff(buffID); }));
    }
    int Wounded() const {
        return static_cast<int>(
            std::ranges::count_if(crowd, [](const UnitPtr& enemy) { return enemy->GetCurHp() < kTough; }));
    }
    /// The nearest of the crowd has been pushed back.
    bool Shoved() const { return crowd.front()->mPos.x > -0.7f; }
    int HpGained() const { return Hero().GetCurHp() - heroHp; }

    /// What the hero's buffs may change, and must give back when they end.
    static constexpr std::array kBuffedStats{AttributeType::AttackSpeedPct,     AttributeType::CommonDamageReduce,
                                             AttributeType::NormalAttack,       AttributeType::CritProbability,
                                             AttributeType::CritDamageAddition, AttributeType::Attack,
                                             AttributeType::MoveSpeedPct,       AttributeType::DebuffResistance};

    static std::vector<float> HeroStats() {
        std::vector<float> stats;
        for (AttributeType stat : kBuffedStats) stats.push_back(Hero().Stat(stat));
        return stats;
    }
    void RememberHeroStats() { unbuffed = HeroStats(); }
    void ExpectHeroStatsBack() const {
        const std::vector<float> now = HeroStats();
        for (size_t i = 0; i < kBuffedStats.size(); ++i)
            EXPECT_NEAR(now[i], unbuffed[i], 1e-5f) << EnumName(kBuffedStats[i]);
    }
    static int BricksLeft() {
        return CountBricks([](const BrickCtr& brick) { return brick.IsInWall(); });
    }
    static int CountBricks(const std::function<bool(const BrickCtr&)>& condition) {
        return static_cast<int>(std::ranges::count_if(Scene().CurAllBrickCtr()->Bricks(),
                                                      [&](const BrickCtr* brick) { return condition(*brick); }));
    }
    bool Loosened(int count) const {
        return finishedCalls == 1 && !Level().Pull().IsInBoomState() && bricks - BricksLeft() >= count;
    }
    static int IcyBricks() {
        return CountBricks(
            [](const BrickCtr& brick) { return Found(brick.Sibling<RigidBody2D>()).Material().friction < 0.06f; });
    }

    static int CountObjects(BattleBaseObjectType type) {
        return static_cast<int>(std::ranges::count(Level().Objects(), type, &BattleBaseObjectData::mBaseType));
    }
    static int Bullets() { return CountObjects(BattleBaseObjectType::BULLET); }
    /// The looks of skills that are showing, by name.
    static std::string ShownLooks() {
        std::string names;
        for (const Node* node : Scene().mBattleRootObject->Children()) {
            if (node->IsActive() && AssetFiles::Exists("Common/Battle/Skills/" + node->Name() + ".prefab"))
                names += node->Name() + " ";
        }
        return names;
    }
    /// No skill runs and no buff lasts.
    static bool IsCalm() {
        const auto isBusy = [](const UnitPtr& unit) {
            return unit->IsHaveExecuteAction() || !unit->mCurActionList.empty() ||
                   !unit->mBattleExecutionList.empty() || !unit->mBuffDataList.empty();
        };
        return Scene().mBattleExecution.empty() && Scene().mBulletSpecialMove.empty() &&
               std::ranges::none_of(Level().Units(), isBusy);
    }

    /// Nobody starts another skill.
    void CeaseFire() {
        for (const UnitPtr& unit : Level().Units()) {
            Idle(*unit);
            unit->RemoveAllSkill();
        }
    }

    /// A skill that is under way still reports to the AI that started it.
    std::vector<std::unique_ptr<BattleBaseAI>> retiredAIs;
    UnitList crowd;
    UnitPtr foe;
    int heroHp = 0;
    int bricks = 0;
    /// The hero's `kBuffedStats` from before the skill.
    std::vector<float> unbuffed;
    /// For a case's own use: a count from before the skill.
    float before = 0;
    int finishedCalls = 0;
};

}  // namespace keld
