#pragma once

#include <string>

#include "engine/core/Data.h"

namespace keld::GameFunction {

/// Parses the shipped file "StreamingAssets/<name>.json". A missing or malformed file throws the reader's error.
Data GetJsonObject(const std::string& name);

}  // namespace keld::GameFunction
