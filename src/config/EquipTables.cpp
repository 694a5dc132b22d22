/*
 * Draws random equipment and answers how qualities, entries and suits follow one another. The row
 * order of the synthesis table is the ranking of qualities, and the entry lookups compare
 * qualities through it, so reordering those rows changes which entries count as unlocked. Entries
 * lead on to props through the attribute table. The quality draw also depends on the general
 * configs and on the kind of box being opened, so the result is not a matter of the equipment
 * tables alone.
 */
#include "config/EquipTables.h"

#include "app/util/RandomHelper.h"
#include "config/GeneralTables.h"
#include "config/PlayerFacts.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

// Values of the Type column: the random draw takes rows of the first kind, the lookup by position
// takes rows of the second.
constexpr int kWearable = 1;
constexpr int kMaterial = 2;

/// How many of the listed qualities count as passed by `quality`: the place after the last one it has reached.
size_t ReachedCount(const Static_EquipSkillChange_t& change, const std::string& quality) {
    // Qualities are compared by their place in this table, not as text.
    const StaticEquipSynthesis& ladder = StaticDataInterface::EquipSynthesis();
    size_t reached = 0;
    for (size_t i = 0; i < change.EquipQuality.size(); ++i) {
        // The scan does not stop at a quality that is out of reach, so the last one reached
        // decides. With listed ranks 2, 5 and 8, a quality of rank 6 gives 2.
        if (ladder.GetIndex(quality) >= ladder.GetIndex(change.EquipQuality[i])) reached = i + 1;
    }
    return reached;
}

}  // namespace

// Only QualityS changes the draw; the other types all share one pool.
std::string StaticEquip::GetRandomEquipID(EquipRanomType type) const {
    const bool wantsTopEntry = type == EquipRanomType::QualityS;
    const auto pool =
        Where([&](const auto& row) { return row.Type == kWearable && row.SSSEffectID.empty() != wantsTopEntry; });
    std::vector<int> weights;
    // Weights are collected in pool order so that each stands at the same place as its key in the
    // draw below.
    for (const Static_Equip_t* piece : pool) weights.push_back(piece->Weights);
    return RandomHelper::RandomItemByWeights(KeysOf(pool), weights);
}

std::string StaticEquip::GetTargetEquipID(int position) const {
    // The first matching row wins, and a position without a material gives an empty string.
    const auto* material =
        FirstWhere([&](const auto& row) { return row.Type == kMaterial && row.Position == position; });
    return material ? material->Id : std::string();
}

const Static_EquipAttribute_t* StaticEquipAttribute::GetRandomEquipAttributeByQuality(int quality) const {
    return RandomHelper::RandomItem(Where([&](const auto& row) { return row.Quality == quality; }));
}

std::string StaticEquipSkillChange::GetExchangeEntryID(const std::string& entryID, const std::string& quality) const {
    const Static_EquipSkillChange_t* change = Find(entryID);
    // The two lists may differ in length, so the count is capped: three qualities reached with two
    // entries listed gives the second entry. A count of 0, also used for an unknown entry, returns
    // the entry itself.
    const size_t reached = change ? std::min(ReachedCount(*change, quality), change->ChangeEntryID.size()) : 0;
    return reached > 0 ? change->ChangeEntryID[reached - 1] : entryID;
}

std::string StaticEquipSkillChange::GetNextEntryUnlockQuality(const std::string& entryID,
                                                              const std::string& quality) const {
    const Static_EquipSkillChange_t* change = Find(entryID);
    if (!change) return {};
    // The count of reached qualities is also the index of the next one: with 2 of 3 reached,
    // EquipQuality[2] is returned. When all are reached the result is empty.
    const size_t next = ReachedCount(*change, quality);
    return next < change->EquipQuality.size() ? change->EquipQuality[next] : std::string();
}

