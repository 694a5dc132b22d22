/*
 * Reads tuning values as text, numbers or lists, and answers questions about the order of tutorial
 * steps. The typed getters forward to two private templates, which fetch the raw text by key and
 * convert it on each call, so no parsed value is kept. The guide methods scan the rows by group
 * number and index instead of by the table's key.
 */
#include "config/GeneralTables.h"

#include "app/util/Utils.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

constexpr int kNoGuideGroup = 999;

}  // namespace

// A missing row or empty value returns 0 before any parsing, so neither is treated as a malformed
// number. Callers cannot tell these cases from a stored 0.
template <class Number>
Number StaticConfig::NumberOf(const std::string& key) const {
    const Static_Config_t* row = Find(key);
    if (!row || row->Value.empty()) return 0;
    return NumberIn<Number>(*row, "Value", row->Value).value_or(0);
}

// One malformed item empties the whole result: "3;x;5" gives no numbers, as skipping x would move
// 5 from index 2 to index 1.
template <class Number>
std::vector<Number> StaticConfig::NumbersOf(const std::string& key) const {
    std::vector<Number> numbers;
    for (const std::string& item : GetStringArrayDataById(key)) {
        const auto number = NumberIn<Number>(*Find(key), "Value", item);
        // Lists are read by position, so one with a hole is of no use.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

const std::string& StaticConfig::GetDataById(const std::string& key) const {
    // Static because the function returns a reference, which must outlive the call when the key is
    // absent.
    static const std::string kAbsent;
    const Static_Config_t* row = Find(key);
    return row ? row->Value : kAbsent;
}

int StaticConfig::GetIntDataById(const std::string& key) const { return NumberOf<int>(key); }

int64_t StaticConfig::GetLongDataById(const std::string& key) const { return NumberOf<int64_t>(key); }

float StaticConfig::GetFloatDataById(const std::string& key) const { return NumberOf<float>(key); }

std::vector<int> StaticConfig::GetIntArrayDataById(const std::string& key) const { return NumbersOf<int>(key); }

std::vector<int64_t> StaticConfig::GetLongArrayDataById(const std::string& key) const {
    return NumbersOf<int64_t>(key);
}

std::vector<float> StaticConfig::GetFloatArrayDataById(const std::string& key) const { return NumbersOf<float>(key); }

std::vector<std::string> StaticConfig::GetStringArrayDataById(const std::string& key) const {
    return Utils::ParseStrings(GetDataById(key), ';');
}

int StaticGuide::GetStartGuideGroupID() const {
    // Starting from the cap makes an empty table return 999 and keeps higher group numbers from
    // being chosen.
    int lowest = kNoGuideGroup;
    for (const Static_Guide_t* row : All()) lowest = std::min(lowest, row->ID);
    return lowest;
}

const Static_Guide_t* StaticGuide::GetGuideData(int group, int index) const {
    return FirstWhere([&](const auto& row) { return row.ID == group && row.Index == index; });
}

bool StaticGuide::IsFinishGuide(int group, int index) const {
    // Looks for any later step, not just index + 1, so gaps in the numbering do no harm: with
    // steps 1, 2 and 4, step 2 is not the last. A group without rows counts as finished.
    return !FirstWhere([&](const auto& row) { return row.ID == group && row.Index > index; });
}

Rows<Static_Guide_t> StaticGuide::GetGuideGroup(int group) const {
    return Where([&](const auto& row) { return row.ID == group; });
}

// Each container is made here, on first use, so that only this file compiles its code.
const StaticGuide& StaticDataInterface::Guide() { return Global<StaticGuide>(); }
const StaticConfig& StaticDataInterface::Configs() { return Global<StaticConfig>(); }
const StaticUnlock& StaticDataInterface::Unlock() { return Global<StaticUnlock>(); }
const StaticProp& StaticDataInterface::Props() { return Global<StaticProp>(); }
const StaticHero& StaticDataInterface::Hero() { return Global<StaticHero>(); }
const StaticAdReward& StaticDataInterface::AdReward() { return Global<StaticAdReward>(); }
const StaticPropNotEnough& StaticDataInterface::PropNotEnough() { return Global<StaticPropNotEnough>(); }

}  // namespace keld
