#include "engine/platform/DurableFile.h"

#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/FolderLock.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

class DurableFileTest : public EngineTest {
protected:
    static std::string Version(int number) { return std::to_string(number) + std::string(40000, ' ' + number % 90); }

    /// Writes version after version, telling each finished one down the pipe, until it is killed.
    [[noreturn]] void WriteForever(int number, int pipe) {
        while (file.Write(Version(++number)) && write(pipe, &number, sizeof number) > 0) {
        }
        _exit(1);
    }

    /// Runs `writeForever` (from `version`, telling each version on disk down a pipe) in a process of its own, kills
    /// it at a random moment once it has told of one, and leaves in `version` the last version it told of.
    void KillWhileWriting(int& version, const std::function<void(int from, int pipe)>& writeForever) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            writeForever(version, ends[1]);
            _exit(1);
        }
        close(ends[1]);
        ASSERT_GT(read(ends[0], &version, sizeof version), 0);
        usleep(GameRandom().Int(0, 4000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &version, sizeof version) > 0) {
        }
        close(ends[0]);
    }

    const DurableFile file{Folders::UserData() + "/kept.dat"};
};

TEST_F(DurableFileTest, AProcessKilledWhileWritingLeavesTheOldOrTheNewContent) {
    int version = 0;
    ASSERT_TRUE(file.Write(Version(version)));
    for (int round = 0; round < 60; ++round) {
        ASSERT_NO_FATAL_FAILURE(KillWhileWriting(version, [this](int from, int pipe) { WriteForever(from, pipe); }));

        const auto found = file.Read();
        ASSERT_TRUE(found == Version(version) || found == Version(version + 1)) << "round " << round;
    }
    EXPECT_FALSE(std::filesystem::exists(file.Path() + ".damaged-1"));
}

TEST_F(DurableFileTest, AProcessKilledWhileItsWriterThreadWritesLeavesTheOldOrTheNewContent) {
    int version = 0;
    ASSERT_TRUE(file.Write(Version(version)));
    for (int round = 0; round < 40; ++round) {
        // The main thread hands on version after version and hears of each one on disk, as a game would.
        ASSERT_NO_FATAL_FAILURE(KillWhileWriting(version, [this](int from, int pipe) {
            for (int number = from + 1;; ++number) {
                DiskWriter::Write(file, Version(number), [pipe, number](std::error_code error) {
                    if (error || write(pipe, &number, sizeof number) <= 0) _exit(1);
                });
                MainThread::RunPosted();
                if (number % 4 == 0) DiskWriter::Finish();
            }
        }));

        // What was told to be on disk is there, or a later version that was in flight.
        const std::optional<std::string> found = file.Read();
        ASSERT_TRUE(found);
        int number = version;
        while (number < version + 1000 && *found != Version(number)) ++number;
        ASSERT_EQ(*found, Version(number))
            << "round " << round << ": neither version " << version << " nor a later one";
        version = number;
    }
    EXPECT_FALSE(std::filesystem::exists(file.Path() + ".damaged-1"));
}

TEST_F(DurableFileTest, TheWriterThreadKeepsTheOrderAndAnswersOnTheMainThread) {
    const DurableFile other{Folders::UserData() + "/other.dat"};
    std::vector<std::string> heard;
    const auto note = [&](std::string what) {
        return [&, what](std::error_code error) {
            EXPECT_FALSE(error);
            heard.push_back(what);
        };
    };
    for (int number = 1; number <= 20; ++number) {
        DiskWriter::Write(file, Version(number), note("kept " + std::to_string(number)));
        if (number % 5 == 0) DiskWriter::Write(other, "x", note("other"));
    }
    DiskWriter::AfterPending([&] { heard.push_back("all"); });
    EXPECT_TRUE(heard.empty()) << "an answer came before the main thread asked for it";
    DiskWriter::Finish();
    ASSERT_EQ(heard.size(), 25u);
    EXPECT_EQ(heard[4], "kept 5");
    EXPECT_EQ(heard[5], "other");
    EXPECT_EQ(heard[22], "kept 20");
    EXPECT_EQ(heard.back(), "all");
    EXPECT_EQ(file.Read(), Version(20));
    EXPECT_EQ(file.ReadPrevious(), Version(19));
}

