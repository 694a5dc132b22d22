#include <string>
#include <thread>
#include <vector>

#include "PublisherTest.h"
#include "engine/core/Folders.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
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

TEST_F(PreferenceStoreTest, NoValueTooLargeToReadBackIsWrittenAndNoneStopsTheChangesAfterIt) {
    const DurableFile file(Folders::UserData() + "/" + PreferenceStore::kFileName);
    constexpr size_t kNearTheLimit = DurableFile::kSizeLimit - 200'000;
    // Long numbers, so that the list stays within the values that one reading may hold.
    std::string numbers = "[12345678";
    while (numbers.size() < kNearTheLimit) numbers += ",12345678";
    numbers += "]";
    // Numbers beyond a double, which are written again as texts, two bytes longer each.
    std::string beyond = "[1e400000";
    while (beyond.size() < kNearTheLimit) beyond += ",1e400000";
    beyond += "]";
    /// What another program left in the file, and whether it is still there once the store has written it again.
    struct Case {
        const char* what;
        std::string values;
        bool isKept;
    };
    const Case cases[] = {
        {"an unknown value that takes lines of its own when indented", R"({"unknown":)" + numbers + "}", true},
        {"an unknown value that takes more bytes once written again", R"({"unknown":)" + beyond + "}", false},
    };
    for (const auto& [what, values, isKept] : cases) {
        file.Delete();
        ASSERT_TRUE(file.Write(values)) << what;
        Restart();
        PreferenceStore::Instance().SetInt("count", 1);
        PreferenceStore::Instance().SetString("huge", std::string(DurableFile::kSizeLimit, 'x'));
        EXPECT_FALSE(PreferenceStore::Instance().HasKey("huge")) << "a change too large to write is not kept";
        PreferenceStore::Instance().SetInt("after", 2);
        DiskWriter::Finish();
        Restart();
        EXPECT_EQ(PreferenceStore::Instance().GetInt("count"), 1) << what;
        EXPECT_EQ(PreferenceStore::Instance().GetInt("after"), 2) << what;
        EXPECT_FALSE(PreferenceStore::Instance().HasKey("huge")) << what;
        EXPECT_EQ(PreferenceStore::Instance().HasKey("unknown"), isKept) << what;
        EXPECT_EQ(TakeErrors(), "") << what;
    }
}

}  // namespace
}  // namespace keld
