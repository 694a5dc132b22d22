#pragma once

// What the two equipment details show alike: the main value, the entry lines and the special skill.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "model/record/EquipInfo.h"

namespace keld {

class EffectLabel;
class Image;
class Label;
class Node;
struct Static_Equip_t;

namespace EquipDetail {

/// The labels of a main value: its name, icon and value, and the gain of the next slot level when given.
struct MainValueLabels {
    Label* name = nullptr;
    Image* icon = nullptr;
    Label* value = nullptr;
    Label* gain = nullptr;
};

/// Shows the piece's main value at a slot level; the gain is that of the slot's next level, or empty.
void ShowMainValue(const MainValueLabels& labels, const EquipRef& piece, const Static_Equip_t& row, int slotLevel,
                   bool showsGain);

/// Fills one label per base entry and the top entry's label; labels beyond the entries are hidden.
void ShowEntries(const std::vector<Ref<EffectLabel>>& labels, EffectLabel* topLabel, const Static_Equip_t& row,
                 const std::string& quality);

/// Shows the special skill in its section, or hides the section; false when there is none.
bool ShowSkill(Node* section, Label* name, Label* content, Label* hint, const Static_Equip_t& row,
               const std::string& quality, const std::vector<Color>& tierColours);

/// A colour as eight hexadecimal digits: red, green, blue, alpha.
std::string HexRGBA(const Color& colour);

}  // namespace EquipDetail
}  // namespace keld
