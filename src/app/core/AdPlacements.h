#pragma once

#include <string>

namespace keld {

/// The text key that says what the rewarded ad of a placement gives, for the ad break to show in place of its name.
/// A placement that is not in the table gets a general text.
std::string AdPlacementText(const std::string& placement);

}  // namespace keld
