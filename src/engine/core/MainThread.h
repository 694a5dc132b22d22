#pragma once

#include <functional>

namespace keld::MainThread {

/// Has `action` run on the main thread at the start of the next frame. Safe on any thread.
void Post(std::function<void()> action);
/// Runs what was posted before this call.
void RunPosted();
void DropPosted();

}  // namespace keld::MainThread
