/*
 * Takes a chapter run from its start to its rewards and writes the outcome into the player's
 * record. StartBattle refuses or charges first and then hands out the set-up. EndBattle and
 * RecieveMultBattleReward both rely on JudgeRun for the rewards and the first-pass flag, and
 * differ in that only EndBattle records progress and raises offers and tasks. The judgement reads
 * the player's current chapter, so EndBattle makes it before recording.
 */
#include "model/operations/Battle.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/core/ConstantGoods.h"
#include "config/ChapterTables.h"
#include "model/operations/ChapterRewards.h"
#include "model/operations/Skills.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/TaskEvents.h"
#include "model/rules/shop/PushGifts.h"
#include "model/rules/stats/BattleStats.h"
#include "model/runtime/RunningManager.h"

namespace keld::ApiHelper {

namespace {

// The tip is shown here, so callers that get null refuse without a text of their own.
const Static_Chapter_t* ChapterOrTip(int chapterID) {
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(chapterID);
    if (!chapter) GameFunction::ShowTip(fmt::format("not exist chapter data: {0}", chapterID), true);
    return chapter;
}

struct RunResult {
    ChapterRewards rewards;
    /// The run cleared the last level of the chapter that the player is on.
    bool isFirstPass;
};

// Gives nullopt for an unknown chapter, a level that the chapter does not list, or an unusable
// reward row.
std::optional<RunResult> JudgeRun(int chapterID, int levelID, float multReward) {
    const auto* chapter = ChapterOrTip(chapterID);
    if (!chapter) return std::nullopt;
    const std::vector<int>& levels = chapter->LevelIds;
    // The position in the chapter, not the id, decides the rewards. With LevelIds {11, 12, 13},
    // level 12 has index 1; an unlisted level gives 3, the size, and is turned down below.
    const size_t levelIndex = std::ranges::find(levels, levelID) - levels.begin();
    if (levelIndex == levels.size()) return std::nullopt;
    std::optional<ChapterRewards> rewards = ChapterRewards::Of(chapterID, levelID, levelIndex, multReward);
    if (!rewards) {
        LogError("The ChapterReward row for '{}' is missing or incomplete", chapterID);
        return std::nullopt;
    }
    // In a chapter of three levels only index 2 can be a first pass, since 2 + 1 equals the size.
    // Replaying an earlier chapter never is one.
    return RunResult{std::move(*rewards),
                     levelIndex + 1 == levels.size() && chapterID == UserModel::Instance().mChapterID};
}

void RecordProgress(int chapterID, int levelID, bool isFirstPass) {
    UserModel& user = UserModel::Instance();
    if (isFirstPass) {
        user.EndBattle();
        user.StartFoundsTime();
        IncompleteUnlockingSkill(kUnlockSkillsByChapter);
    } else if (chapterID >= user.mChapterID) {
        // Reached for a run that did not finish the current chapter. With the player on chapter 5,
        // a replay of chapter 3 takes neither branch and leaves the progress alone.
        user.UpdateChapterLevelID(levelID);
    }
}

// Positions other than the two chapter rewards have no doubled counterpart here and pass through
// unchanged.
PropPosType DoubledPosition(PropPosType position) {
    if (position == PropPosType::exit_chapter_reward) return PropPosType::exit_chapter_double_reward;
    return position == PropPosType::chapter_reward ? PropPosType::chapter_double_reward : position;
}

}  // namespace

void StartBattle(int chapterID, bool consumePhysical, const StartBattleCallback& callBack) {
    UserModel& user = UserModel::Instance();
    if (chapterID > user.mChapterID) return Refuse(callBack, "please complete the previous levels first");
    const auto* chapter = ChapterOrTip(chapterID);
    if (!chapter) return Refuse(callBack);
    // Without `consumePhysical` the stamina is neither tested nor taken, and the challenge count
    // is not updated.
    if (consumePhysical) {
        // Tested before Pay, so a refusal leaves the record as it was.
        if (!CanPay(Constant::Physical_ID, chapter->Physical)) return Answer(callBack, ResultCode::kNoStamina);
        Pay(Constant::Physical_ID, chapter->Physical, PropPosType::none);
        user.UpdateChallengeChapterCount(chapterID);
    }
    const BattleChapterData data = GameFunction::GetBattleLevelData(chapterID);
    GameFunction::ExecTaskEvent(TaskType::OnceBattle);
    GameFunction::ExecTaskEvent(TaskType::CosumeXPhysic, chapter->Physical);
    if (callBack) callBack(ResultCode::kDone, data);
}

void EndBattle(int chapterID, int levelID, bool isWin, float multReward, const GoodsCallback& callBack) {
    // Offers and tasks do not depend on the checks: a run lost on its first level has no level to be paid for.
    GameFunction::InitGiftPush(isWin ? GiftInitType::PassChapter : GiftInitType::BattleLose);
    GameFunction::NotifyGiftPush(isWin ? GiftPushType::PassChapter : GiftPushType::BattleLose);
    if (isWin) GameFunction::ExecTaskEvent(TaskType::PassOneChapter);
    const std::optional<RunResult> run = JudgeRun(chapterID, levelID, multReward);
    if (run) RecordProgress(chapterID, levelID, run->isFirstPass);
    // Raised after RecordProgress, so whatever it reads from the record already includes this run.
    // It also stands before the refusal, so a win counts even when the run cannot be judged.
    if (isWin) GameFunction::ExecTaskEvent(TaskType::PassXChapter);
    if (!run) return Refuse(callBack);
    Done(callBack, run->rewards.Grant(run->isFirstPass, RunningManager::Instance()->mChapterEndPosType));
}

// The win flag is not read: chapter, level and factor decide the rewards.
void RecieveMultBattleReward(int chapterID, int levelID, bool, float multReward, const GoodsCallback& callBack) {
    const std::optional<RunResult> run = JudgeRun(chapterID, levelID, multReward);
    if (!run) return Refuse(callBack);
    // The doubled position keeps this second grant apart from the first one in the reports.
    Done(callBack,
         run->rewards.Grant(run->isFirstPass, DoubledPosition(RunningManager::Instance()->mChapterEndPosType)));
}

void UpdateBattleSaveInfo(const std::optional<BattleSaveInfo>& battleSaveInfo, const ResultCallback& callBack) {
    UserModel::Instance().UpdateBattleSaveInfo(battleSaveInfo);
    Done(callBack);
}

}  // namespace keld::ApiHelper
