#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigEnums.h"

namespace keld::GameFunction {

/// Counts an action toward the challenge tasks. The condition "-1" names nothing in particular.
void ExecTaskEvent(TaskType type, int64_t times = 1, const std::string& condition = "-1");

}  // namespace keld::GameFunction
