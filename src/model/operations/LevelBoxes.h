#pragma once

#include <string>

#include "model/operations/Result.h"

namespace keld::ApiHelper {

/// Claims every level box of the chapter that is due.
void RecieveChapterLevelBox(int chapterID, const GoodsCallback& callBack = {});
void RecieveChapterLevelBox(int chapterID, const std::string& levelBoxID, const GoodsCallback& callBack = {});

}  // namespace keld::ApiHelper
