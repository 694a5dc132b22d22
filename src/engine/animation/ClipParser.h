#pragma once

#include "engine/animation/AnimationClip.h"

namespace keld {

/// Reads clips from a text that starts at `place`. Throws `DataError`, naming the line.
std::vector<AnimationClip> ParseClips(std::string_view text, SourcePlace place);

}  // namespace keld
