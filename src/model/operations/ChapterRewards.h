#pragma once

#include <optional>

#include "model/record/GoodsInfo.h"
#include "model/record/RecordTypes.h"

namespace keld::ApiHelper {

/// What a chapter pays for a run that ended at one of its levels. Part of the battle operations.
class ChapterRewards {
public:
    /// None when the chapter's reward row is missing or its lists do not reach as far as `levelIndex`.
    static std::optional<ChapterRewards> Of(int chapterID, int levelID, size_t levelIndex, float multReward);

    /// Grants the rewards of every level passed, after those of the first pass when `isFirstPass`; merged.
    GoodsList Grant(bool isFirstPass, PropPosType position) const;

private:
    ChapterRewards(int chapterID, float multReward) : mChapterID(chapterID), mMultReward(multReward) {}

    /// How many times its written count an entry is granted; none for an entry that no bonus touches.
    std::optional<float> FirstPassFactor(const std::string& id) const;
    std::optional<float> LevelFactor(const std::string& id) const;

    int mChapterID;
    float mMultReward;
    GoodsList mFirstPass;
    GoodsList mLevels;
};

}  // namespace keld::ApiHelper
