#pragma once

#include <string>

namespace keld {

/// The text key that the ad break shows in place of the placement's name. A rewarded break names its reward; a
/// forced one says that it is a short break, since it gives nothing. A placement without a row is logged as an error
/// and gets a general text of its kind.
std::string AdPlacementText(const std::string& placement, bool isRewarded);

}  // namespace keld
