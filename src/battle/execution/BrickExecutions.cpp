/*
 * Runs the two skills that name a brick prop. One hands the wall a number of bricks to change,
 * once, in its first active update. The other has the hero cast the prop's own skill directly, and
 * it asks in every active update whether that prop is still in effect before it does so. Its
 * active phase therefore lasts until the cast has been tried, however short `mNeedTime` is.
 */
#include "battle/execution/BrickExecutions.h"

#include "app/core/ConstantProps.h"
#include "battle/level/ActiveLevel.h"
#include "battle/level/WallInterfaces.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/LevelTables.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

/// None for a prop that this skill cannot cast.
std::optional<Vec2> PlaceOfProp(const std::string& propId, const BattleUnitObjectData& hero) {
    if (propId == Constant::DianCiHuZao_1) return hero.mPos.XY();
    const BattleStage* scene = ActiveScene();
    const bool isField = propId == Constant::IceZhenProp_ID || propId == Constant::DuZhen_ID;
    if (isField && scene && scene->mScreenCenterTran) return scene->mScreenCenterTran->XY();
    return {};
}

}  // namespace

REGISTER_CLASS(SkillConfig_BrickCount);
REGISTER_CLASS(SkillConfig_BrickCreateUnit);

void BrickSkillConfig::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    FIELD(mNeedTime);
    FIELD(mBrickPropID);
    FIELD(mEffectObj);
}

void SkillConfig_BrickCount::Describe(Fields& fields) {
    BrickSkillConfig::Describe(fields);
    FIELD(mBrickPropCount);
}

void SkillConfig_BrickCreateUnit::Describe(Fields& fields) {
    BrickSkillConfig::Describe(fields);
    FIELD(mSkillIDs);
}

void BattleBrickCountExecution::Execute(BattleUnitObjectData& caster, float /*dt*/) {
    if (!mIsFirstActiveUpdate) return;
    ShowEffect(Config().mEffectObj, caster.mPos);
    if (IBrickWall* wall = ActiveWall()) {
        wall->RandomBrickCount(Config().mBrickPropCount, Config().mBrickPropID);
    } else {
        LogWarn("\"{}\" found no wall", Config().Name);
    }
}

void BattleBrickCreateUnitExectuion::Execute(BattleUnitObjectData& caster, float /*dt*/) {
    if (mIsFirstActiveUpdate) ShowEffect(Config().mEffectObj, caster.mPos);
    const BattleController* controller = ActiveController();
    if (mIsCreateBrick || (controller && controller->JudgeIsContainSpecialBrick(Config().mBrickPropID))) return;
    // Set before the cast and kept even if that fails, so a prop that cannot be cast warns once
    // and the skill can still end.
    mIsCreateBrick = true;
    CastProp();
}

void BattleBrickCreateUnitExectuion::OnActiveTimeOver() {
    // Until then the phase stays active and this is called again in each update. With an
    // `mNeedTime` of 1 and a field that goes after 4 seconds, the cast and the change to recovery
    // both fall in the update at 4.
    if (mIsCreateBrick) UnitSkillOf::OnActiveTimeOver();
}

void BattleBrickCreateUnitExectuion::CastProp() const {
    const std::string& propId = Config().mBrickPropID;
    const auto* prop = StaticDataInterface::BrickProp().GetBrickPropData(propId);
    BattleUnitObjectData* hero = ActiveHero();
    // A missing table row, a missing hero and an unsupported prop all end as no place, and so in
    // the same warning.
    const std::optional<Vec2> place = prop && hero ? PlaceOfProp(propId, *hero) : std::nullopt;
    if (!place) return LogWarn("\"{}\" cannot cast the prop \"{}\"", Config().Name, propId);
    hero->StartAttack(hero->CreateBattleSkillData(prop->Parameter), false,
                      {Param::MoveDir(0), Param::TargetPos(*place), Param::SkillIDs(Config().mSkillIDs)});
    // Notes the prop under the ID that `Execute` asks about.
    ActiveController()->SaveSpecailBrickDic(propId, 1);
}

}  // namespace keld
