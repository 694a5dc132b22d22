#pragma once

#include <functional>
#include <string>
#include <system_error>

#include "engine/platform/DurableFile.h"

namespace keld {

/// The one thread that writes the player's durable files, so that no frame waits for the disk.
///
/// Writes are made in the order in which they were asked for. Each one's answer comes on the main thread, in the
/// order of the writes, once the content is on disk or the write has failed; nothing should be shown as kept before
/// that. The writer's end waits for what is still to be written.
namespace DiskWriter {

/// No error when the content is on disk.
using Answer = std::function<void(std::error_code)>;

/// Has the content written to the file; `answer` hears how it went. Safe on any thread; the answer comes on the main
/// thread all the same.
void Write(const DurableFile& file, std::string content, Answer answer = {});
/// Has `then` run, on the main thread, once every write asked for so far has been answered; at once when none is
/// waiting.
void AfterPending(std::function<void()> then);
/// Whether a write has been asked for and not yet answered.
bool IsBusy();
/// Waits until every write asked for is on disk or has failed, and gives the answers.
void Finish();
/// As `Finish`, and ends the thread; the next write starts another, with the rights of the thread that asks for it.
void End();
/// Gives the answers of the writes that have finished. The main thread does so at the start of every frame.
void Deliver();

}  // namespace DiskWriter
}  // namespace keld
