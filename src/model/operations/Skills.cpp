/*
 * Takes skills through their stages: recorded, usable, on the field, upgraded. Unlocking by
 * chapter does the first two stages in one go, while unlocking by card only records the skill and
 * leaves the second stage to CompleteUnlockingSkill. Both ways end in AutoOnWarSkillID, which
 * fills free places with skills that are usable by then. The operations that take a callback
 * answer through Refuse or Done, and the scans answer nobody.
 */
#include "model/operations/Skills.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/core/ConstantGoods.h"
#include "app/util/Utils.h"
#include "config/GeneralTables.h"
#include "config/SkillTables.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/progress/TaskEvents.h"
#include "model/rules/shop/PushGifts.h"
#include "model/runtime/RunningManager.h"

namespace keld::ApiHelper {

namespace {

// With 4 places, 3 skills on the field leave room and 4 do not.
bool HasFreePlaceOnField() {
    return static_cast<float>(UserModel::Instance().mOnWarSkillIDs.size()) <
           GameFunction::GetUnlockSkillOnWarSlotCount();
}

/// Has cards of one of the player's best skills offered for sale.
void PushHighQualityGift() {
    const std::vector<int> highQualities = StaticDataInterface::Configs().GetIntArrayDataById("GiftSkillHighQuality");
    std::vector<std::string> skillIDs = UserModel::Instance().mSkillInfoDic.Keys();
    // Drops skills that have no table row or whose quality is not in the configured list. If none
    // is left, no gift is offered.
    std::erase_if(skillIDs, [&](const std::string& skillID) {
        const auto* row = StaticDataInterface::Skill().GetSkillData(skillID);
        return !row || std::ranges::count(highQualities, row->Quality) == 0;
    });
    if (skillIDs.empty()) return;
    // The chosen skill is passed on through RunningManager, so it is set before the gift is
    // initialised.
    RunningManager::Instance()->mHightQualitySkillID = RandomHelper::RandomItem(skillIDs);
    GameFunction::InitGiftPush(GiftInitType::GetNewQualityCard);
}

}  // namespace

void IncompleteUnlockingSkill(int unlockType) {
    UserModel& user = UserModel::Instance();
    const bool byChapter = unlockType == kUnlockSkillsByChapter;
    for (const auto* skill : StaticDataInterface::Skill().GetSkillList(GameFunction::kCardSkillType)) {
        // The chapter must be passed, not just reached: a skill with UnlockChapterID 3 is due from
        // chapter 4. Skills already recorded are skipped below, so the scan can be repeated.
        const bool isDue = byChapter ? skill->UnlockChapterID < user.mChapterID : user.PropCount(skill->SkillID) > 0;
        if (!isDue || user.mSkillInfoDic.Contains(skill->SkillID)) continue;
        // Kept with the operation that unlocks it, in one write: a save of each would leave a version between them,
        // and every one of them waits for the disk.
        user.IncompleteUnlockingSkill(skill->SkillID);
        if (!byChapter) continue;
        user.CompleteUnlockingSkill(skill->SkillID);
        RunningManager::Instance()->OpenDialogType = OpenDialogType::NewSkill;
        PushHighQualityGift();
        // Must follow CompleteUnlockingSkill, since only usable skills are put on the field.
        AutoOnWarSkillID();
    }
    // Runs even when nothing new was unlocked, so that skills recorded earlier can still take a
    // free place.
    AutoOnWarSkillID();
}

void IncompleteUnlockingSkill(const std::string& skillID, const ResultCallback& callBack) {
    if (UserModel::Instance().mSkillInfoDic.Contains(skillID)) return Refuse(callBack);
    UserModel::Instance().IncompleteUnlockingSkill(skillID);
    Done(callBack);
}

void CompleteUnlockingSkill() {
    UserModel& user = UserModel::Instance();
    bool completedAny = false;
    for (const auto& [skillID, skill] : user.mSkillInfoDic) {
        if (skill.isCanUse || user.PropCount(skillID) <= 0) continue;
        user.CompleteUnlockingSkill(skillID);
        completedAny = true;
    }
    // The gift offer and the filling of places run once for the whole batch, and not at all when
    // no skill became usable.
    if (!completedAny) return;
    PushHighQualityGift();
    AutoOnWarSkillID();
}

void AutoOnWarSkillID() {
    UserModel& user = UserModel::Instance();
    for (const auto& [skillID, skill] : user.mSkillInfoDic) {
        const bool isFresh =
            skill.level > 0 && skill.isCanUse && skill.isNew && skillID != GameFunction::kNormalAttackSkillID;
        // OnWarSkill takes a skill off when it is already on the field, so without the
        // IsSkillOnWar check this would remove skills. Free places are counted again for each
        // skill, which stops the filling as soon as the field is full.
        if (isFresh && !GameFunction::IsSkillOnWar(skillID) && HasFreePlaceOnField()) user.OnWarSkill(skillID);
    }
}

void UpSkillLv(const std::string& skillID, const ResultCallback& callBack) {
    const SkillInfo* skill = UserModel::Instance().mSkillInfoDic.Find(skillID);
    if (!skill) return Refuse(callBack);
    // Copied before the upgrade changes the record. Both the cost row and the reported
    // sub-position rest on the old level: from level 3 the costs are those of row 3, and the
    // sub-position ends in "_4".
    const int level = skill->level;
    if (StaticDataInterface::SkillUpLv().IsMaxLv(level)) return Refuse(callBack, "max lv");
    const auto* row = StaticDataInterface::Skill().GetSkillData(skillID);
    if (!row) return RefuseBadRow(callBack, "Skill", skillID);
    const auto* step = StaticDataInterface::SkillUpLv().GetSkillUpData(level);
    if (!step) return RefuseBadRow(callBack, "SkillUpLv", level);
    // Shards and gold are checked together, so that neither is paid when the other falls short.
    if (!PropsCostIsEnough({row->ConsumingPropID, Constant::Gold_ID}, {step->CostShardCount, step->CostGoldCount}))
        return Refuse(callBack);

    UserModel::Instance().UpSkillLv(skillID);
    const std::string subPos = fmt::format("{0}_{1}", Utils::ToLower(skillID), level + 1);
    Pay(row->ConsumingPropID, step->CostShardCount, PropPosType::birck_upgrade, subPos);
    Pay(Constant::Gold_ID, step->CostGoldCount, PropPosType::birck_upgrade, subPos);
    GameFunction::ExecTaskEvent(TaskType::UpXSkill);
    Done(callBack);
}

void ResetSkillLv(const std::string& skillID, const ResultCallback& callBack) {
    if (!UserModel::Instance().mSkillInfoDic.Contains(skillID)) return Refuse(callBack);
    UserModel::Instance().ResetSkillLv(skillID);
    Done(callBack);
}

void CancleSkillIsNew(const std::string& skillID, const ResultCallback& callBack) {
    UserModel::Instance().CancleSkillIsNew(skillID);
    Done(callBack);
}

void OnWarSkillID(const std::string& skillID, const ResultCallback& callBack) {
    // A full field refuses only a skill that would be added; one already there can still be taken
    // off.
    if (!GameFunction::IsSkillOnWar(skillID) && !HasFreePlaceOnField())
        return Refuse(callBack, "Reaching the maximum number of appearances");
    UserModel::Instance().OnWarSkill(skillID);
    Done(callBack);
}

}  // namespace keld::ApiHelper