TEST_F(DurableFileTest, ADamagedFileIsSetAsideAndTheLastGoodOneIsUsed) {
    const std::function<std::string(std::string)> damages[] = {
        [](std::string text) { return text.substr(0, text.size() - 1); },
        [](std::string text) { return text.replace(text.size() - 1, 1, "9"); },
        [](std::string) { return std::string(); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        file.Write("gold=1");
        file.Write("gold=2");
        const std::string damaged = damage(*ReadWholeFile(file.Path()));
        std::ofstream(file.Path()) << damaged;

        EXPECT_EQ(file.Read(), "gold=1");
        file.Write("gold=3");
        EXPECT_EQ(ReadWholeFile(file.Path() + ".damaged-" + std::to_string(++number)), damaged);
        EXPECT_EQ(DurableFile(file.Path() + ".previous").Read(), "gold=1");
    }
}

TEST_F(DurableFileTest, ContentThatIsNotWholeAndALinkToNowhereCountAsDamaged) {
    file.Write("gold=1");
    file.Write("gold");
    EXPECT_EQ(file.Read([](std::string_view content) { return content.starts_with("gold="); }), "gold=1");
    EXPECT_EQ(ReadWholeFile(file.Path() + ".damaged-1")->substr(15), "gold");
    for (int number = 2; number <= 3; ++number) {
        std::filesystem::create_symlink("nowhere", file.Path());
        EXPECT_EQ(file.Read(), "gold=1");
        EXPECT_EQ(std::filesystem::read_symlink(file.Path() + ".damaged-" + std::to_string(number)), "nowhere");
    }
}

TEST_F(DurableFileTest, AFailedWriteIsLoggedAndLeavesTheOldContent) {
    file.Write("old");
    std::filesystem::create_symlink("/dev/full", file.Path() + ".new-" + std::to_string(getpid()));
    EXPECT_FALSE(file.Write("new"));
    EXPECT_TRUE(LoggedError("kept.dat"));
    EXPECT_EQ(file.Read(), "old");
}

TEST_F(DurableFileTest, AFileThatCannotBeReadIsNotTakenForAbsent) {
    EXPECT_EQ(file.Read(), std::nullopt);
    std::filesystem::create_directories(file.Path());
    EXPECT_THROW(file.Read(), std::system_error);
}

TEST_F(DurableFileTest, TwoProcessesWritingAtOnceNeverMixTheirContent) {
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    for (int round = 0; round < 150; ++round) {
        if (!file.Write(Version(other == 0 ? round : 1000 + round))) break;
    }
    if (other == 0) _exit(0);
    waitpid(other, nullptr, 0);
    EXPECT_TRUE(file.Read());
    EXPECT_FALSE(std::filesystem::exists(file.Path() + ".damaged-1"));
}

TEST_F(DurableFileTest, AFolderHasOneOwnerAtATimeAlsoWhenItIsMadeAgain) {
    const std::string folder = Folders::UserData() + "/game";
    auto first = std::make_unique<FolderLock>(folder);
    EXPECT_THROW(FolderLock{folder}, std::runtime_error);
    EXPECT_TRUE(first->Holds());

    std::filesystem::remove_all(folder);
    EXPECT_TRUE(first->Holds());
    EXPECT_THROW(FolderLock{folder}, std::runtime_error);

    std::filesystem::remove_all(folder);
    const FolderLock second(folder);
    EXPECT_FALSE(first->Holds());
    first.reset();
    EXPECT_THROW(FolderLock{folder}, std::runtime_error);
}

TEST_F(DurableFileTest, TheTemporaryFilesOfDeadProcessesAreRemoved) {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    for (const pid_t process : {dead, getppid()}) std::ofstream(file.Path() + ".new-" + std::to_string(process));
    file.Read();
    EXPECT_FALSE(std::filesystem::exists(file.Path() + ".new-" + std::to_string(dead)));
    EXPECT_TRUE(std::filesystem::exists(file.Path() + ".new-" + std::to_string(getppid())));
}

}  // namespace
}  // namespace keld
