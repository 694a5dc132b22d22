#pragma once

#include <functional>

namespace keld::ApiHelper {

/// Runs several operations as one change, kept once it is whole: inside, each operation answers at once, so that a
/// loop can go on from what the last one did, and nothing of it may be shown yet. `then` runs on the main thread once
/// the whole is on disk, and is where the screen shows what was done.
void KeepTogether(const std::function<void()>& operations, std::function<void()> then);

/// Emits a refresh message once the change that it announces is on disk: with the answer of the operation that keeps
/// the change, or, when the caller keeps nothing itself, once the writes asked for by the next frame are made.
void Emit(const char* route);

/// Runs `show`, which shows a change (coins flying to their counter, say), once the change is on disk, in turn with
/// the refresh messages: as `Emit` sends them.
void ShowOnceKept(std::function<void()> show);

}  // namespace keld::ApiHelper
