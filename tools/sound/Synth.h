#pragma once

#include <vector>

#include "Score.h"

namespace keld::sound {

inline constexpr int kSampleRate = 44100;

/// Plays a score into mono samples at the game's common loudness, short of full scale. In a loop, what rings past the
/// end sounds at the start.
std::vector<float> Render(const Score& score);

}  // namespace keld::sound
