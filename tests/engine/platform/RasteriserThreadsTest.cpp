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

TEST(RasteriserThreadsTest, OnlyDrawingThreadsShareOneProcessorWhileResting) {
    const cpu_set_t allowed = AllowedNow();
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one processor: nothing to share";
    const NamedThread drawing("llvmpipe-7"), other("keld-other");
    {
        RasteriserThreads threads;
        threads.Rest(true);
        cpu_set_t resting = drawing.Processors();
        EXPECT_EQ(CPU_COUNT(&resting), 1);
        cpu_set_t untouched = other.Processors();
        EXPECT_TRUE(CPU_EQUAL(&untouched, &allowed));

        threads.Rest(false);
        cpu_set_t woken = drawing.Processors();
        EXPECT_TRUE(CPU_EQUAL(&woken, &allowed));

        threads.Rest(true);
        resting = drawing.Processors();
        EXPECT_EQ(CPU_COUNT(&resting), 1);
    }
    // Gone, it leaves them as it found them.
    cpu_set_t after = drawing.Processors();
    EXPECT_TRUE(CPU_EQUAL(&after, &allowed));
}

}  // namespace
}  // namespace keld
