#pragma once

namespace keld {

/// Base of a class that owns something that must not be owned twice (a folder, a process-wide setting): copying it
/// is refused at compile time.
class NoCopy {
public:
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;

protected:
    NoCopy() = default;
    ~NoCopy() = default;
};

}  // namespace keld
