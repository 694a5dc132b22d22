#pragma once

#include <functional>
#include <optional>

#include "model/operations/Result.h"
#include "model/record/BattleRecords.h"

namespace keld::ApiHelper {

/// `data` is the player's set-up for the run; it is meaningful only with kDone.
using StartBattleCallback = std::function<void(int code, const BattleChapterData& data)>;

/// Checks that the chapter is open and takes its stamina (kNoStamina when there is too little).
void StartBattle(int chapterID, bool consumePhysical, const StartBattleCallback& callBack = {});
/// Applies the result of a run that ended at `levelID`. `multReward` is the bonus factor: 0 plain, 1 doubled.
void EndBattle(int chapterID, int levelID, bool isWin, float multReward, const GoodsCallback& callBack = {});
/// Grants the run's rewards once more, without touching the progress.
void RecieveMultBattleReward(int chapterID, int levelID, bool isWin, float multReward,
                             const GoodsCallback& callBack = {});
/// Stores the snapshot from which a chapter is resumed, or clears it.
void UpdateBattleSaveInfo(const std::optional<BattleSaveInfo>& battleSaveInfo, const ResultCallback& callBack = {});

}  // namespace keld::ApiHelper
