#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Routine.h"

namespace keld {

/// Lets a routine wait for a task: `co_await WaitTask(task)`. Goes straight on when the task is done already.
inline Wait WaitTask(Task task) {
    return WaitUntil([task = std::move(task)] { return task.IsDone(); });
}

}  // namespace keld
