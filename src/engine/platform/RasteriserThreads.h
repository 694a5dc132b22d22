#pragma once

#include <sched.h>

#include "engine/core/NoCopy.h"

namespace keld {

/// Where the software rasteriser's drawing threads, one for each processor, may run. Side by side they slow each
/// other down in memory and cache, so that a frame drawn on all of them at once costs nearly twice the processor time
/// that it does on one. A resting frame is drawn at leisure: while the game rests, they take turns on the processor
/// that the game's own thread, waiting for them, stands on, and go back to all of them the moment it stops resting.
/// Without a software rasteriser there are no such threads, and this changes nothing.
class RasteriserThreads : NoCopy {
public:
    /// Remembers the processors that the game may use now.
    RasteriserThreads();
    /// The threads may use all of them again.
    ~RasteriserThreads();

    /// Keeps the drawing threads on the caller's processor while resting, or lets them go back.
    void Rest(bool isResting);

private:
    /// Gives every drawing thread of this process the processors in `cpus`.
    static void Place(const cpu_set_t& cpus);

    cpu_set_t mAllowed{};
    bool mIsResting = false;
};

}  // namespace keld
