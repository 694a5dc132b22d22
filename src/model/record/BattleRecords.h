#pragma once

// What passes between the player record and a running chapter.

#include <string>
#include <vector>

#include "config/AttributeType.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace keld {

class Fields;

/// Everything that a chapter needs to know of the player's loadout.
struct BattleChapterData {
    int chapterID = 0;
    std::string carID;
    std::string carSkillID;
    std::vector<std::string> onWarSkillIDs;
    /// Prop skills granted by the worn equipment.
    std::vector<std::string> equipEntryPropIDs;
    AttributeMap specialEquipEntryAttrDic;
};

/// An in-level upgrade in effect, copied from its table row. Lists are ";"-separated.
struct IntensifyData {
    std::string intensifyID;
    std::string effectAreas;
    std::string effectIDs;
    std::string effectTypes;
    std::string factorIds;
    std::string effectValues;
    int roundCount = 0;

    void Describe(Fields& fields);
};

/// The snapshot from which an interrupted chapter is resumed.
struct BattleSaveInfo {
    int chapterID = 0;
    /// The index of the level within the chapter.
    int chapterLv = 0;
    std::vector<std::string> allChooseIntensifyIDs;
    std::vector<IntensifyData> intensifyDatas;
    AttributeMap heroAttr;
    OrderedMap<std::string, int> heroPropSkillDic;
    OrderedMap<std::string, int> carPropSkillDic;
    OrderedMap<std::string, int> equipPropSkillDic;
    int brickModIndex = 0;
    int intervalIndex = 0;
    int allScore = 0;
    int shopIndex = 0;
    int threeIndex = 0;
    OrderedMap<std::string, int> brickPropDic;
    OrderedMap<std::string, int> dropOtherUnitPropIDDic;
    int brickCount = 0;
    int threeChooseScoreAdCount = 0;
    int adRebirthCount = 0;
    int getPullAdCount = 0;
    int openADShopDialogWatchCount = 0;
    int openAdShopDialogCount = 0;

    void Describe(Fields& fields);
};

/// An item dropped in a level.
struct DropGoodInfo {
    Vec3 pos;
    float bulletCount = 0;
    std::string propID;
};

}  // namespace keld
