#pragma once

#include <fmt/format.h>

#include <source_location>
#include <stdexcept>

namespace keld {

/// What a look-up found, for a test that goes on with it. When it found nothing the test fails there, with the place
/// of the look-up, rather than crashing the whole test program and hiding every other result.
template <class Pointer>
decltype(auto) Found(Pointer&& found, std::source_location where = std::source_location::current()) {
    if (!found)
        throw std::runtime_error(fmt::format("{}:{}: the look-up found nothing", where.file_name(), where.line()));
    return *found;
}

}  // namespace keld
