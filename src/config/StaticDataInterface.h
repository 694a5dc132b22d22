#pragma once

#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "config/EquipTables.h"
#include "config/EventTables.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "config/ManorTables.h"
#include "config/ShopTables.h"
#include "config/SkillTables.h"
#include "config/TalentTables.h"

// clang-format off
/// Every table in load order: its accessor and its container.
#define KELD_TABLES(TABLE) \
    TABLE(Guide, StaticGuide) TABLE(Configs, StaticConfig) TABLE(Unlock, StaticUnlock) TABLE(Props, StaticProp) \
    TABLE(Shop, StaticShop) TABLE(Brick, StaticBrick) TABLE(BrickGroup, StaticBrickGroup) \
    TABLE(Chapter, StaticChapter) TABLE(EnemyGroup, StaticEnemyGroup) TABLE(Skill, StaticSkill) \
    TABLE(Enemy, StaticEnemy) TABLE(Car, StaticCar) TABLE(Intensify, StaticIntensify) TABLE(Drill, StaticDrill) \
    TABLE(Hero, StaticHero) TABLE(BrickProp, StaticBrickProp) TABLE(IntensifyRefresh, StaticIntensifyRefresh) \
    TABLE(Investment, StaticInvestment) TABLE(SkillEntry, StaticSkillEntry) TABLE(SkillUpLv, StaticSkillUpLv) \
    TABLE(CarUpLv, StaticCarUpLv) TABLE(CarEntry, StaticCarEntry) TABLE(ShopBox, StaticShopBox) \
    TABLE(EnemyCompare, StaticEnemyCompare) TABLE(Equip, StaticEquip) TABLE(EquipAttribute, StaticEquipAttribute) \
    TABLE(EquipPosition, StaticEquipPosition) TABLE(EquipSlotUp, StaticEquipSlotUp) \
    TABLE(EquipSynthesis, StaticEquipSynthesis) TABLE(ChapterLevelBox, StaticChapterLevelBox) \
    TABLE(ChapterReward, StaticChapterReward) TABLE(EquipSkillChange, StaticEquipSkillChange) \
    TABLE(ShopGift, StaticShopGift) TABLE(ShopBuyRule, StaticShopBuyRule) TABLE(ShopVip, StaticShopVip) \
    TABLE(Task, StaticTask) TABLE(SignIn, StaticSignIn) TABLE(SevenDayTaskReward, StaticSevenDayTaskReward) \
    TABLE(ThreeDayGift, StaticThreeDayGift) TABLE(ShopGiftPush, StaticShopGiftPush) \
    TABLE(ForceLimit, StaticForceLimit) TABLE(ManorBuild, StaticManorBuild) \
    TABLE(ManorStrength, StaticManorStrength) TABLE(ManorStrengthLv, StaticManorStrengthLv) \
    TABLE(EquipStage, StaticEquipStage) TABLE(ChapterSkill, StaticChapterSkill) \
    TABLE(ManorAttribute, StaticManorAttribute) TABLE(ShopFunds, StaticShopFunds) TABLE(AdReward, StaticAdReward) \
    TABLE(CarEvent, StaticCarEvent) TABLE(PropNotEnough, StaticPropNotEnough) TABLE(EquipGroup, StaticEquipGroup) \
    TABLE(ShopBoxRule, StaticShopBoxRule)
// clang-format on

namespace keld {

/// The game's rule tables, as in `StaticDataInterface::Chapter().GetChapterData(1)`. Each family header declares
/// the accessors of its tables, so that a unit includes only the families it reads; this header gathers them all
/// for start-up and tests. The tables are empty until `Init` and never change after it, so rows may be held by
/// pointer.
namespace StaticDataInterface {

/// Loads every table. One that cannot be loaded is reported and stays empty.
void Init();
/// Reads the text of a table: the remote replacement before the table's own name, and for each name the A/B
/// group's folder before the default one.
CSVReader LoadCSV(const std::string& name);
/// Every container, in load order.
std::vector<Table*> AllTables();

}  // namespace StaticDataInterface

}  // namespace keld
