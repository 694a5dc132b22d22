// Settings, props, chapters, talents, cars, heroes, skills and the manor.

#include "app/core/ConstantGoods.h"
#include "app/core/ConstantKeys.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/save/ReflashDataManager.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/progress/TaskEvents.h"

namespace keld {

// Group and index are replaced as a pair. `mDataIsChanged` is the mark that the mutators share, so
// a new one that alters the record has to raise it as well.
void UserModel::UpdateGuide(int groupID, int guideIndx) {
    mGuideGroupID = groupID;
    mGuideIndexID = guideIndx;
    mDataIsChanged = true;
}

// The list holds a group once. A repeated call returns before the changed mark is raised.
void UserModel::AddFinishedGuideGroupID(int groupID) {
    if (std::ranges::count(mFinishedGuideGroupList, groupID) > 0) return;
    mFinishedGuideGroupList.push_back(groupID);
    mDataIsChanged = true;
}

void UserModel::SetZhenDong(bool isOn) {
    mIsOpenZhenDong = isOn;
    mDataIsChanged = true;
}

void UserModel::SwitchLanguageCode(const std::string& languageCode) {
    mLanguageCode = languageCode;
    mDataIsChanged = true;
}

// The choice goes to two places: the record, through `SwitchLanguageCode`, and the preferences,
// from which `ChosenLanguage` reads it. `SwitchLanguageCode` alone leaves the preferences as they
// were. The save comes last, when both hold the new code.
void UserModel::ChooseLanguage(const std::string& languageCode) {
    SwitchLanguageCode(languageCode);
    PlayerPrefsEx::SetString(Constant::KEY_CHOSEN_LANGUAGE, languageCode);
    SaveData();
}

std::string UserModel::ChosenLanguage() { return PlayerPrefsEx::GetString(Constant::KEY_CHOSEN_LANGUAGE); }

void UserModel::ShowFiveStar() {
    mIsShowFiveStar = true;
    ReflashDataManager::Instance()->SetBool(Constant::KEY_SHOW_FIVE_STAR, true);
    mDataIsChanged = true;
}

void UserModel::OpenFiveStar() {
    mIsCompleteFiveStar = true;
    mDataIsChanged = true;
}

int64_t UserModel::PropCount(const std::string& propID) const { return mProps.Get(propID); }

void UserModel::UpdateProps(const std::string& propsID, int64_t count) {
    // The balance is written before the task event, so that whatever the event sets off finds the
    // new amount. No floor is applied: callers must have made sure that the player can pay.
    SetProp(propsID, PropCount(propsID) + count);
    if (count < 0 && propsID == Constant::Diamond_ID) {
        // Only spending is reported, with its sign turned: a count of -30 reports 30.
        GameFunction::ExecTaskEvent(TaskType::CosumeXDiamond, TruncToLong(-static_cast<float>(count)));
    }
}

void UserModel::SetProp(const std::string& propsID, int64_t count) {
    mProps.Set(propsID, count);
    mDataIsChanged = true;
}

void UserModel::AddPhysical(int64_t count) { UpdateProps(Constant::Physical_ID, count); }

void UserModel::SetSaveDataDes(const std::string& description) {
    mSaveDataDes = description;
    mDataIsChanged = true;
}

void UserModel::StepBackChapter(int firstChapter) {
    // With a first chapter of 1, chapter 5 becomes 4 and chapter 1 stays 1.
    mChapterID = std::max(firstChapter, mChapterID - 1);
    mDataIsChanged = true;
}

void UserModel::UpdateChallengeChapterCount(int chapterID) {
    ++mChapterRetryDic[chapterID];
    mDataIsChanged = true;
}

void UserModel::UpdateChapterLevelID(int levelID) {
    // Within a chapter the level only climbs: after 7, a report of 5 is dropped. `EndBattle` sets
    // it back to 0; without that, the low levels of the next chapter would be dropped too.
    if (levelID <= mChapterLevelID) return;
    mChapterLevelID = levelID;
    mDataIsChanged = true;
}

void UserModel::EndBattle() {
    ++mChapterID;
    mChapterLevelID = 0;
    mDataIsChanged = true;
}

void UserModel::UpdateBattleSaveInfo(std::optional<BattleSaveInfo> battleSaveInfo) {
    // An empty optional discards the battle that was saved.
    mBattleSaveInfo = std::move(battleSaveInfo);
    mDataIsChanged = true;
}

void UserModel::RecieveChapterLevelBox(int chapterID, const std::string& levelBoxID) {
    mHaveGetChapterLevelBoxDic[chapterID].push_back(levelBoxID);
    mDataIsChanged = true;
}

void UserModel::BattleMultReward(int count) {
    mMultRewardADCount += count;
    mDataIsChanged = true;
}

void UserModel::SetInBattleMaxUseSkillID(const std::string& skillID) {
    mTargetOnWarSkillMaxUse = skillID;
    mDataIsChanged = true;
}

bool UserModel::IsUnLockDrill(const std::string& drillID) const {
    return std::ranges::find(mUnlockDrillIds, drillID) != mUnlockDrillIds.end();
}

void UserModel::UnlockDrill(const std::string& drillID) {
    if (IsUnLockDrill(drillID)) return;
    mUnlockDrillIds.push_back(drillID);
    mDataIsChanged = true;
}

void UserModel::UpCarLv(const std::string& carID, bool isNew) {
    // An owned car keeps its entry, so a new car goes from 0 to 1, while one at level 4 goes to 5.
    // `isNew` therefore matters only for a car that is added by this call.
    mCarInfoDic.Add(carID, {carID, 0, isNew});
    ++mCarInfoDic[carID].level;
    mDataIsChanged = true;
}

void UserModel::OnWarCar(const std::string& carID) {
    mOnWarCarID = carID;
    mDataIsChanged = true;
}

void UserModel::CancleCarRed(const std::string& carID) {
    CarInfo* car = mCarInfoDic.Find(carID);
    if (!car || !car->isNew) return;
    car->isNew = false;
    mDataIsChanged = true;
}

// Ownership is not checked here. At the next start `GiveWhatEveryPlayerHas` replaces a hero that
// is not owned with the start hero.
void UserModel::OnWarHero(const std::string& heroID) {
    mOnWarHeroID = heroID;
    mDataIsChanged = true;
}

void UserModel::UpHeroLv(const std::string& heroID) {
    mHeroInfos.Add(heroID, {heroID, 0});
    ++mHeroInfos[heroID].level;
    mDataIsChanged = true;
}

void UserModel::UpSkillLv(const std::string& skillID) {
    if (SkillInfo* skill = mSkillInfoDic.Find(skillID)) ++skill->level;
    mDataIsChanged = true;
}

void UserModel::ResetSkillLv(const std::string& skillID) {
    if (SkillInfo* skill = mSkillInfoDic.Find(skillID)) skill->level = 1;
    mDataIsChanged = true;
}

// The first half of an unlock: the skill is entered at level 1 with `isCanUse` still false.
// `CompleteUnlockingSkill` is the second half and does nothing without this entry. A skill already
// entered keeps its level.
void UserModel::IncompleteUnlockingSkill(const std::string& skillID) {
    if (mSkillInfoDic.Add(skillID, {skillID, 1})) mDataIsChanged = true;
}

void UserModel::CompleteUnlockingSkill(const std::string& skillID) {
    SkillInfo* skill = mSkillInfoDic.Find(skillID);
    if (!skill) return;
    skill->isNew = true;
    skill->isCanUse = true;
    mDataIsChanged = true;
}

void UserModel::CancleSkillIsNew(const std::string& skillID) {
    SkillInfo* skill = mSkillInfoDic.Find(skillID);
    if (!skill) return;
    skill->isNew = false;
    mDataIsChanged = true;
}

// Works as a switch: a skill on the field is taken off, another is put at the end. From [a, b], a
// call with a gives [b], and a second one gives [b, a], so the order can change.
void UserModel::OnWarSkill(const std::string& skillID) {
    const auto place = std::ranges::find(mOnWarSkillIDs, skillID);
    if (place == mOnWarSkillIDs.end()) {
        mOnWarSkillIDs.push_back(skillID);
    } else {
        mOnWarSkillIDs.erase(place);
    }
    mDataIsChanged = true;
}

int UserModel::ManorTotalLevel() const {
    int total = 0;
    for (const auto& [type, strength] : mManorStrengthInfoDic) total += strength.level;
    return total;
}

void UserModel::ManorStrengthUp(ManorStrengthType manorStrengthType) {
    mManorStrengthInfoDic.Add(manorStrengthType, {manorStrengthType});
    int& level = mManorStrengthInfoDic[manorStrengthType].level;
    // At the cap the call returns without raising the changed mark.
    if (level >= GameFunction::GetMaxManorStrengthLv()) return;
    ++level;
    mDataIsChanged = true;
}

// The stage has to agree with the strength levels, because `CheckManorData` derives it from their
// total at every start. With 10 levels per stage, a total of 60 gives 60 / (10 * 3) = stage 2.
void UserModel::ManorStageUp() {
    ++mManorStage;
    mDataIsChanged = true;
}

void UserModel::ManorBuildUp(ManorBuildType manorBuildType) {
    // A building without an entry is entered at level 1 and raised at once, so its first call
    // leaves it at 2.
    mManorBuildInfoDic.Add(manorBuildType, {manorBuildType, 1});
    ++mManorBuildInfoDic[manorBuildType].level;
    mDataIsChanged = true;
}

void UserModel::ManorBuildUpClear() {
    mManorBuildInfoDic.Clear();
    mDataIsChanged = true;
}

}  // namespace keld
