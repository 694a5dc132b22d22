/*
 * Takes in the upgrade a player picks and turns it into effects on the run. ThreeChooseCallBack
 * records the id, keeps a lasting upgrade in mIntensifyDatas, drops the cached sums and then
 * applies what takes effect at once to props, score, car or hero. A prop can ask for a further
 * choice, which waits in mWaitingThreeChooseCount until no other such dialog is open. The getters
 * at the end sum mIntensifyDatas by area, by skill or by wall prop; two of them cache their sums,
 * so a change to that list must be followed by ClearAllThreeIntenfence.
 */
#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantProps.h"
#include "app/dialog/DialogManager.h"
#include "app/util/Utils.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/controller/PropKinds.h"
#include "level/controller/SkillFiring.h"
#include "level/controller/UpgradeRules.h"
#include "level/dialogs/DialogKeys.h"
#include "level/scene/LevelScene.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

// `EffectTypes`
constexpr std::string_view kSkillBonus = "2", kPropNow = "3", kPropOnWalls = "4", kHeroAttribute = "5";

/// Whether the upgrade changes that attribute alone.
bool Changes(const Static_Intensify_t& row, AttributeType attribute) {
    return TryParseLong(row.EffectIds) == static_cast<int64_t>(attribute);
}

/// False, and nothing added, when the record's two lists differ in length.
bool AddBonuses(AttributeMap& sums, const IntensifyData& upgrade) {
    // Ids "3;7" with values "0.5;10" add 0.5 under 3 and 10 under 7. Sums build up over calls: a
    // second upgrade with "3" and "0.5" brings 3 to 1.
    const std::vector<int> ids = Utils::ParseIntStrings(upgrade.effectIDs, ';');
    const std::vector<float> values = Utils::ParseFloatStrings(upgrade.effectValues, ';');
    if (ids.size() != values.size()) return false;
    for (size_t i = 0; i < ids.size(); ++i) sums[static_cast<AttributeType>(ids[i])] += values[i];
    return true;
}

}  // namespace

PickCallback LevelController::PickTaker() {
    return [this](const std::string& intensifyID, bool) { ThreeChooseCallBack(intensifyID); };
}

void LevelController::BeginPick() {
    // Comes before the id is looked at, so a choice closed with nothing picked still ends the
    // pause. A run that has ended is not resumed.
    if (!mIsRunEnded) Resume();
    mSkillBaseAttrCacheDic.Clear();
    mSkillEffectAllCacheDic.Clear();
}

void LevelController::ThreeChooseCallBack(const std::string& intensifyID, bool) {
    BeginPick();
    if (intensifyID.empty()) return;
    // Recorded before the look-up and for every effect type, since ReapplyHeroUpgrades works from
    // these ids. An unknown id stays in the list and is skipped there.
    mAllIntensifyIDs.push_back(intensifyID);
    const Static_Intensify_t* row = FindUpgrade(intensifyID);
    if (!row) return;
    // These two types are used up at the pick. In mIntensifyDatas they would also enter the area
    // sums, which do not look at the effect type.
    const bool isLasting = row->EffectTypes != kPropNow && row->EffectTypes != kHeroAttribute;
    if (isLasting) {
        mIntensifyDatas.push_back({row->ID, row->EffectAreas, row->EffectIds, row->EffectTypes, row->FactorIds,
                                   row->EffectCounts, row->Round});
    }
    // Has to follow the push above: sums cached earlier lack the new upgrade.
    ClearAllThreeIntenfence();
    // The steps below work on the scene and the hero. Without them the pick is recorded, but
    // nothing is applied or saved here.
    if (!mScene || !mBattlePlayerObjectData) return;
    if (isLasting) AfterPick(*row);
    if (row->EffectTypes == kPropNow) GrantProp(*row);
    ApplyToHero(*row);
    SaveBattleInfo();
}

