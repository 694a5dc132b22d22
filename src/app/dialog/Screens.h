#pragma once

#include <string>

#include "engine/core/Value.h"

namespace keld::GameFunction {

/// Whether the game has the dialog or page at `path`. A feature without its screen stays locked; with `isShow`, the
/// player is told so.
bool HasScreen(const std::string& path, bool isShow = false);
/// Opens a dialog that the player has asked for, or says that it is not open yet.
void OpenScreen(const std::string& path, Bag parameters = {});

}  // namespace keld::GameFunction
