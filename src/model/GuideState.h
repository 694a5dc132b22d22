#pragma once

#include <functional>

namespace keld {

/// Whether the tutorial is showing a step. False until the tutorial has installed its answer.
bool IsGuideStepRunning();
void SetGuideStepQuery(std::function<bool()> isStepRunning);

}  // namespace keld
