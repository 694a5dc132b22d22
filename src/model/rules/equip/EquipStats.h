#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/AttributeType.h"
#include "config/ConfigEnums.h"
#include "model/record/EquipInfo.h"

namespace keld::GameFunction {

/// A full map that holds the main value of a piece (which may be null) in a slot of the given level.
AttributeMap GetEquipAttribute(const EquipRef& piece, int slotLevel);
/// Whether the piece's quality has activated one of its base entries.
bool JudgeBaseEquipAttrIsUnlock(int64_t equipUid, const std::string& entryID);
bool JudgeBaseEquipAttrIsUnlock(const std::string& equipID, const std::string& quality, const std::string& entryID);
/// Whether the piece's quality has activated one of its special entries.
bool JudgeSpecialEquipAttrIsUnlock(int64_t equipUid, const std::string& entryID);
bool JudgeSpecialEquipAttrIsUnlock(const std::string& equipID, const std::string& quality, const std::string& entryID);
/// The main values of the worn pieces.
AttributeMap GetEquipMainAttr();
/// The main values of the worn pieces, whatever the area, plus their active entries of that area.
AttributeMap GetEquipAndBaseEntryAttr(EquipAttrAreaType area);
/// The active entries of the worn pieces, of every area.
AttributeMap GetAllEquipUnlockEntryAttr();
/// The battle props that the worn pieces' entries of an area grant, one element per copy.
std::vector<std::string> GetEquipEntryOwnerSkill(EquipAttrAreaType area);
/// Each value that an active entry gives to one attribute, not summed.
std::vector<float> GetEquipSpecialEntryValue(AttributeType attribute);

}  // namespace keld::GameFunction
