// Saves carry no version. Whatever an older one lacks or holds inconsistently is put right here, at every start.

#include "app/util/DateTime.h"
#include "config/ChapterTables.h"
#include "config/EventTables.h"
#include "config/GeneralTables.h"
#include "config/ManorTables.h"
#include "config/ShopTables.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/shop/ShopRules.h"
#include "model/runtime/RunningManager.h"

namespace keld {

namespace {

constexpr int kSlotLevelsPerStage = 10;
constexpr int kManorStrengthCount = 3;
constexpr int kAllDays = -1;

/// A strength that has run a whole stage ahead of the weakest one falls back to the start of its stage.
void EvenOutStrengths(OrderedMap<ManorStrengthType, ManorStrengthInfo>& strengths, int levelsPerStage) {
    int lowestStage = std::numeric_limits<int>::max();
    for (const auto& [type, strength] : strengths) lowestStage = std::min(lowestStage, strength.level / levelsPerStage);
    for (auto& [type, strength] : strengths) {
        const int stage = strength.level / levelsPerStage;
        if (stage > lowestStage)
            strength.level = std::min(stage * levelsPerStage, GameFunction::GetMaxManorStrengthLv());
    }
}

/// Nothing held is ever below none: currencies, stamina and items alike.
void ClearNegativeAmounts(OrderedMap<std::string, int64_t>& props) {
    for (auto& [propID, amount] : props) {
        if (amount >= 0) continue;
        LogWarn("The saved amount of {} is {}, and is taken as 0", propID, amount);
        amount = 0;
    }
}

/// A language that the list does not offer counts as none chosen, so that the device's is spoken.
void ForgetUnofferedLanguage(std::string& code) {
    const RunningManager* running = RunningManager::Instance();
    if (code.empty() || !running || running->mLanguageDic.Contains(code)) return;
    LogWarn("The saved language \"{}\" is not one of the list; it counts as none chosen", code);
    code.clear();
}

}  // namespace

// Only a damaged file holds a moment that no calendar names, or a chapter before the first or past the one after the
// last. Taken as the nearest that can be, they no longer overflow what is counted from them. So too a negative amount
// held, and a language that the game does not speak.
void UserModel::ClampDamagedValues() {
    for (int64_t* moment : {&mLoginReflashTime, &mLastReflashTime, &mWeekOverReflashTime, &mCreateRoleTimestamp,
                            &mEquipSuitTimeSpan, &mThreeDayTimeSpan, &mBattlePassTimeSpan}) {
        *moment = std::clamp(*moment, DateTime::kFirstMs, DateTime::kLastMs);
    }
    if (mLeftClockTime) *mLeftClockTime = std::clamp(*mLeftClockTime, DateTime::kFirstMs, DateTime::kLastMs);
    mChapterID = std::clamp(mChapterID, 1, std::max(1, StaticDataInterface::Chapter().GetLastChapterID() + 1));
    ClearNegativeAmounts(mProps);
    ForgetUnofferedLanguage(mLanguageCode);
}

void UserModel::CheckSafeData() {
    ClampDamagedValues();
    GiveWhatEveryPlayerHas();
    if (mManorStrengthInfoDic.Empty()) InitManorStrength();
    CheckEquipData();
    CheckManorData();
    StartBattlePassTime();
    CheckChallengeTaskData();
    CheckGoodRuleInfo();
    for (ShopGiftType kind : {ShopGiftType::PropNoEngoughGift, ShopGiftType::AdPack, ShopGiftType::AdInorePack,
                              ShopGiftType::InorgeInterstitialAD}) {
        mShopGiftInfoDic.Add(kind, {});
    }
    if (mSignInDayIndex == 1) mIsSignIn = false;
    mIsBuyShop = mIsBuyShop || JudgeIsBuyedShop();
    for (const std::string& giftID : mGiftPushInfos.Keys()) {
        if (!StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID)) mGiftPushInfos.Remove(giftID);
    }
    mDataIsChanged = true;
}

