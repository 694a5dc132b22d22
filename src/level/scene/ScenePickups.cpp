// LevelScene: what a pickup does when it reaches the hero.

#include "app/core/ConstantProps.h"
#include "app/text/Translation.h"
#include "app/util/Utils.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleUnitConfig.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Text.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/controller/SkillFiring.h"
#include "level/scene/LevelScene.h"
#include "level/scene/PropRelease.h"

namespace keld {
namespace {

/// A skill row's `ChoosePosType`.
enum class SkillPlace { TargetArea, ScreenCenter, Hero };

// These props share one route in CreditSupportProp: each makes a robot stored under its own prop
// ID, so no second one of the same kind joins it.
bool IsRobotProp(const std::string& id) {
    return id == Constant::RobatProp_ID || id == Constant::FireRobatProp_ID || id == Constant::LightRobatProp_ID ||
           id == Constant::DuYeFire_ID;
}

}  // namespace

// Credits a load in two independent steps: score for a non-zero bulletCount, then the effect of
// its prop. A load whose propID has no row stops after the score.
void LevelScene::CreditPickup(const DropGoodInfo& pickup) {
    LevelController& level = Controller();
    if (pickup.bulletCount != 0) {
        // The score does not grow with bulletCount: it is 1 plus the car's bonus, so a bonus of
        // 0.5 makes 1.5 for one pickup.
        level.ChangeScore(1 + (mCarCtr ? mCarCtr->GetCarAttributeValue(AttributeType::ExtraGetScorePB) : 0));
    }
    const Static_BrickProp_t* prop = StaticDataInterface::BrickProp().GetBrickPropData(pickup.propID);
    if (!prop) return;
    const auto release = static_cast<ReleaseType>(prop->ReleaseType);
    // A click-release prop goes into stock for the player to use later. The switch below handles
    // props that act on arrival.
    if (release == ReleaseType::GetClickRelease) return level.AddSkillProp(prop->Id, 1);
    if (release != ReleaseType::GetAutoRelease) return;
    switch (prop->Type) {
        case PropKind::kScore: return level.ChangeScore(static_cast<float>(Utils::IntParseByString(prop->Parameter)));
        case PropKind::kWall: return level.AddSkillProp(prop->Id, 1);
        case PropKind::kCast: return CastPickupSkill(*prop);
        case PropKind::kSupport: return CreditSupportProp(*prop, TruncToInt(pickup.bulletCount));
    }
}

void LevelScene::CastPickupSkill(const Static_BrickProp_t& prop) {
    LevelController& level = Controller();
    // The increment must stay last in this condition, so that only Lightning under turn limits is
    // counted. The first pickup raises the count to 1 and casts; the second raises it to 2 and
    // just makes the hero speak.
    if (prop.Id == Constant::Lightning_ID && HasTurnLimits() && ++mLightBrickActiveCount > 1)
        return SayOncePerTurn(prop);
    const bool feedsDome = prop.Id == Constant::DianCiHuZaoBrick;
    // For this one prop the caster is the unit held in mDianCiHuZhaoRoleObj, which fires two fixed
    // skills. Other props make the hero fire the skill named in their Parameter. Without the
    // caster nothing is fired or saved.
    const UnitPtr caster = feedsDome ? level.mDianCiHuZhaoRoleObj : level.mBattlePlayerObjectData;
    if (!caster) return;
    using Ids = std::vector<std::string>;
    for (const std::string& skillID : feedsDome ? Ids{"DianCiHuZao_2", "DianCiHuZao_3"} : Ids{prop.Parameter}) {
        const Static_Skill_t* skill = StaticDataInterface::Skill().GetSkillData(skillID);
        if (!skill) continue;
        FireSkill(*caster, skillID, AimedAt(*caster, GetRandomBulletPos(skillID)));
        // Saved under the prop's ID rather than the skill's, once for each fired skill marked
        // IsSave.
        if (skill->IsSave == 1) level.SaveSpecailBrickDic(prop.Id, 1);
    }
}

// The special IDs are tried in turn and the first match ends the call, so an ID should belong to
// one branch only.
void LevelScene::CreditSupportProp(const Static_BrickProp_t& prop, int charges) {
    LevelController& level = Controller();
    if (prop.Id == Constant::ThreeProp_ID) return level.OpenExtraThreeChoose();
    if (prop.Id == Constant::IceUAV_ID) return CreateIceUAV(prop.Id);
    if (IsRobotProp(prop.Id)) {
        if (!level.mBattleRobatObjectDatas.Contains(prop.Id)) return CreateRobotUnit(prop.Id);
        // A robot of this kind is already there. Under turn limits the hero says so, otherwise the
        // pickup passes silently.
        if (HasTurnLimits()) SayOncePerTurn(prop);
        return;
    }
    for (const auto& [propID, unitPropID] : kChargedSummons) {
        if (prop.Id == propID) return ChargeSummon(propID, unitPropID, charges);
    }
    if (prop.Id != Constant::XingFenJi) return;
    // The prop's own skill comes first, then the four fixed ones, all fired by the hero within
    // this call. IDs without a row are skipped.
    for (const char* skillID : {prop.Parameter.c_str(), "XingFenJi_1", "XingFenJi_2", "XingFenJi_3", "XingFenJi_4"}) {
        if (!StaticDataInterface::Skill().GetSkillData(skillID)) continue;
        FireSkill(level.Hero(), skillID, {Param::MoveDir(0)});
    }
}

// Charges are added on every pickup, but the summon is fired only while it is not on the field. A
// first pickup of 3 charges adds 3 and summons; a second of 2 only adds 2.
void LevelScene::ChargeSummon(const std::string& propID, const std::string& unitPropID, int charges) {
    LevelController& level = Controller();
    level.AddOtherUnitSkillProp(propID, charges);
    const Static_BrickProp_t* unitProp = StaticDataInterface::BrickProp().GetBrickPropData(unitPropID);
    if (!unitProp || level.IsSummonOnField(propID)) return;
    BattleUnitObjectData& hero = level.Hero();
    FireSkill(hero, unitProp->Parameter, PlacedAt(hero.mPos.XY()));
    level.SaveSpecailBrickDic(unitPropID, 1);
    // Marks the summon under propID, the same key that the check above reads. Under another key,
    // the next pickup would summon again.
    level.AddSummonOnField(propID);
}

void LevelScene::SayOncePerTurn(const Static_BrickProp_t& prop) const {
    const Static_Skill_t* skill = SkillOf(prop);
    BattleUnitConfig* hero = Controller().Hero().Config();
    if (!skill || !hero) return;
    // The sentence is translated before the name is put in, so a translation has to keep the
    // <name> placeholder.
    hero->Talk(ReplaceAll(StringExtensions::GetTranslation("<name> can only take effect once per turn."), "<name>",
                          StringExtensions::GetTranslation(skill->SkillName)),
               true);
}

Vec2 LevelScene::GetRandomBulletPos(const std::string& skillID) const {
    const Static_Skill_t* skill = StaticDataInterface::Skill().GetSkillData(skillID);
    // A skill with no row, or with a PosArea of 0, aims into the first area; other values of
    // PosArea use the second.
    return skill && skill->PosArea != 0 ? RandomPointBetween(*mRandomStartTran_1, *mRandomEndTran_1)
                                        : RandomPointBetween(*mRandomStartTran, *mRandomEndTran);
}

// Fires a prop's skill from the hero at the place its ChoosePosType asks for: a random aim point,
// the screen centre or the hero. A missing row, or a value outside the three places, fires
// nothing.
void LevelScene::SpecailSkillAttack(const std::string& propID) {
    LevelController& level = Controller();
    const Static_BrickProp_t* prop = StaticDataInterface::BrickProp().GetBrickPropData(propID);
    const Static_Skill_t* skill = prop ? SkillOf(*prop) : nullptr;
    if (!skill) return;
    BattleUnitObjectData& hero = level.Hero();
    switch (static_cast<SkillPlace>(skill->ChoosePosType)) {
        case SkillPlace::TargetArea:
            return FireSkill(hero, skill->SkillID, AimedAt(hero, GetRandomBulletPos(skill->SkillID)));
        case SkillPlace::ScreenCenter: return FireSkill(hero, skill->SkillID, PlacedAt(mScreenCenterTran->XY()));
        case SkillPlace::Hero: return FireSkill(hero, skill->SkillID, PlacedAt(hero.mPos.XY()));
    }
}

}  // namespace keld
