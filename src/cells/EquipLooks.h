#pragma once

// What every equipment screen derives from a piece: its tier, its place on the quality ladder, its forging level, its
// top-entry mark, its pictures, and how its main value reads.

#include <string>

#include "model/record/EquipInfo.h"

namespace keld {

class Graphic;
class Label;
class Node;
struct Static_Equip_t;
struct Static_EquipPosition_t;

namespace EquipLooks {

/// The tier of a quality id; 0 for one that is not on the ladder.
int Tier(const std::string& quality);
/// The place of a quality id on the ladder, from 0; -1 for an unknown one.
int LadderIndex(const std::string& quality);
/// The place of a quality id among the steps of its tier, from 0.
int ForgingLevel(const std::string& quality);

/// The piece's row, or null, which is logged.
const Static_Equip_t* Row(const std::string& equipID);
/// The row of the piece's slot kind, or null, which is logged.
const Static_EquipPosition_t* PositionRow(const Static_Equip_t& row);
bool HasTopEntry(const Static_Equip_t& row);

/// "+2" on the badge, which shows only from forging level 1.
void ShowForging(Node* badge, Label* text, const std::string& quality);
/// The frame of a cell in a tier's colour.
void ShowCellFrame(Graphic* image, const std::string& quality);
void ShowIcon(Graphic* image, const Static_Equip_t& row);

/// The picture of a main value's name: 1 for "Hp", 2 for "Attack", 3 for any other.
std::string AttributeIconPath(const std::string& attributeName);
/// A main value as the detail shows it: a percentage with one decimal for "Attack", else the next whole number up.
std::string MainValueText(const std::string& attributeName, float value);
/// The gain of the next slot level: "+" and a percentage for "Attack", else "+" and the whole number below.
std::string GainText(const std::string& attributeName, float gain);
/// The main value of a piece in a slot of that level, by the slot kind's rule.
float MainValue(const EquipRef& piece, const Static_EquipPosition_t& position, int slotLevel);

/// The slot kind (1..4) that a slot (1..6) takes: weapon, clothing, two decorations, two tools.
int KindOfSlot(int slotType);

}  // namespace EquipLooks
}  // namespace keld
