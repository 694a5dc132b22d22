#include "engine/platform/RasteriserThreads.h"

#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace keld {
namespace {

/// How the software rasteriser names its drawing threads, followed by their number.
constexpr std::string_view kDrawingThreadName = "llvmpipe-";
constexpr const char* kThreadsOfThisProcess = "/proc/self/task";

bool IsDrawingThread(const std::filesystem::path& thread) {
    std::ifstream file(thread / "comm");
    std::string name;
    return std::getline(file, name) && name.starts_with(kDrawingThreadName);
}

}  // namespace

RasteriserThreads::RasteriserThreads() {
    if (sched_getaffinity(0, sizeof mAllowed, &mAllowed) != 0) CPU_ZERO(&mAllowed);
}

RasteriserThreads::~RasteriserThreads() { Rest(false); }

void RasteriserThreads::Rest(bool isResting) {
    if (isResting == mIsResting || CPU_COUNT(&mAllowed) == 0) return;
    mIsResting = isResting;
    if (!isResting) return Place(mAllowed);
    const int here = sched_getcpu();
    if (here < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(here, &one);
    Place(one);
}

// A thread that cannot be moved, or that ends meanwhile, draws where it did: it costs time, never a picture.
void RasteriserThreads::Place(const cpu_set_t& cpus) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kThreadsOfThisProcess, error)) {
        if (!IsDrawingThread(entry.path())) continue;
        const pid_t thread = static_cast<pid_t>(std::stol(entry.path().filename().string()));
        sched_setaffinity(thread, sizeof cpus, &cpus);
    }
}

}  // namespace keld
