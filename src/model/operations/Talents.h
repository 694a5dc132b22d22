#pragma once

#include <string>

#include "model/operations/Result.h"

namespace keld::ApiHelper {

/// Buys a node of the talent tree. Its prerequisites are the screen's to check.
void UnlockDrillTree(const std::string& drillID, const ResultCallback& callBack = {});

}  // namespace keld::ApiHelper
