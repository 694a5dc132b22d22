#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keld {
struct Static_Prop_t;
}

namespace keld::GameFunction {

// The draws behind random rewards. They change nothing, so previews use them too.

/// The skill id of each of `count` cards of a RandomSkill prop. Skills with fewer cards so far come up more often.
std::vector<std::string> DrawSkillCards(const Static_Prop_t& prop, int64_t count);
/// One skill of the quality that a TargetSkillQualityCard prop names; empty when there is none.
std::string DrawSkillOfQuality(const Static_Prop_t& prop);

/// The piece that one unit of an equipment prop stands for.
struct EquipDraw {
    std::string equipID;
    std::string quality;
    /// It comes from the fixed sequence that starts every player off, which moves on when it is granted.
    bool isFromStartSequence = false;
};
/// Whether a prop stands for a piece of equipment, fixed or random.
bool IsEquipProp(const Static_Prop_t& prop);
/// None when the tables offer no piece; that is logged.
std::optional<EquipDraw> DrawEquip(const Static_Prop_t& prop);
/// Whether the S pool offers a suit with pieces. It offers none before the first second of play.
bool IsSuitOnOffer();
/// A random piece of the suit on offer; empty when there is no such suit.
std::string DrawSuitEquipID();

}  // namespace keld::GameFunction
