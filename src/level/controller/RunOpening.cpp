/*
 * Opens a run, sets up its scene and writes the run into a save. OpenBattleScene clears the
 * controller, reads the player's figures and then restores the counters and upgrades; Init
 * prepares what belongs to the scene, and OnSceneClosed takes that down again. ResetRun has to
 * come before RestoreRun, because it empties mIntensifyDatas, which the save then fills.
 * SaveBattleInfo and RestoreRun go through the same kSavedCounters table in opposite directions,
 * so a counter added there is both saved and restored.
 */
#include "app/core/GameSettings.h"
#include "app/resource/SceneHelper.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "level/controller/LevelController.h"
#include "level/controller/PropKinds.h"
#include "level/scene/LevelScene.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/operations/Battle.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipStats.h"
#include "model/rules/stats/BattleStats.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

/// The counters that a save holds just as the controller does.
constexpr std::pair<int LevelController::*, int BattleSaveInfo::*> kSavedCounters[] = {
    {&LevelController::mCurLevelID, &BattleSaveInfo::chapterLv},
    {&LevelController::mBrickModIndex, &BattleSaveInfo::brickModIndex},
    {&LevelController::mIntervalIndex, &BattleSaveInfo::intervalIndex},
    {&LevelController::mShopIndex, &BattleSaveInfo::shopIndex},
    {&LevelController::mThreeIndex, &BattleSaveInfo::threeIndex},
    {&LevelController::mThreeChooseScoreAdCount, &BattleSaveInfo::threeChooseScoreAdCount},
    {&LevelController::mAdRebirthCount, &BattleSaveInfo::adRebirthCount},
    {&LevelController::mGetPullAdCount, &BattleSaveInfo::getPullAdCount},
    {&LevelController::mOpenADShopDialogWatchCount, &BattleSaveInfo::openADShopDialogWatchCount},
    {&LevelController::mOpenAdShopDialogCount, &BattleSaveInfo::openAdShopDialogCount},
};

/// Whether a run opened now is the tutorial's first lesson: its first group is still to be finished, and it is on.
bool IsFirstLessonDue() {
    if (GameSettings::Instance()->GAME_GUIDE_OFF) return false;
    const int firstGroup = StaticDataInterface::Guide().GetStartGuideGroupID();
    return std::ranges::count(UserModel::Instance().mFinishedGuideGroupList, firstGroup) == 0;
}

}  // namespace

void LevelController::OpenBattleScene(const BattleChapterData& data, bool loadScene) {
    const Static_Chapter_t* chapter = StaticDataInterface::Chapter().GetChapterData(data.chapterID);
    // Tested before anything is changed: an unknown chapter leaves the active controller and the
    // run as they were.
    if (!chapter) return LogError("Chapter {} has no row and cannot be played", data.chapterID);
    mCurStaticChapterData = chapter;
    SetActiveController(this);
    ResetRun(data);
    ReadPlayer();
    // The saved run is asked for again after this line and not kept in a variable, since the
    // pointer leads into the user model's own record, which this call is there to replace.
    if (SavedRun() && !IsResumable(*SavedRun())) ApiHelper::UpdateBattleSaveInfo(std::nullopt);
    // Without a save, a default one takes the same path. This is what clears the counters and
    // mAllIntensifyIDs, which ResetRun leaves alone.
    RestoreRun(SavedRun() ? *SavedRun() : BattleSaveInfo());
    ReportLevelStart();
    if (loadScene) SceneHelper::Instance()->LoadSceneAsync(SceneName(), {{"battleData", data}});
}

void LevelController::ResetRun(const BattleChapterData& data) {
    mIsInitFinish = mIsRunEnded = mIsPopAd = mAdAddChainWaveCount = mHasBeenPlayed = false;
    mIsFirstLesson = IsFirstLessonDue();
    mIsFirstEntryScene = true;
    mCurBattleChapterData = data;
    mCurChapterID = data.chapterID;
    mBattleState = mNextBattleState = BattleState::NONE;
    mEnemyIntervalIndex = mBrickModPosIndex = mWaitingThreeChooseCount = 0;
    mAllScore = static_cast<float>(StaticDataInterface::Configs().GetIntDataById("StartScore"));
    // PullPhase::Reset, which Init calls, keeps the aim on purpose, so a new run has to end it
    // here.
    mPull.EndAim();

    mDropPropIDDic.Clear();
    mCarPropIDDic.Clear();
    mEquipPropIDDic.Clear();
    mBattleRobatObjectDatas.Clear();
    mIntensifyDatas.clear();
    mSkillEffectDic.Clear();
    mSkillEffectAllCacheDic.Clear();
    // These two caches hold figures worked out from the player's skills. They must not outlive the
    // run, or a skill raised in between would go on with its old values.
    mSkillBaseAttrCacheDic.Clear();
    mSkillCaluteDemageDic.Clear();
}

