#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace keld {

/// Lets the modes of files and folders bind this thread while it lives, also when the tests run as root: a folder of
/// mode 0555 is then read-only to the test as it is to a player.
class WithoutFileOverride {
public:
    WithoutFileOverride() {
        syscall(SYS_capget, &mHeader, mSaved);
        __user_cap_data_struct lowered[2] = {mSaved[0], mSaved[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
        syscall(SYS_capset, &mHeader, lowered);
    }
    ~WithoutFileOverride() { syscall(SYS_capset, &mHeader, mSaved); }
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mSaved[2]{};
};

}  // namespace keld
