/*
 * Turns the use of a held prop into its effect, chosen by the prop's kind. Wall props act on the
 * car or ready a car skill, cast props fire skills or call flyers at once, score props do nothing
 * here, and the rest are queued for the hero's AI. Effects that may trigger twice are wrapped in a
 * callable and given to the scene, which decides whether to run it again a moment later. The skill
 * tests at the end also serve the granting of equipment.
 */
#include "level/scene/PropRelease.h"

#include "app/core/ConstantProps.h"
#include "app/util/Utils.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/EquipTables.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/controller/SkillFiring.h"
#include "level/scene/LevelScene.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

constexpr int kActiveEquipSkillType = 3;
constexpr int kPassiveEquipSkillType = 4;
/// The `EquipSkillChange` rows whose skills get a button.
constexpr int kShownEquipSkills = 1;
constexpr float kAnyDistance = 99999;
constexpr float kAheadWithoutEnemy = 5;

/// The body of the enemy that is nearest in x, or a point ahead of the hero.
Vec2 GetMinXDisEnemyPos(const LevelController& level, const BattleUnitObjectData& hero) {
    const Vec3 body = hero.BodyPos();
    // The list is gathered around the hero's body and then compared by x alone. With the hero at x
    // 0, an enemy at (3, 8) wins over one at (4, 0).
    const UnitList enemies =
        level.GetCanAttackBattleEnemyListInRangeWithoutTarget(body, kAnyDistance, {}, BattleObjectCampType::ENEMY);
    const auto nearest =
        std::ranges::min_element(enemies, {}, [&](const UnitPtr& enemy) { return std::abs(enemy->mPos.x - body.x); });
    // With no enemy in the list the target is 5 units to the right of the hero's body at the same
    // height, so the caller has a point to aim at either way.
    return nearest == enemies.end() ? body.XY() + Vec2(kAheadWithoutEnemy, 0) : (*nearest)->BodyPos().XY();
}

void SendRoller(const LevelController& level, BattleUnitObjectData& hero, const std::string& skillID) {
    const Vec2 target = GetMinXDisEnemyPos(level, hero);
    Bag parameters = AimedAt(hero, target);
    // The target position keeps the hero's own x and takes only the height from the enemy. A hero
    // at x 2 and an enemy at (7, 3) give (2, 3).
    Param::TargetPos.Put(parameters, Vec2(hero.mPos.x, target.y));
    FireSkill(hero, skillID, std::move(parameters));
}

void CallFlyers(LevelScene& scene, const Static_BrickProp_t& prop) {
    const float extra =
        prop.Parameter.empty() ? 0 : GameFunction::GetSkillEffectValue(prop.Parameter, AttributeType::AddUnitCountBase);
    // The bound is inclusive, so one flyer comes even with no extra. An extra of 2.7 is cut to 2
    // and makes three. Only the first passes true for `isZheng`, so further drones fill the slots
    // from the other end.
    for (int i = 0; i <= TruncToInt(extra); ++i) scene.CreateNoPeopleFly(prop.Id, i == 0);
}

/// What one trigger of a prop of the kind `kCast` does; empty for a prop that no button can cast.
std::function<void()> CastOf(LevelScene& scene, const UnitPtr& hero, const Static_BrickProp_t& prop) {
    // The callables may run again after this function and its caller have returned. They refer to
    // the scene and the prop's row instead of copying them, so both must outlive the second
    // trigger.
    const std::string& id = prop.Id;
    if (id == Constant::HpProp_ID) return [hero, &prop] { FireSkill(*hero, prop.Parameter, {Param::MoveDir(0)}); };
    if (id == Constant::CarProp_ID) {
        return [&scene, hero, &prop] { SendRoller(scene.Controller(), *hero, prop.Parameter); };
    }
    if (id == Constant::IceXueProp_ID) {
        return [&scene, hero, &prop] {
            // The screen centre is read when the cast runs, so a second trigger uses the centre as
            // it is then.
            Bag parameters = PlacedAt(scene.mScreenCenterTran->XY());
            Param::MoveTargetPos.Put(parameters, scene.mScreenCenterTran->Position());
            FireSkill(*hero, prop.Parameter, std::move(parameters));
        };
    }
    if (id == Constant::NoPeopelFlyProp_ID || id == Constant::SphereLight_ID) {
        return [&scene, &prop] { CallFlyers(scene, prop); };
    }
    if (id == Constant::YiLiaoBao) {
        return [hero, &prop] {
            // One use fires three skills in this order, the row's own first and then the two fixed
            // ones.
            for (const char* skillID : {prop.Parameter.c_str(), "YiLiaoBao_2", "YiLiaoBao_1"}) {
                FireSkill(*hero, skillID, {Param::MoveDir(0)});
            }
        };
    }
    return {};
}