// EffectIds names the prop. One without automatic release goes to AddSkillProp with EffectCounts
// as its number; the others act at once according to their type and do not read EffectCounts.
void LevelController::GrantProp(const Static_Intensify_t& row) {
    const Static_BrickProp_t* prop = StaticDataInterface::BrickProp().GetBrickPropData(row.EffectIds);
    if (!prop) return;
    if (prop->ReleaseType != static_cast<int>(ReleaseType::GetAutoRelease)) {
        AddSkillProp(prop->Id, Utils::IntParseByString(row.EffectCounts));
    } else if (prop->Type == PropKind::kScore) {
        ChangeScore(static_cast<float>(Utils::IntParseByString(prop->Parameter)));
    } else if (prop->Type == PropKind::kWall) {
        AddSkillProp(prop->Id, 1, true);
    } else if (prop->Type == PropKind::kCast && !prop->Parameter.empty()) {
        // Parameter holds a skill id for this type, while for a score prop it holds the points.
        BattleUnitObjectData& hero = Hero();
        FireSkill(hero, prop->Parameter, AimedAt(hero, Scene()->GetRandomBulletPos(prop->Parameter)));
        const Static_Skill_t* skill = StaticDataInterface::Skill().GetSkillData(prop->Parameter);
        if (skill && skill->IsSave == 1) SaveSpecailBrickDic(prop->Id, 1);
    } else if (prop->Type == PropKind::kSupport) {
        if (prop->Id == Constant::ThreeProp_ID) OpenExtraThreeChoose();
        if (prop->Id == Constant::RobatProp_ID) Scene()->CreateRobotUnit(prop->Id);
    }
}

void LevelController::ApplyToHero(const Static_Intensify_t& row) {
    // Called for every pick, so it filters by itself. The row is matched on
    // CommonDamageReduceBase, but the change is made through CommonDamageReduce.
    if (row.EffectTypes != kHeroAttribute || !Changes(row, AttributeType::CommonDamageReduceBase)) return;
    Hero().mAttributeComponent.ChangeBaseAbilityByType(AttributeType::CommonDamageReduce,
                                                       Utils::FloatParseByString(row.EffectCounts));
}

void LevelController::ReapplyHeroUpgrades() {
    if (!mBattlePlayerObjectData) return;
    // An id picked twice is applied twice, as FindUpgrades returns a row for each entry.
    for (const Static_Intensify_t* row : FindUpgrades(mAllIntensifyIDs)) ApplyToHero(*row);
}

void LevelController::AfterPick(const Static_Intensify_t& row) {
    if (row.EffectAreas == "Car") ApplyToCar(row);
    if (Changes(row, AttributeType::GetScoreBase))
        ChangeScore(static_cast<float>(Utils::IntParseByString(row.EffectCounts)));
    // Has an effect just for the few props FirePermanentProp knows; GetIntensifyDataByEffectArea
    // counts this type of upgrade for the walls.
    if (row.EffectTypes == kPropOnWalls) FirePermanentProp(row.EffectIds);
}

void LevelController::ApplyToCar(const Static_Intensify_t& row) {
    using enum AttributeType;
    // Stands before the check for a car, because the extra prop needs only the car's table row.
    if (Changes(row, ReleaseSkillCountBase))
        AddSkillProp(PlayerCarPropID(), Utils::IntParseByString(row.EffectCounts), true);
    if (!Car()) return;
    if (Changes(row, UseOilAddForceCountPct))
        Car()->ChangeCarAttribute(UseOilAddForceCount, Utils::FloatParseByString(row.EffectCounts));
    if (Changes(row, ChainCountBase))
        Car()->ChangeCarAttribute(ChainCountBase, static_cast<float>(Utils::IntParseByString(row.EffectCounts)));
}

void LevelController::FirePermanentProp(const std::string& propID) {
    const Static_BrickProp_t* prop = StaticDataInterface::BrickProp().GetBrickPropData(propID);
    if (!prop || (!prop->Parameter.empty() && !prop->Model.empty())) return;
    // The two field props are placed at the centre of the screen, the third at the hero's
    // position. Any other id fires nothing and is not saved.
    const bool isField = propID == Constant::IceZhenProp_ID || propID == Constant::DuZhen_ID;
    if (!isField && propID != Constant::DianCiHuZao_1) return;
    BattleUnitObjectData& hero = Hero();
    FireSkill(hero, prop->Parameter, PlacedAt(isField ? mScene->mScreenCenterTran->XY() : hero.mPos.XY()));
    SaveSpecailBrickDic(propID, 1);
}