// A record that reading left a part of, or that a hand cut down, may lack what a new player is given: it gets it as a
// new player would, and keeps everything else. Without a car that it owns on the field, or a hero, no level can be
// played; a skill on the field that it does not own has nothing to fire with.
void UserModel::GiveWhatEveryPlayerHas() {
    const StaticConfig& configs = StaticDataInterface::Configs();
    if (!mCarInfoDic.Contains(mOnWarCarID)) {
        const std::string startCar = configs.GetDataById("StartCarID");
        LogWarn("The car on the field, '{}', is not owned; the start car '{}' takes its place", mOnWarCarID, startCar);
        if (!mCarInfoDic.Contains(startCar)) UpCarLv(startCar, false);
        mOnWarCarID = startCar;
    }
    if (!mHeroInfos.Contains(mOnWarHeroID)) {
        const std::string startHero = configs.GetDataById("StartHeroID");
        if (!mHeroInfos.Empty()) {
            LogWarn("The hero on the field, '{}', is not owned; the start hero '{}' takes its place", mOnWarHeroID,
                    startHero);
        }
        mHeroInfos.Add(startHero, {startHero, 1});
        mOnWarHeroID = startHero;
    }
    std::erase_if(mOnWarSkillIDs, [this](const std::string& skillID) {
        if (mSkillInfoDic.Contains(skillID)) return false;
        LogWarn("The skill on the field, '{}', is not owned, and is taken off", skillID);
        return true;
    });
}

void UserModel::InitManorStrength() {
    for (ManorStrengthType type : {ManorStrengthType::Hp, ManorStrengthType::Attack, ManorStrengthType::Force}) {
        mManorStrengthInfoDic.Set(type, {type});
    }
}

void UserModel::CheckEquipData() {
    for (int64_t uid : mEquipInfoDic.Keys()) {
        if (!FindEquip(uid)) mEquipInfoDic.Remove(uid);
    }
    for (auto& [type, slot] : mEquipSlotInfoDic) {
        if (slot.stage == 0 && slot.level > kSlotLevelsPerStage) slot.stage = slot.level / kSlotLevelsPerStage;
    }
}

void UserModel::CheckManorData() {
    const StaticManorStrength& stages = StaticDataInterface::ManorStrength();
    const auto* last = stages.GetLastData();
    if (!last) return;
    const auto* first = stages.GetDataByStage(0);
    const int levelsPerStage = (first ? first : last)->LvUpLimit;
    if (levelsPerStage <= 0) {
        LogError("ManorStrength: LvUpLimit must be positive; the manor is left as it was saved");
        return;
    }
    EvenOutStrengths(mManorStrengthInfoDic, levelsPerStage);

    const int savedStage = mManorStage;
    const int totalLevel = ManorTotalLevel();
    if (totalLevel != 0) mManorStage = totalLevel / (levelsPerStage * kManorStrengthCount);
    mManorStage = std::min(mManorStage, last->Stage);
    if (totalLevel != 0 && mManorStage != savedStage) RebuildManor();
}

void UserModel::RebuildManor() {
    LogDebug("建筑等级切换");
    ManorBuildUpClear();
    for (int stage = 1; stage <= mManorStage; ++stage) {
        const auto* row = StaticDataInterface::ManorStrength().GetDataByStage(stage);
        if (!row || row->BuildUnlockTypes.empty()) continue;
        for (int building : row->BuildIDs) ManorBuildUp(static_cast<ManorBuildType>(building));
    }
}

void UserModel::CheckChallengeTaskData() {
    for (const auto* task : StaticDataInterface::Task().GetChallengeTaskByRound(mChallengeTaskRoundIndex, kAllDays)) {
        mAllChallengeTaskInfos.Add(task->ID, {task->ID, 0, TaskStatus::Pending});
    }
}

void UserModel::CheckGoodRuleInfo() {
    for (const GoodRuleInfo& rule : GameFunction::GetGoodRuleInfos()) mGoodRuleInfoDic.Add(rule.shopID, rule);
}

bool UserModel::JudgeIsBuyedShop() const {
    if (!mBuyFundsDic.Empty()) return true;
    for (const auto& [type, card] : mVipInfoDic) {
        if (type != VipType::Free) return true;
    }
    for (const auto& [kind, gifts] : mShopGiftInfoDic) {
        for (const auto& [giftID, gift] : gifts) {
            const auto* row = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
            if (row && row->Price >= 1 && gift.buyCount > 0) return true;
        }
    }
    return false;
}

}  // namespace keld
