#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "model/record/RecordTypes.h"

namespace keld {

/// The steps of start-up.
enum class DataGameInitSetp { Open = 1, InitTime, LoadData, LoadRes, LoadSaveData, InitIAP, QueryOrder, EnterMain };

/// Turns moments of the game into the events that the publisher receives. Nothing is queued or retried.
class DataAnalyticsManager {
public:
    /// The `transactionType` of a prop change.
    static constexpr int kGain = 0;
    static constexpr int kSpend = 1;

    static void ReportEvent(const std::string& eventName, const Bag& data);
    static void OnGameInit(DataGameInitSetp setp);
    /// A tutorial step is finished.
    static void OnGuideEvent(int groupId, int index, const std::string& desc);
    /// A level begins; `levelID` counts from 1.
    static void StartBattle(int chapterID, int levelID);
    /// A run ends; reports the loadout with it.
    static void EndBattle(int chapterID, int64_t score, bool isWin);
    /// Called after the change. Props without an analytics type are not reported.
    static void PropChange(int transactionType, const std::string& propID, int64_t propCount, PropPosType placement,
                           const std::string& subPlacement);
    /// The player opened a shop.
    static void ShopShow(const std::string& shopType);
    /// The game opened a shop by itself.
    static void ShopAutoShow(const std::string& shopType);
};

}  // namespace keld
