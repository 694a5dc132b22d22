/*
 * Queues actions from any thread under a mutex, then takes the whole queue out at once to run or
 * discard it.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Logging.h"

namespace keld::MainThread {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

// Never freed: background threads may post while the program ends.
Mailbox& TheMailbox() {
    static Mailbox* mailbox = new Mailbox;
    return *mailbox;
}

std::vector<std::function<void()>> TakeAll() {
    std::lock_guard lock(TheMailbox().mutex);
    return std::exchange(TheMailbox().actions, {});
}

}  // namespace

void Post(std::function<void()> action) {
    std::lock_guard lock(TheMailbox().mutex);
    TheMailbox().actions.push_back(std::move(action));
}

void RunPosted() {
    // The lock is already released here, so an action may post another, which waits for the next
    // call. An exception caught by Guarded leaves the remaining actions to run.
    for (const auto& action : TakeAll()) Guarded("posted action", action);
}

void DropPosted() { TakeAll(); }

}  // namespace keld::MainThread
