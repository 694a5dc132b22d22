#pragma once

#include <sys/resource.h>

#include <csignal>

namespace keld {

/// Lets no file of this process grow beyond `room` bytes while it lives, as a full disk would: a write past it fails
/// with EFBIG, which the game tells as a full disk. It binds every thread, the disk writer's too.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : mSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mSaved);
        const rlimit limit{room, mSaved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mSaved);
        std::signal(SIGXFSZ, mSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*mSignal)(int);
    rlimit mSaved{};
};

}  // namespace keld
