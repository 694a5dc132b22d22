#pragma once

#include <functional>
#include <string>

namespace keld::GameFunction {

/// Sends the player to the screen on which the task can be done. Answers 0, or 10 when that screen is still locked;
/// an unknown task gets no answer.
void TaskJump(const std::string& taskID, const std::function<void(int)>& callBack);

}  // namespace keld::GameFunction
