#pragma once

#include <benchmark/benchmark.h>

#include "drive/Driver.h"

namespace keld {

/// Plays the driver past the tutorial into the hub; false, with the benchmark skipped, when it cannot get there.
bool EnterHub(Driver& driver, benchmark::State& state);

}  // namespace keld
