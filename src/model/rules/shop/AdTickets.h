#pragma once

#include <cstdint>

#include "model/record/GoodsInfo.h"

namespace keld::GameFunction {

/// How many of `goods` a pack grants: ad-skip tickets are multiplied by the publisher's purchase amount (0 leaves
/// them as written). The shop's cells show the same figure.
int64_t GetPackGoodsCount(const GoodsInfo& goods);

}  // namespace keld::GameFunction
