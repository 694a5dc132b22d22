/*
 * Turns the player's lasting growth into attribute maps, from one of two systems that exclude each
 * other. A remote switch, read on every call, decides between the unlocked talent nodes and the
 * manor. GetTalentTreeAttr hides that choice, and GetManorUnlockAttr comes back empty while the
 * talent tree is in use, so callers can add both results without asking which system is on.
 */
#include "model/rules/stats/GrowthStats.h"

#include <algorithm>

#include "app/remote/RemoteConfigLoader.h"
#include "config/ManorTables.h"
#include "config/TalentTables.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"
#include "model/rules/stats/Attributes.h"

namespace keld::GameFunction {

namespace {

// Growth is linear in the levels: HpAdd 10 over 5 levels adds 50 to MaxHpBase. PowerPct is added
// to the flat pull force, not to a percentage.
void AddStrengthLevels(AttributeMap& attributes, ManorStrengthType type, const Static_ManorStrength_t& stage,
                       int levels) {
    const auto count = static_cast<float>(levels);
    switch (type) {
        case ManorStrengthType::Hp: attributes[AttributeType::MaxHpBase] += stage.HpAdd * count; break;
        case ManorStrengthType::Attack: attributes[AttributeType::AttackPct] += stage.AttackPct * count; break;
        case ManorStrengthType::Force: attributes[AttributeType::PullForceBase] += stage.PowerPct * count; break;
        default: break;
    }
}

}  // namespace

bool IsTalentTreeInUse() { return RemoteConfigLoader::Instance()->mRemoteConfigFunctionController.IsSwitchTalent(); }

AttributeMap GetTalentTreeAttr(const std::string& area) {
    return IsTalentTreeInUse() ? GetDrillAttrDataByEffectArea(area) : GetManorStrengthAttr(area);
}

AttributeMap GetDrillAttrDataByEffectArea(const std::string& area) {
    AttributeMap attributes;
    for (const std::string& drillID : UserModel::Instance().mUnlockDrillIds) {
        const auto* node = StaticDataInterface::Drill().GetDrillData(drillID);
        // Nodes that have no row or serve another area are passed over without a log entry.
        if (!node || node->EffectAreas != area) continue;
        if (const std::optional<int> id = ParseExactly<int>(node->EffectIds)) {
            AddAttribute(attributes, *id, node->EffectCounts);
        } else {
            LogError("Talent {}: '{}' is no attribute id", drillID, node->EffectIds);
        }
    }
    return attributes;
}

AttributeMap GetManorStrengthAttr(const std::string& area) {
    const UserModel& user = UserModel::Instance();
    const auto& stages = StaticDataInterface::ManorStrength();
    // The keys start at 0 so that they are present even when no level has been earned.
    AttributeMap attributes = {
        {AttributeType::AttackPct, 0.0f}, {AttributeType::MaxHpBase, 0.0f}, {AttributeType::PullForceBase, 0.0f}};
    // Stages below the current one count as complete: each strength gets the stage's full
    // LvUpLimit, whatever level the records hold.
    for (int stage = 0; stage < user.mManorStage; ++stage) {
        const auto* finished = stages.GetDataByStage(stage);
        if (!finished) continue;
        for (const auto type : {ManorStrengthType::Hp, ManorStrengthType::Attack, ManorStrengthType::Force}) {
            AddStrengthLevels(attributes, type, *finished, finished->LvUpLimit);
        }
    }
    // The levels of the first stage already earn at the rates of the second.
    if (const auto* current = stages.GetDataByStage(std::max(1, user.mManorStage))) {
        // The levels that the finished stages account for are taken off first: with 20 of them, a
        // strength at level 23 earns 3 levels at the current rates. The clamp keeps a strength
        // below that number from subtracting.
        const int finishedLevels = stages.GetCurAllUpLimitLv(user.mManorStage - 1);
        for (const auto& [type, strength] : user.mManorStrengthInfoDic) {
            AddStrengthLevels(attributes, type, *current, std::max(0, strength.level - finishedLevels));
        }
    }
    // Strengths were summed for both areas, so what belongs to the other one is removed here.
    // Every area except the hero's is treated as the car's.
    if (area == kHeroArea) {
        attributes.Remove(AttributeType::PullForceBase);
    } else {
        attributes.Remove(AttributeType::MaxHpBase);
        attributes.Remove(AttributeType::AttackPct);
    }
    return attributes;
}

AttributeMap GetManorUnlockAttr(int areaType) {
    AttributeMap attributes;
    if (IsTalentTreeInUse()) return attributes;
    for (const auto* level :
         StaticDataInterface::ManorStrengthLv().GetDatasByLessThanLv(UserModel::Instance().ManorTotalLevel())) {
        const auto* entry = StaticDataInterface::ManorAttribute().GetManorAttributeData(level->EntryID);
        // An unlocked level adds nothing if its entry has no row or applies to the other area.
        if (entry && entry->AreaType == areaType) AddAttributes(attributes, entry->EffectId, entry->EffectValue);
    }
    return attributes;
}

}  // namespace keld::GameFunction
