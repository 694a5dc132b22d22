#pragma once

#include <functional>
#include <string>

namespace keld {

/// The "callBack" parameter of the dialogs that offer upgrades. Their other callbacks are `std::function<void()>`.
using PickCallback = std::function<void(const std::string& intensifyID, bool isGm)>;

}  // namespace keld
