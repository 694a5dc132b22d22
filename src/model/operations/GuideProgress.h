#pragma once

#include "model/operations/Result.h"

namespace keld::ApiHelper {

/// Stores the tutorial group and step that are running.
void RefreshGuide(int groupID, int guideIndx, const ResultCallback& callBack = {});
void AddFinishedGuideGroupID(int groupId, const ResultCallback& callBack = {});

}  // namespace keld::ApiHelper
