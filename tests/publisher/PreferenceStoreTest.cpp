#include <string>
#include <thread>
#include <vector>

#include "PublisherTest.h"
#include "engine/platform/DiskWriter.h"
#include "publisher/core/PreferenceStore.h"

namespace keld {
namespace {

using PreferenceStoreTest = PublisherTest;

TEST_F(PreferenceStoreTest, ChangesGoToTheDiskWriterAndTheLastOfEveryThreadIsWhatTheNextStartReads) {
    constexpr int kThreads = 4;
    constexpr int kChanges = 200;
    PreferenceStore& store = PreferenceStore::Instance();
    store.SetInt("main", 1);
    EXPECT_TRUE(DiskWriter::IsBusy()) << "the caller waited for the disk";
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&store, thread] {
                for (int change = 1; change <= kChanges; ++change)
                    store.SetInt("count." + std::to_string(thread), change);
            });
        }
    }
    store.SetString("last", "main");
    DiskWriter::Finish();
    Restart();
    for (int thread = 0; thread < kThreads; ++thread) {
        EXPECT_EQ(PreferenceStore::Instance().GetInt("count." + std::to_string(thread)), kChanges) << thread;
    }
    EXPECT_EQ(PreferenceStore::Instance().GetInt("main"), 1);
    EXPECT_EQ(PreferenceStore::Instance().GetString("last"), "main");
}

}  // namespace
}  // namespace keld