void LevelController::OpenExtraThreeChoose() {
    ++mWaitingThreeChooseCount;
    UpdateExtraThreeChoose();
}

void LevelController::UpdateExtraThreeChoose() {
    if (mWaitingThreeChooseCount == 0 || mIsRunEnded) return;
    Pause();
    // The level is paused even when a choice is already open. The waiting one keeps its place in
    // the count until a later call finds the dialog gone.
    if (DialogManager::Instance()->IsDialogExist(Constant::ThreeChooseDialog)) return;
    --mWaitingThreeChooseCount;
    // The pause ends with the pick, in a mode whose picks do not end pauses too.
    const PickCallback pick = [this](const std::string& intensifyID, bool) {
        ThreeChooseCallBack(intensifyID);
        if (!mIsRunEnded) Resume();
    };
    DialogManager::Instance()->CreateDialog(Constant::ThreeChooseDialog,
                                            {DialogParam::IsThree(true), DialogParam::PickCallBack(pick)});
}

bool LevelController::IsChoosing() const {
    // Both halves are needed: the count drops just before the dialog is created, so an open choice
    // is no longer part of it.
    return mWaitingThreeChooseCount > 0 || DialogManager::Instance()->IsDialogExist(Constant::ThreeChooseDialog);
}

void LevelController::ClearAllThreeIntenfence() {
    mIntensifyAttrDataByEffectAreaDic.Clear();
    mIntensifyDataBySkillIDDic.Clear();
}

AttributeMap LevelController::GetIntensifyAttrDataByEffectArea(const std::string& effectArea) {
    // Sums are kept per area until ClearAllThreeIntenfence, so the list is walked once per area
    // between picks.
    if (const AttributeMap* known = mIntensifyAttrDataByEffectAreaDic.Find(effectArea)) return *known;
    AttributeMap sums;
    for (const IntensifyData& upgrade : mIntensifyDatas) {
        if (upgrade.effectAreas == effectArea) AddBonuses(sums, upgrade);
    }
    return mIntensifyAttrDataByEffectAreaDic.Set(effectArea, std::move(sums));
}

AttributeMap LevelController::GetIntensifyDataBySkillID(const std::string& skillID, const std::string& effectArea,
                                                        bool isNeedReCalute) {
    // A forced recalculation neither reads the cache nor writes to it, so the stored sums stay as
    // they were.
    const AttributeMap* known = isNeedReCalute ? nullptr : mIntensifyDataBySkillIDDic.Find(skillID);
    if (known) return *known;
    AttributeMap sums;
    for (const IntensifyData& upgrade : mIntensifyDatas) {
        if (upgrade.effectTypes != kSkillBonus || upgrade.effectAreas != effectArea || upgrade.factorIds != skillID)
            continue;
        // A record with uneven lists is logged and left out; the other upgrades still count.
        if (!AddBonuses(sums, upgrade)) LogError("{0}：effectIDs和effectValues的个数不同", upgrade.intensifyID);
    }
    if (!isNeedReCalute) mIntensifyDataBySkillIDDic.Set(skillID, sums);
    return sums;
}

LevelController::PropCounts LevelController::GetIntensifyDataByEffectArea(const std::string& effectArea) const {
    PropCounts counts;
    for (const IntensifyData& upgrade : mIntensifyDatas) {
        if (upgrade.effectTypes != kPropOnWalls || upgrade.effectAreas != effectArea) continue;
        counts[upgrade.effectIDs] += Utils::IntParseByString(upgrade.effectValues);
    }
    // Added whatever the area. Upgrades giving a prop 1 and 2 and an entry of 1 here make 4.
    for (const auto& [propID, count] : GameFunction::GetBrickAdd()) counts[propID] += count;
    return counts;
}

}  // namespace keld
