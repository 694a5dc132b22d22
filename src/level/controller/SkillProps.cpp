/*
 * Keeps the skill props of a run, which lie with three holders, and works out the figures of
 * skills. Each way of adding goes to one holder, while counting and removing walk kHolders in the
 * same order, so the count that is reported is the one that is used up next. The damage and base
 * attributes of a skill are worked out on first request and then come from caches, which last
 * until the run is reset.
 */
#include "app/util/RandomHelper.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "level/controller/LevelController.h"
#include "level/hud/SelfSkillItem.h"
#include "level/scene/LevelScene.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/stats/SkillValues.h"

namespace keld {
namespace {

/// Who is asked for a prop first.
constexpr LevelController::PropCounts LevelController::*kHolders[] = {
    &LevelController::mEquipPropIDDic, &LevelController::mCarPropIDDic, &LevelController::mDropPropIDDic};

/// Gives the prop to the holder of a button of its own.
void AddWithButton(LevelController::PropCounts& counts, SelfSkillItem& button, const std::string& propID, int count) {
    // Without a prop the button is hidden and no count is kept.
    if (propID.empty()) return button.GetNode().SetActive(false);
    counts[propID] += count;
    button.GetNode().SetActive(true);
    button.Init(propID);
}

int GetPropSort(const std::string& propID) {
    const Static_BrickProp_t* prop = StaticDataInterface::BrickProp().GetBrickPropData(propID);
    return prop ? prop->Quality : 0;
}

}  // namespace

void LevelController::AddSkillProp(const std::string& propID, int count, bool) {
    if (propID.empty()) return;
    // Has to be asked before the count is raised, because indexing creates the entry.
    const bool isNew = !mDropPropIDDic.Contains(propID);
    mDropPropIDDic[propID] += count;
    // Before there is a scene only the count changes, as there are no buttons to update.
    if (!mScene) return;
    if (isNew && StaticDataInterface::BrickProp().GetBrickPropData(propID)) Scene()->AddBattleSelfItem(propID);
    Scene()->RefreshBattleSelfItem();
}

void LevelController::AddCarSkillProp(const std::string& propID, int count) {
    AddWithButton(mCarPropIDDic, *Scene()->mBattleCarSkillItem, propID, count);
}

void LevelController::AddEquipSkillProp(const std::string& propID, int count) {
    AddWithButton(mEquipPropIDDic, *Scene()->mBattleEquipSkillItem, propID, count);
}

int LevelController::GetSkillPropCount(const std::string& propID) const {
    for (const auto holder : kHolders) {
        // The holders are not added up: with 2 at the equipment and 5 dropped, the answer is 2
        // until those are gone.
        if (const int count = (this->*holder).Get(propID); count > 0) return count;
    }
    return 0;
}

void LevelController::RemoveSkillProp(const std::string& propID, int count) {
    for (const auto holder : kHolders) {
        PropCounts& counts = this->*holder;
        if (counts.Get(propID) <= 0) continue;
        // A used up entry is removed and not left at 0, so that AddSkillProp sees the prop as new
        // when it is picked up again and asks the scene for its button.
        if ((counts[propID] -= count) <= 0) counts.Remove(propID);
        return;
    }
}

std::vector<std::string> LevelController::SortPropByQuality(std::vector<std::string> propIDs) {
    // The lowest quality comes first, equal ones keep their order, and a prop without a row ranks
    // as 0.
    std::ranges::stable_sort(propIDs, {}, GetPropSort);
    return propIDs;
}

float LevelController::GetSkillDamage(const std::string& skillID, const Static_Skill_t& row) {
    // Once a figure is known, `row` is no longer looked at.
    if (const float* known = mSkillCaluteDemageDic.Find(skillID)) return *known;
    return mSkillCaluteDemageDic.Set(skillID, GameFunction::GetSkillBaseAttack(skillID, row.SkillRatio));
}

SkillAttrMap LevelController::GetSkillBaseAttr(const std::string& skillID) {
    if (const SkillAttrMap* known = mSkillBaseAttrCacheDic.Find(skillID)) return *known;
    const StaticSkill& skills = StaticDataInterface::Skill();
    const Static_Skill_t* row = skills.GetSkillData(skillID);
    // An unknown skill, or one whose group has no row, gets empty attributes, and these are not
    // cached.
    if (!row || (!row->GroupID.empty() && !skills.GetSkillData(row->GroupID))) return {};
    return mSkillBaseAttrCacheDic.Set(
        skillID, GameFunction::GetSkillBaseAttr(skillID, GameFunction::GetOwnedSkillLevel(skillID)));
}

int LevelController::GetSkillExtraTriggerCount() {
    const auto count = static_cast<int>(std::ranges::count_if(mSkillExtraTriggerCountProprity, [](float chance) {
        // Each entry rolls for itself, so several can hit at once. A chance of 0.25 becomes 25 and
        // hits on any roll below that.
        return chance * 100 > static_cast<float>(RandomHelper::RandomRange(0, 100));
    }));
    if (count > 0) LogWarn("额外触发:{}", count);
    return count;
}

}  // namespace keld
