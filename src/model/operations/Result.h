#pragma once

#include <functional>

#include "model/record/GoodsInfo.h"

namespace keld {

/// What an operation answers. Merging equipment has its own reasons, see MergeRefusal.
namespace ResultCode {
inline constexpr int kDone = 0;
/// Nothing was paid or changed.
inline constexpr int kRefused = 10;
inline constexpr int kNoStamina = 11;
inline constexpr int kNotGranted = -1;
}  // namespace ResultCode

/// An operation's callback may be empty. A refusal is answered before the operation returns; what was done is answered
/// once it is on disk, which may be a frame or more later, and so is a purchase. Capture nothing that may be gone by
/// then.
using ResultCallback = std::function<void(int code)>;
/// `goods` is what was granted, for display; it is empty after a refusal.
using GoodsCallback = std::function<void(int code, const GoodsList& goods)>;

}  // namespace keld
