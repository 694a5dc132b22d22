/*
 * Collects figures from the player's record and the current run and passes them to SDKManager. The
 * start and the end of a level share LevelProperties, and the end adds forces, bricks and three
 * JSON texts built by the helpers above it. Guide and shop events go through ReportEvent, which
 * logs an error if there is no manager. The other reports call the manager directly, so it must
 * exist before they are made. The player's record is only read.
 */
#include "model/analytics/DataAnalyticsManager.h"

#include "app/sdk/SDKManager.h"
#include "app/util/Utils.h"
#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "config/SkillTables.h"
#include "engine/core/Data.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"
#include "model/rules/stats/BattleStats.h"
#include "model/runtime/RunningManager.h"

namespace keld {

namespace {

// KeyAt turns positions into letters, so the reported skills run from "key_a" to "key_d".
constexpr size_t kReportedSkills = 4;

/// "key_a", "key_b", ...
std::string KeyAt(size_t position) { return std::string("key_") + static_cast<char>('a' + position); }

// The level's key is passed in because it differs: skills and gear use "level", the car uses "lv".
Data NamedItem(const std::string& name, std::string_view levelKey, int level) {
    Data item = Data::Map();
    item.Add("id", Data::OfText(Utils::ToLower(name)));
    item.Add(levelKey, Data::OfInt(level));
    return item;
}

std::string LoadoutJson(const UserModel& user) {
    Data loadout = Data::Map();
    // Counts all usable skills the player has, not just those taken into battle.
    loadout.Add("unlocked_skills",
                Data::OfInt(std::ranges::count_if(user.mSkillInfoDic.Values(), &SkillInfo::isCanUse)));
    // The letter follows the position in the loadout. If the second skill has no record or row,
    // the keys are "key_a" and "key_c", with a gap between them.
    for (size_t i = 0; i < std::min(user.mOnWarSkillIDs.size(), kReportedSkills); ++i) {
        const SkillInfo* skill = user.mSkillInfoDic.Find(user.mOnWarSkillIDs[i]);
        const auto* row = StaticDataInterface::Skill().GetSkillData(user.mOnWarSkillIDs[i]);
        if (skill && row) loadout.Add(KeyAt(i), NamedItem(row->AnisySkillName, "level", skill->level));
    }
    return WriteJson(loadout);
}

std::string GearJson(const UserModel& user) {
    Data gear = Data::Map();
    for (const auto& [slotType, slot] : user.mEquipSlotInfoDic) {
        // Here the letter follows the number of entries so far, so a piece without a row leaves no
        // gap and the next slot takes its letter.
        const std::string key = KeyAt(gear.Items().size());
        const EquipRef piece = user.FindEquip(slot.equipUid);
        if (!piece) {
            // An empty slot still gets an entry, which keeps the letters of the slots after it in
            // place.
            gear.Add(key, Data::Map());
        } else if (const auto* row = StaticDataInterface::Equip().GetEquipData(piece->equipID)) {
            // The level belongs to the slot and the quality to the piece in it.
            gear.Add(key, NamedItem(row->AnysicName, "level", slot.level)).Add("quality", Data::OfText(piece->quality));
        }
    }
    return WriteJson(gear);
}

std::string CarJson(const UserModel& user) {
    Data cars = Data::Map();
    cars.Add("unlock_cars", Data::OfInt(user.mCarInfoDic.Size()));
    const CarInfo* car = user.mCarInfoDic.Find(user.mOnWarCarID);
    const auto* row = StaticDataInterface::Car().GetCarData(user.mOnWarCarID);
    if (car && row) cars.Add(KeyAt(0), NamedItem(row->AnysName, "lv", car->level));
    // Fractions are cut off, not rounded: 0.256 becomes "25%".
    const int percent = TruncToInt(GameFunction::GetAllCarForceAddPct() * 100.0f);
    cars.Add("overall_pull_strength", Data::OfText(std::to_string(percent) + "%"));
    return WriteJson(cars);
}

/// What the start and the end of a level both report; none for an unknown chapter.
std::optional<Bag> LevelProperties(int chapterID, int64_t wave) {
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(chapterID);
    if (!chapter) {
        LogError("Chapter has no row {}; its level is not reported", chapterID);
        return std::nullopt;
    }
    const UserModel& user = UserModel::Instance();
    // With five BuildGroupIDs, wave 5 is the last and wave 4 is not. A chapter without a retry
    // count is reported as attempt 1, and one below the player's current chapter as a replay.
    return Bag{{"macro_level", chapterID},
               {"is_last_wave", wave >= std::ssize(chapter->BuildGroupIDs) ? "true" : "false"},
               {"attempt_count", std::max(1, user.mChapterRetryDic.Get(chapterID))},
               {"wave_index", wave},
               {"mode", chapterID < user.mChapterID ? "replay" : "normal"}};
}

void ReportShop(const std::string& shopType, bool isAuto) {
    DataAnalyticsManager::ReportEvent(
        "shop_opened", {{"level", UserModel::Instance().mChapterID}, {"shop_type", shopType}, {"isauto", isAuto}});
}

}  // namespace

void DataAnalyticsManager::ReportEvent(const std::string& eventName, const Bag& data) {
    if (SDKManager* sdk = SDKManager::Instance()) {
        sdk->ReportEvent(eventName, data);
    } else {
        LogError("数据接口未初始化");
    }
}

// Only these two steps are reported; any other passes silently.
void DataAnalyticsManager::OnGameInit(DataGameInitSetp setp) {
    if (setp == DataGameInitSetp::Open) SDKManager::Instance()->OnGameLoadingShow();
    if (setp == DataGameInitSetp::EnterMain) SDKManager::Instance()->OnGameAppShow();
}

void DataAnalyticsManager::OnGuideEvent(int groupId, int index, const std::string& desc) {
    // Group 3 with index 12 gives 3012. Ids stay distinct as long as the index is below 1000.
    ReportEvent("ostrel_game_guide", {{"guide_id", groupId * 1000 + index}, {"guide_desc", desc}});
}

void DataAnalyticsManager::StartBattle(int chapterID, int levelID) {
    // The level's id is reported as the wave. An unknown chapter sends nothing, here and in
    // EndBattle.
    if (const auto properties = LevelProperties(chapterID, levelID)) {
        SDKManager::Instance()->OnGameLevelStart(std::to_string(chapterID), *properties);
    }
}

void DataAnalyticsManager::EndBattle(int chapterID, int64_t score, bool isWin) {
    // The score doubles as the wave reached, so it also decides whether this was the last one.
    auto properties = LevelProperties(chapterID, score);
    if (!properties) return;
    // Dereferenced at once, so the running manager must still exist when a level ends.
    const RunningManager& running = *RunningManager::Instance();
    const UserModel& user = UserModel::Instance();
    properties->Set("start_force", running.MinForce());
    properties->Set("final_force", running.MaxForce());
    properties->Set("final_brick", running.BrickCount());
    properties->Set("loadout", LoadoutJson(user));
    properties->Set("gear", GearJson(user));
    properties->Set("car", CarJson(user));
    if (isWin) {
        SDKManager::Instance()->OnGameLevelFinished(std::to_string(chapterID), static_cast<int>(score), *properties);
    } else {
        SDKManager::Instance()->OnGameLevelFail(std::to_string(chapterID), static_cast<int>(score), *properties);
    }
}

// Call this after the record has changed, since "afterPropCount" is read from it here. Props
// without a row or of type None are not reported.
void DataAnalyticsManager::PropChange(int transactionType, const std::string& propID, int64_t propCount,
                                      PropPosType placement, const std::string& subPlacement) {
    const auto* prop = StaticDataInterface::Props().GetProps(propID);
    if (!prop || prop->PropAnalyticsType == static_cast<int>(PropAnalyticsType::None)) return;
    const UserModel& user = UserModel::Instance();
    SDKManager::Instance()->OnItemTransaction({{"afterPropCount", user.PropCount(propID)},
                                               {"dealPropCount", TruncToLong(std::abs(static_cast<float>(propCount)))},
                                               {"propAnalyticsType", prop->PropAnalyticsType},
                                               {"soft_currency", 0},
                                               {"transactionType", transactionType},
                                               {"placement", placement},
                                               {"level", user.mChapterID},
                                               {"subPlacement", subPlacement}});
}

void DataAnalyticsManager::ShopShow(const std::string& shopType) { ReportShop(shopType, false); }

// Differs from ShopShow only in the "isauto" flag of the same event.
void DataAnalyticsManager::ShopAutoShow(const std::string& shopType) { ReportShop(shopType, true); }

}  // namespace keld
