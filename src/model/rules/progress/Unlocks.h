#pragma once

#include <string>
#include <vector>

namespace keld::GameFunction {

/// Whether a feature (a Function_Key_ constant) is open. With `isShow`, the player is told why not.
bool IsUnlockFunction(const std::string& key, bool isShow = false);
/// The functions that the manor's levels have opened.
std::vector<std::string> ManorUnlockFunctionIDs();
/// Whether the car exists and is owned.
bool IsUnlockCarFunction(const std::string& carID);
bool IsUnlockFunctionEvent(bool isShow = false);

}  // namespace keld::GameFunction
