#pragma once

#include "model/record/GoodsInfo.h"

namespace keld {

/// What a reward stands for, with its random cards and pieces drawn. It grants nothing.
GoodsList GetGoodInfoList(GoodsType type, const std::string& id, int64_t count);
/// The extra reward that an ad brings after `levelCount` levels of the chapter.
GoodsList PreviewExtraReward(int chapterID, int levelCount);

}  // namespace keld