void ReleaseCast(LevelScene& scene, const UnitPtr& hero, const Static_BrickProp_t& prop) {
    const std::function<void()> cast = CastOf(scene, hero, prop);
    // A prop without a cast leaves here before the removal below, so it is not spent.
    if (!cast) return;
    scene.TriggerOnceOrTwice(cast);
    // One charge is taken for the use, whether the effect triggers once or twice.
    scene.Controller().RemoveSkillProp(prop.Id, 1);
}

bool ReleaseCarSkill(LevelScene& scene, const std::string& propID) {
    LevelController& level = scene.Controller();
    const bool firesAtOnce = propID == Constant::ForcePropSkill_ID || propID == Constant::OilPropSkill_ID;
    // While the car is pulling, only the two skills that fire at once and BlackTail are let
    // through. BlackTail still goes on to be aimed.
    if (!firesAtOnce && propID != Constant::BlackTail && level.Pull().IsAddForce()) {
        GameFunction::ShowTip("The current car is pulling bricks");
        return false;
    }
    // The skill must be held before the next step, since neither of the two calls is told which
    // skill it is to work on.
    level.Pull().HoldCarSkill(propID);
    firesAtOnce ? scene.ExcuteCarSkill() : scene.StarBrickDeal();
    return true;
}

bool ReleaseOnWall(LevelScene& scene, const Static_BrickProp_t& prop) {
    // The branches below use the car without testing for it, so the use is refused when there is
    // none.
    if (!scene.Car()) return false;
    if (prop.Id == Constant::OilProp_ID) {
        // The number is parsed once and captured by value, so both triggers apply the same chain
        // count.
        const auto chains = static_cast<float>(Utils::IntParseByString(prop.Parameter));
        scene.TriggerOnceOrTwice(
            [&scene, chains] { scene.Car()->ChangeCarAttribute(AttributeType::ChainCount, chains); });
        scene.Controller().RemoveSkillProp(prop.Id, 1);
    } else if (prop.Id == Constant::ForceProp_ID) {
        scene.TriggerOnceOrTwice([&scene, &prop] {
            scene.Car()->AddCarAttribute(AttributeType::PullForce, Utils::FloatParseByString(prop.Parameter), prop.Id);
        });
    } else if (prop.Id == Constant::StarProp_ID) {
        scene.SpecialBrickDeal();
    } else {
        return ReleaseCarSkill(scene, prop.Id);
    }
    return true;
}

/// The hero's AI fires the prop at his next target, and spends it then.
void QueueOnHero(LevelScene& scene, BattleUnitObjectData& hero, const std::string& propID) {
    // The double trigger is rolled here because the AI does the firing later. The second use is
    // simply queued as another entry, and TriggerAgain gets an empty action, which leaves just its
    // flash on the hero.
    hero.AddSkillPropID(propID);
    if (!scene.IsTriggerMultSkill()) return;
    hero.AddSkillPropID(propID);
    scene.TriggerAgain({});
}

}  // namespace

const Static_Skill_t* SkillOf(const Static_BrickProp_t& prop) {
    return StaticDataInterface::Skill().GetSkillData(prop.Parameter);
}

bool IsActiveEquipSkill(const Static_Skill_t* skill) { return skill && skill->Type == kActiveEquipSkillType; }

bool IsPassiveSkill(const Static_Skill_t* skill) { return skill && skill->Type == kPassiveEquipSkillType; }

bool IsShownPassiveSkill(const Static_Skill_t* skill) {
    // This test also turns null away before skill->SkillID is read below.
    if (!IsPassiveSkill(skill)) return false;
    const auto shown = StaticDataInterface::EquipSkillChange().GetAllEquipSkillIDsByType(kShownEquipSkills);
    return std::ranges::find(shown, skill->SkillID) != shown.end();
}

// Only a wall prop can be refused. For the other kinds the answer is true even when nothing
// happens, as with a score prop.
bool ReleaseProp(LevelScene& scene, const UnitPtr& hero, const Static_BrickProp_t& prop) {
    if (prop.Type == PropKind::kWall) return ReleaseOnWall(scene, prop);
    if (prop.Type == PropKind::kCast) {
        ReleaseCast(scene, hero, prop);
    } else if (prop.Type != PropKind::kScore) {
        QueueOnHero(scene, *hero, prop.Id);
    }
    return true;
}

}  // namespace keld
