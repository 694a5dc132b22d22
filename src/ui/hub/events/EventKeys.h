#pragma once

#include <cstdint>

#include "engine/core/BagKey.h"

namespace keld::EventParam {

/// The waiting car event that the event dialog shows: the key of `UserModel::mTrainEventInfos`.
inline constexpr BagKey<int64_t> EventUid{"eventUid"};

}  // namespace keld::EventParam
