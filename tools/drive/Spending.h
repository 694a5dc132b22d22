#pragma once

#include <string>

namespace keld {

/// What a thrifty player does between two runs: claims what is due, then spends it on lasting power. It goes through
/// the game's operations, keeps to the features that are open, and neither pays money nor watches ads.
void ClaimAndSpend();

/// What the spending has come to since the driver started: boxes opened, goods bought and what was done with the
/// equipment, then what the record holds now.
std::string SpendingLine();

}  // namespace keld