void LevelController::ReadPlayer() {
    const UserModel& user = UserModel::Instance();
    mPlayerAttrCacheDic = GameFunction::GetPlayerAttr(user.mOnWarHeroID);
    mSkillExtraTriggerCountProprity =
        GameFunction::GetEquipSpecialEntryValue(AttributeType::RetryCopyBrickSkillProprityBase);
    // Emptied first, as the loop below only adds.
    mSkillEntryEffectDic.Clear();
    for (const auto& [skillID, skill] : user.mSkillInfoDic) {
        for (const auto& [member, bonuses] :
             StaticDataInterface::SkillEntry().GetUnlockAttrDicMult(skillID, skill.level)) {
            mSkillEntryEffectDic.Add(member, bonuses);
        }
    }
}

// The score, the props and the hero's hit points come back with the scene.
void LevelController::RestoreRun(const BattleSaveInfo& save) {
    // Each entry pairs a member of the controller with its counterpart in the save, and `->*` and
    // `.*` reach them through the pair.
    for (const auto& [counter, saved] : kSavedCounters) this->*counter = save.*saved;
    if (IsRecorded()) RunningManager::Instance()->RestoreBrickCount(save.brickCount);
    mAllIntensifyIDs = save.allChooseIntensifyIDs;
    mIntensifyDatas = save.intensifyDatas;
    mNeedSaveTempBrickIDDic = save.brickPropDic;
    mDropOtherUnitPropIDDic = save.dropOtherUnitPropIDDic;
    ClearAllThreeIntenfence();
}

// The pointer leads into the user model, so it must not be held across a call that replaces the
// save. Null means that there is no run to resume.
const BattleSaveInfo* LevelController::SavedRun() const {
    const std::optional<BattleSaveInfo>& save = UserModel::Instance().mBattleSaveInfo;
    return save ? &*save : nullptr;
}

void LevelController::SaveBattleInfo() {
    // A run that has been paid out must not be offered for resuming.
    if (mIsRunEnded || !mBattlePlayerObjectData) return;
    BattleSaveInfo save;
    for (const auto& [counter, saved] : kSavedCounters) save.*saved = this->*counter;
    save.chapterID = mCurChapterID;
    // The fraction is dropped: a score of 120.8 is saved as 120.
    save.allScore = TruncToInt(mAllScore);
    save.brickCount = RunningManager::Instance()->BrickCount();
    save.allChooseIntensifyIDs = mAllIntensifyIDs;
    save.intensifyDatas = mIntensifyDatas;
    // Of the hero's attributes only the hit points are stored; ReadPlayer works the others out
    // anew when the run is opened.
    save.heroAttr.Set(AttributeType::Hp, mBattlePlayerObjectData->Stat(AttributeType::Hp));
    save.heroPropSkillDic = mDropPropIDDic;
    save.carPropSkillDic = mCarPropIDDic;
    save.equipPropSkillDic = mEquipPropIDDic;
    save.brickPropDic = mNeedSaveTempBrickIDDic;
    save.dropOtherUnitPropIDDic = mDropOtherUnitPropIDDic;
    ApiHelper::UpdateBattleSaveInfo(save);
}

void LevelController::Init(LevelScene& scene) {
    mScene = &scene;
    ResetObjects();
    mBattlefieldEffects = {};
    for (const auto& [prop, summon] : kChargedSummons) {
        // The test is for the summon's prop, but what goes into the list is the prop whose pickups
        // charge it.
        if (JudgeIsContainSpecialBrick(summon)) mEmptyObjectList.push_back(prop);
    }
    mSkillEffectDic.Clear();
    mScoreQueue.clear();
    mPull.Reset();
    mChangeCarIndex = 0;
    mTotalTime = mChangeStateTimer = mWaitChangeTimer = 0;
    mIsGameOver = mIsWaveFirstDamage = mIsChangeState = mIsHaveAddScore = false;
    PrepareScene();
    // If a result still stood from an earlier scene, it would block both state updates, so the
    // state goes back to NONE before play starts.
    mBattleState = BattleState::NONE;
    Resume();
    InitBattleProcessData();
    StartRemainCheck();
    // Comes last, as OnSceneClosed takes this flag as the sign that there is a scene to take down.
    mIsInitFinish = true;
}

void LevelController::OnSceneClosed() {
    // A close before Init has finished, or a second close, does nothing.
    if (!std::exchange(mIsInitFinish, false)) return;
    ResetObjects();
    mBattleRobatObjectDatas.Clear();
    // Another controller may have become the active one by now, and its registration must stay.
    if (ActiveController() == this) SetActiveController(nullptr);
}

void LevelController::ReportLevelStart() {
    // mCurLevelID counts from 0, so an id of 4 is reported as level 5. The call follows
    // RestoreRun, so a resumed run reports the level it had reached.
    if (IsRecorded()) DataAnalyticsManager::StartBattle(mCurChapterID, mCurLevelID + 1);
}

}  // namespace keld
