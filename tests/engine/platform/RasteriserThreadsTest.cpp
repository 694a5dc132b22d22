#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "engine/platform/RasteriserThreads.h"

namespace keld {
namespace {

/// A thread of a given name that waits until it is let go, and tells its id.
class NamedThread {
public:
    explicit NamedThread(const char* name)
        : mThread([this, name] {
              pthread_setname_np(pthread_self(), name);
              mId.set_value(gettid());
              mDone.get_future().wait();
          }),
          mTid(mId.get_future().get()) {}
    ~NamedThread() {
        mDone.set_value();
        mThread.join();
    }

    cpu_set_t Processors() const {
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        sched_getaffinity(mTid, sizeof cpus, &cpus);
        return cpus;
    }

private:
    std::promise<pid_t> mId;
    std::promise<void> mDone;
    std::thread mThread;
    pid_t mTid;
};

cpu_set_t AllowedNow() {
    cpu_set_t cpus;
    sched_getaffinity(0, sizeof cpus, &cpus);
    return cpus;
}

/// The last processor in `cpus`, alone.
cpu_set_t LastOf(const cpu_set_t& cpus) {
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = CPU_SETSIZE; cpu-- > 0;) {
        if (!CPU_ISSET(cpu, &cpus)) continue;
        CPU_SET(cpu, &one);
        break;
    }
    return one;
}

TEST(RasteriserThreadsTest, OnlyDrawingThreadsShareTheGamesProcessorWhileResting) {
    const cpu_set_t allowed = AllowedNow();
    const NamedThread drawing("llvmpipe-7"), other("keld-other");
    {
        RasteriserThreads threads;
        // The game's thread stands on one known processor, so that the drawing threads must follow it there.
        const cpu_set_t here = LastOf(allowed);
        ASSERT_EQ(sched_setaffinity(0, sizeof here, &here), 0);
        threads.Rest(true);
        cpu_set_t resting = drawing.Processors();
        EXPECT_TRUE(CPU_EQUAL(&resting, &here));
        cpu_set_t untouched = other.Processors();
        EXPECT_TRUE(CPU_EQUAL(&untouched, &allowed));

        threads.Rest(false);
        cpu_set_t woken = drawing.Processors();
        EXPECT_TRUE(CPU_EQUAL(&woken, &allowed));

        threads.Rest(true);
        resting = drawing.Processors();
        EXPECT_TRUE(CPU_EQUAL(&resting, &here));
        sched_setaffinity(0, sizeof allowed, &allowed);
    }
    // Gone, it leaves them as it found them.
    cpu_set_t after = drawing.Processors();
    EXPECT_TRUE(CPU_EQUAL(&after, &allowed));
}

}  // namespace
}  // namespace keld
