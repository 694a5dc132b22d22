#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Data.h"

namespace keld {

/// A part of the save that a start left out, and its place: the names and indices that lead to it, each after a '/'.
struct LeftOutPart {
    std::string place;
    Data part;
};

/// Leaves out of `entries` what would make their written text longer than `most` bytes, as a text may take more bytes
/// once written than it did as read: the largest parts first, and within a container rather than the container, so
/// that the least is lost and no record goes whole, only what it holds. What was left out, in no set order.
std::vector<LeftOutPart> LeaveOutWhatWouldNotFit(Data& entries, size_t most);

}  // namespace keld
