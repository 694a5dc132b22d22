/*
 * Puts the shared UserModel into the state of an advanced player, and keeps a running fight from
 * being lost early or dragging on. MakeVeteran writes the record once, while ChapterKeeper steps
 * in on every frame of the active level.
 */
#include "Veteran.h"

#include "battle/unit/BattleUnitObjectData.h"
#include "config/ChapterTables.h"
#include "drive/Driver.h"
#include "level/controller/LevelController.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

/// In seconds.
constexpr float kLongFight = 45;
constexpr float kHeroHealth = 99999;
constexpr int kSkillLevel = 10;
/// A spread of projectiles, robots, drones and areas.
constexpr const char* kSkills[] = {"Fireball", "GunBot", "GunDrone", "Thundercloud"};

}  // namespace

void MakeVeteran(int chapterID) {
    UserModel& user = UserModel::Instance();
    user.mChapterID = chapterID;
    user.mCarInfoDic[user.mOnWarCarID].level = StaticDataInterface::Chapter().GetChapterData(chapterID)->CarLvLimit;
    for (const char* skillID : kSkills) {
        user.CompleteUnlockingSkill(skillID);
        user.mSkillInfoDic[skillID].level = kSkillLevel;
    }
    // Replaces the loadout instead of adding to it, so a second call leaves no duplicates.
    user.mOnWarSkillIDs.assign(std::begin(kSkills), std::end(kSkills));
}

bool ChapterKeeper::KeepChapterGoing() {
    const LevelController* level = ActiveLevelController();
    if (!level || !level->mIsInitFinish) return false;
    AttributeComponent& hero = level->mBattlePlayerObjectData->mAttributeComponent;
    // MaxHp goes first, so that the new Hp is not above the maximum when it is set.
    for (const auto health : {AttributeType::MaxHp, AttributeType::Hp}) hero.SetAbilityByType(health, kHeroHealth);
    // Counts battle frames only and falls back to 0 in any other state, so each fight gets its own
    // 45 seconds.
    mFightTime = level->mBattleState == BattleState::Battle ? mFightTime + Driver::kFrame : 0;
    if (mFightTime < kLongFight) return true;
    for (const UnitPtr& enemy : level->GetAppointCampUnitList(BattleObjectCampType::ENEMY)) {
        // Leaves enemies at 1 health instead of killing them, so that their end still comes from
        // the fight itself.
        if (enemy->GetCurHp() > 1) enemy->mAttributeComponent.SetAbilityByType(AttributeType::Hp, 1);
    }
    return true;
}

}  // namespace keld