int StaticEquipSkillChange::GetEntryLevel(const std::string& entryID, const std::string& originEntryID) const {
    const Static_EquipSkillChange_t* change = Find(originEntryID);
    // An entry without a row of its own never changes and stands at level 1. With a row, levels
    // are places in the list counted from 1, and an entry outside the list gives 0.
    if (!change) return 1;
    const auto& entries = change->ChangeEntryID;
    const auto found = std::find(entries.begin(), entries.end(), entryID);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

std::vector<std::string> StaticEquipSkillChange::GetAllEquipSkillIDsByType(int type) const {
    std::vector<std::string> props;
    // Entries that have no attribute row or no prop are skipped. Props shared by several entries
    // are added again each time.
    const auto addPropOf = [&](const std::string& entryID) {
        const auto* entry = StaticDataInterface::EquipAttribute().GetEquipAttributeData(entryID);
        if (entry && !entry->PropID.empty()) props.push_back(entry->PropID);
    };
    for (const auto* change : Where([&](const auto& row) { return row.Type == type; })) {
        // The original entry is not taken from its list of replacements, so it is added separately
        // and comes first.
        addPropOf(change->ID);
        for (const std::string& entryID : change->ChangeEntryID) addPropOf(entryID);
    }
    return props;
}

const Static_EquipSynthesis_t* StaticEquipSynthesis::GetFirstEquipSynthesisByEquipQualityID(
    const std::string& quality) const {
    const Static_EquipSynthesis_t* step = Find(quality);
    if (!step) return nullptr;
    // Rows with the same EquipQuality form a tier. The row just found belongs to its own tier, so
    // this search has a match.
    return FirstWhere([&](const auto& row) { return row.EquipQuality == step->EquipQuality; });
}

const Static_EquipSynthesis_t* StaticEquipSynthesis::GetNextEquipSynthesisByEquipQualityID(
    const std::string& quality) const {
    const int rank = GetIndex(quality);
    // The top quality has no successor and returns its own row: with 10 rows, rank 9 stays at 9.
    // The test for a negative rank keeps an unknown quality from being answered with the first
    // row.
    return rank < 0 ? nullptr : All()[static_cast<size_t>(std::min(rank + 1, GetCount() - 1))];
}

int StaticEquipSynthesis::GetCurQualityStage(const std::string& quality) const {
    const Static_EquipSynthesis_t* step = Find(quality);
    if (!step) return 0;
    const auto tier = Where([&](const auto& row) { return row.EquipQuality == step->EquipQuality; });
    // Counts from 0 within the tier, so its third row gives 2. An unknown quality also gives 0 and
    // cannot be told from the first stage.
    return static_cast<int>(std::find(tier.begin(), tier.end(), step) - tier.begin());
}

std::string StaticEquipSynthesis::GetRandomEquipQuality() const {
    const StaticConfig& configs = StaticDataInterface::Configs();
    std::vector<std::string> qualities = {"1", "2", "3", "4", "5"};
    // Weights belong to the qualities by position, so both lists have to shrink together. This is
    // a local copy, and the erasing below leaves the configs as they are.
    std::vector<int> weights = configs.GetIntArrayDataById("EquipBoxQualityWeights");
    if (PlayerFacts::Current().OpenBoxKind() == ShopBoxKindType::Box4) {
        for (const std::string& excluded : configs.GetStringArrayDataById("EquipBoxInorgeQualitys")) {
            // Searched afresh for each exclusion, since every removal shifts the places behind it.
            // Removing "2" drops index 1 from both lists and moves "3" there.
            const auto found = std::find(qualities.begin(), qualities.end(), excluded);
            if (found == qualities.end()) continue;
            // The configured list may be shorter than the qualities, in which case there is no
            // weight to remove.
            if (const auto place = found - qualities.begin(); place < std::ssize(weights))
                weights.erase(weights.begin() + place);
            qualities.erase(found);
        }
    }
    return RandomHelper::RandomItemByWeights(qualities, weights);
}

float StaticEquipSlotUp::GetEquipSlotLvAdd(int level, EquipType type) const {
    // The type only picks the column handed to SumBelow; None has no column and adds nothing.
    switch (type) {
        case EquipType::Weapon: return SumBelow(level, &Static_EquipSlotUp_t::WeaponPct);
        case EquipType::Clothing: return SumBelow(level, &Static_EquipSlotUp_t::ClothesPct);
        case EquipType::Decoration: return SumBelow(level, &Static_EquipSlotUp_t::ShoePct);
        case EquipType::Tool: return SumBelow(level, &Static_EquipSlotUp_t::ToolPct);
        default: return 0;
    }
}

std::string StaticEquipGroup::GetNextEquipGroupBySuitID(const std::string& suitID) const {
    const Static_EquipGroup_t* first = First();
    // Besides answering for an empty table, this keeps the index below within range.
    if (!first) return {};
    if (suitID.empty()) return first->SuitId;
    const int place = IndexOfKey(suitID);
    const int last = GetCount() - 1;
    if (place < 0) return LastKey();
    // Past the end it steps back instead of wrapping round: with suits A, B and C, A gives B, B
    // gives C and C gives B. A single suit gives itself, because std::max keeps the index at 0.
    return All()[static_cast<size_t>(place < last ? place + 1 : std::max(0, last - 1))]->SuitId;
}

// Each container is made here, on first use, so that only this file compiles its code.
const StaticEquip& StaticDataInterface::Equip() { return Global<StaticEquip>(); }
const StaticEquipAttribute& StaticDataInterface::EquipAttribute() { return Global<StaticEquipAttribute>(); }
const StaticEquipPosition& StaticDataInterface::EquipPosition() { return Global<StaticEquipPosition>(); }
const StaticEquipSlotUp& StaticDataInterface::EquipSlotUp() { return Global<StaticEquipSlotUp>(); }
const StaticEquipSynthesis& StaticDataInterface::EquipSynthesis() { return Global<StaticEquipSynthesis>(); }
const StaticEquipSkillChange& StaticDataInterface::EquipSkillChange() { return Global<StaticEquipSkillChange>(); }
const StaticEquipStage& StaticDataInterface::EquipStage() { return Global<StaticEquipStage>(); }
const StaticEquipGroup& StaticDataInterface::EquipGroup() { return Global<StaticEquipGroup>(); }

}  // namespace keld
