#pragma once

// The steps that every box block of the store takes around an opening.

#include <functional>
#include <string>

#include "model/operations/Result.h"

namespace keld {

class Object;

namespace BoxOpenFlow {

/// The answer to an opening: on success the box-opening show with the box and its contents, then `refresh` while
/// `block` lives.
GoodsCallback ShowThen(const Object& block, const std::string& boxID, std::function<void()> refresh);
/// Opens a box once; first shows the ad of `adPosition` when `withAd`. The opening still runs when the block has
/// gone meanwhile.
void OpenOne(const std::string& boxID, bool withAd, const std::string& adPosition, GoodsCallback answer);
/// Opens the drop-rate table of a kind of box.
void ShowDropRates(int boxKind);

}  // namespace BoxOpenFlow
}  // namespace keld
