/*
 * Runs the registered release callbacks newest first, so a global goes before those that were
 * complete when it was registered.
 */
#include "engine/core/Global.h"

#include <vector>

namespace keld {
namespace {

std::vector<void (*)()>& Releases() {
    static auto* releases = new std::vector<void (*)()>;
    return *releases;
}

}  // namespace

void ReleaseOnReset(void (*release)()) { Releases().push_back(release); }

void ResetGlobals() {
    while (!Releases().empty()) {
        const auto release = Releases().back();
        // Removed before the call, so a release may register another, which this loop then runs.
        Releases().pop_back();
        release();
    }
}

}  // namespace keld
