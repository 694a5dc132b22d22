#pragma once

#include <string>
#include <vector>

#include "model/record/GoodsInfo.h"

namespace keld::SuitPieces {

/// The pieces of the suit that the S pool features now, one for each slot: the first that the suit lists for it.
std::vector<std::string> CurrentSuitPieceIDs();
/// A piece of the pool as the screens show it: at S quality, without a uid.
GoodsInfo PoolPiece(const std::string& equipID);

}  // namespace keld::SuitPieces
