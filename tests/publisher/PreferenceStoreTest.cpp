#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "PublisherTest.h"
#include "engine/core/Folders.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "publisher/core/KeptCopies.h"
#include "publisher/core/PreferenceStore.h"
#include "publisher/yolt/signals/YoltSignalsConstants.h"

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

TEST_F(PreferenceStoreTest, ACopyKeptOnAnyThreadIsToldOfWhileTheMainThreadLooksAtTheCopiesToTell) {
    const DurableFile file(Folders::UserData() + "/" + PreferenceStore::kFileName);
    const char* clicks = YoltSignalsConstants::kFsClickCountKey;
    // A count that no version of the game writes: counting a click writes over it, once the file as read is kept.
    const std::string asRead = fmt::format(R"({{"{}":"many"}})", clicks);
    file.Delete();
    ASSERT_TRUE(file.Write(asRead));
    ASSERT_TRUE(file.Write(asRead));
    Restart();
    PreferenceStore& store = PreferenceStore::Instance();
    EXPECT_TRUE(KeptCopies::Untold().empty());
    std::atomic<int> heard = 0;
    KeptCopies::WhenAdded([&] { ++heard; });
    std::atomic<bool> isCounted = false;
    {
        const std::jthread counter([&] {
            store.SetInt(clicks, 1);
            isCounted = true;
        });
        while (!isCounted) EXPECT_LE(KeptCopies::Untold().size(), 1u);
    }
    DiskWriter::Finish();
    const std::vector<std::string> copies = file.Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(DurableFile::Peek(copies[0]), asRead);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(KeptCopies::TakeUntold(), copies);
    EXPECT_TRUE(KeptCopies::Untold().empty()) << "taken";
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

TEST_F(PreferenceStoreTest, ValuesThatWouldNotFitOnceWrittenAreLeftOutInAFewLinesAndNeverTheGameOwnFirst) {
    const DurableFile file(Folders::UserData() + "/" + PreferenceStore::kFileName);
    const std::string variant = PreferenceStore::VariantKey("Growth");
    const char* clicks = YoltSignalsConstants::kFsClickCountKey;
    // Each member takes more bytes once written than as read, as a number in exponent form is written out in full;
    // the game's own are larger still, so that leaving out the largest first would take them.
    constexpr int kMembers = 290'000;
    std::string text = fmt::format(R"({{"{}":"Tree","{}":3)", variant, clicks);
    for (int member = 0; member < kMembers; ++member) text += fmt::format(R"(,"k{:06}":1e9)", member);
    text += "}";
    ASSERT_LT(text.size(), DurableFile::kSizeLimit - 100);
    ASSERT_GT(WriteJson(ParseJson(text)).size(), DurableFile::kSizeLimit) << "the values grow once written";
    file.Delete();
    ASSERT_TRUE(file.Write(text));

    std::vector<std::string> lines;
    const LogListener listener(
        [&](Severity, std::string_view line) {
            if (line.find(PreferenceStore::kFileName) != line.npos) lines.emplace_back(line);
        },
        Severity::Warning);
    Restart();
    EXPECT_EQ(PreferenceStore::Instance().GetString(variant), "Tree");
    EXPECT_EQ(PreferenceStore::Instance().GetInt(clicks), 3);
    // Room is left for the game's own values to grow, so that its next changes leave nothing more out.
    const size_t linesOfTheStart = lines.size();
    PreferenceStore::Instance().KeepString(PreferenceStore::VariantKey("Other"), "Manor");
    PreferenceStore::Instance().SetString(YoltSignalsConstants::kSessionStartDateKey, std::string(1000, '1'));
    EXPECT_EQ(PreferenceStore::Instance().GetString(PreferenceStore::VariantKey("Other")), "Manor");
    EXPECT_EQ(lines.size(), linesOfTheStart);
    DiskWriter::Finish();

    // Twenty lines of values and one that counts the rest; then the copy of the file as read.
    ASSERT_GE(lines.size(), 22u);
    for (int line = 0; line < 20; ++line) EXPECT_NE(lines[line].find(fmt::format("k{:06}", line)), lines[line].npos);
    size_t counted = 0;
    ASSERT_EQ(std::sscanf(lines[20].c_str(), "ad-network.json: %zu more values are left out", &counted), 1)
        << lines[20];
    EXPECT_NE(lines[21].find("the file as it was read is kept as ad-network.json.damaged-1"), lines[21].npos);
    const std::vector<std::string> copies = file.Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(DurableFile::Peek(copies[0]), text) << "the file as it was read, before anything was written";

    const Data written = ParseJson(file.Read().value());
    // Each value left out is told: on a line of its own or in a count.
    size_t leftOut = 0;
    for (const std::string& line : lines) {
        size_t more = 0;
        if (std::sscanf(line.c_str(), "ad-network.json: %zu more values are left out", &more) == 1) leftOut += more;
        leftOut += line.find("is left out") != line.npos;
    }
    EXPECT_EQ(written.Items().size(), kMembers + 4 - leftOut) << "each value left out is told";
    EXPECT_LE(WriteJson(written).size(), DurableFile::kSizeLimit - 64);

    lines.clear();
    Restart();
    EXPECT_EQ(PreferenceStore::Instance().GetString(variant), "Tree");
    EXPECT_EQ(PreferenceStore::Instance().GetString(PreferenceStore::VariantKey("Other")), "Manor");
    EXPECT_EQ(lines, std::vector<std::string>{}) << "what was written is read back whole";
    EXPECT_EQ(file.Copies().size(), 1u);
}

}  // namespace
}  // namespace keld
