#pragma once

namespace keld {

/// What a thrifty player does between two runs: claims what is due, then spends it on lasting power. It goes through
/// the game's operations, keeps to the features that are open, and neither pays money nor watches ads.
void ClaimAndSpend();

}  // namespace keld
