#pragma once

#include <string>

namespace keld {

/// Shows a sentence for the player in a box of the desktop's own, and waits until it is closed. Does nothing, and
/// gives false, when there is no display to show it on.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace keld
