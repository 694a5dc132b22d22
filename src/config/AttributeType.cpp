/*
 * Builds the lists of attribute ids and names from KELD_STATS, once, on the first call that needs
 * them. NamesByMember collects them in a map, whose key order gives the sorted list that
 * IsAttributeType searches.
 */
#include "config/AttributeType.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace keld {
namespace {

#define KELD_STAT_ID(name, id) AttributeType::name,
constexpr AttributeType kStats[] = {KELD_STATS(KELD_STAT_ID)};
#define KELD_STAT_NAME(name, id) #name,
constexpr const char* kStatNames[] = {KELD_STATS(KELD_STAT_NAME)};

// The order must match the offsets 1 to 5 in the enum, because the loop below counts up through
// it: Hp, 202, starts at 20200 and names 20201 HpBase.
constexpr std::array kPartSuffixes = {"Base", "Add", "Pct", "FinalAdd", "FinalPct"};

std::map<AttributeType, std::string> NamesByMember() {
    std::map<AttributeType, std::string> names;
    for (size_t i = 0; i < std::size(kStats); ++i) {
        names[kStats[i]] = kStatNames[i];
        int part = static_cast<int>(kStats[i]) * 100;
        for (const char* suffix : kPartSuffixes) names[AttributeType{++part}] = std::string(kStatNames[i]) + suffix;
    }
    names[AttributeType::Max] = "Max";
    // These ids already have a regular name from the loop. The assignment replaces it, so each id
    // keeps one name, the spelling found in data files.
    names[AttributeType::ReductionTimeOfBotanicalGardenParkPct] = "ReductionTimeOfBotanicalGardenParkPct";
    names[AttributeType::BotanicalGardenYieldGainParkPct] = "BotanicalGardenYieldGainParkPct";
    names[AttributeType::HiHitRecoveryHpAdd] = "HiHitRecoveryHpAdd";
    names[AttributeType::FireBuffDamageyPct] = "FireBuffDamageyPct";
    names[AttributeType::LDuCommonSkillDamageFinalAdd] = "LDuCommonSkillDamageFinalAdd";
    return names;
}

struct Catalogue {
    Catalogue() {
        names.names.clear();
        for (const auto& [type, name] : NamesByMember()) {
            members.push_back(type);
            names.names.push_back(name);
            names.values.push_back(static_cast<int>(type));
        }
    }

    std::vector<AttributeType> members;
    EnumNames names{"", std::initializer_list<AttributeType>{}};
};

const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

std::span<const AttributeType> AllStats() { return kStats; }

std::span<const AttributeType> AllAttributeTypes() { return TheCatalogue().members; }

// Max is in the sorted list but is only a boundary, so 10000 is refused.
bool IsAttributeType(int id) {
    const AttributeType type{id};
    return type != AttributeType::Max && std::ranges::binary_search(AllAttributeTypes(), type);
}

const EnumNames& NamesOfEnum(AttributeType) { return TheCatalogue().names; }

}  // namespace keld
