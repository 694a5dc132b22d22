/*
 * Checks that a DurableFile gives back an intact version whatever happens to its files: killed
 * writers, a full disk, damage, strange things at its paths and other processes. A write keeps the
 * version before under ".previous", and a read that finds damage moves it to a numbered
 * ".damaged-" copy and falls back to that version. DiskWriter does the writing on a thread of its
 * own and answers on the main thread. FolderLock decides which game may change a folder, and both
 * writes and reads heed it.
 */
#include "engine/platform/DurableFile.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/FolderLock.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/PathObstacles.h"
#include "support/WithoutFileOverride.h"

namespace keld {
namespace {

class DurableFileTest : public EngineTest {
protected:
    // Neighbouring versions differ in their number and in the whole filler, so a mix of two
    // matches neither. The length gives a kill time to land within a write.
    static std::string Version(int number) { return std::to_string(number) + std::string(40000, ' ' + number % 90); }

    /// Writes version after version, telling each finished one down the pipe, until it is killed.
    [[noreturn]] void WriteForever(int number, int pipe) {
        // A version is told only after its write has returned, so whoever reads the pipe knows
        // that it is on disk.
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
            // The child must end here, or it would go on to run the rest of the tests as a second
            // process.
            _exit(1);
        }
        // While this process held a writing end open, the loop that empties the pipe below would
        // never see its end.
        close(ends[1]);
        // Waits until one version is on disk, so that the kill lands among the later writes.
        ASSERT_GT(read(ends[0], &version, sizeof version), 0);
        usleep(GameRandom().Int(0, 4000));
        kill(writer, SIGKILL);
        // Once the writer is gone nothing more enters the pipe, so the last number read is final.
        waitpid(writer, nullptr, 0);
        // What was told before the kill is still in the pipe. The last complete number stays in
        // `version`.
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
        // One version more is allowed, as the kill may come after the file was replaced but before
        // that was told.
        ASSERT_TRUE(found == Version(version) || found == Version(version + 1)) << "round " << round;
    }
    // No read in any round may have found damage.
    EXPECT_FALSE(std::filesystem::exists(file.Path() + ".damaged-1"));
}

TEST_F(DurableFileTest, AProcessKilledWhileItsWriterThreadWritesLeavesTheOldOrTheNewContent) {
    int version = 0;
    ASSERT_TRUE(file.Write(Version(version)));
    for (int round = 0; round < 40; ++round) {
        // The main thread hands on version after version and hears of each one on disk, as a game would.
        ASSERT_NO_FATAL_FAILURE(KillWhileWriting(version, [this](int from, int pipe) {
            // Continues from the version that the last round found, so the numbers keep rising
            // from round to round.
            for (int number = from + 1;; ++number) {
                DiskWriter::Write(file, Version(number), [pipe, number](std::error_code error) {
                    if (error || write(pipe, &number, sizeof number) <= 0) _exit(1);
                });
                // Runs the answers that have arrived so far; without it no version would be told
                // down the pipe.
                MainThread::RunPosted();
                // Waits for the pending writes at every fourth version, which keeps the queue
                // short.
                if (number % 4 == 0) DiskWriter::Finish();
            }
        }));

        // What was told to be on disk is there, or a later version that was in flight.
        const std::optional<std::string> found = file.Read();
        ASSERT_TRUE(found);
        // Several writes may have been pending at the kill, so the search goes upwards from the
        // last version told. The bound ends it if the content matches none.
        int number = version;
        while (number < version + 1000 && *found != Version(number)) ++number;
        ASSERT_EQ(*found, Version(number))
            << "round " << round << ": neither version " << version << " nor a later one";
        // The file may be ahead of what was told, and the next round must not start below it.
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
    // The answers may be waiting by now, but they run only when the main thread asks for them.
    EXPECT_TRUE(heard.empty()) << "an answer came before the main thread asked for it";
    DiskWriter::Finish();
    // Twenty versions, four writes of the other file and the final call make 25.
    ASSERT_EQ(heard.size(), 25u);
    EXPECT_EQ(heard[4], "kept 5");
    EXPECT_EQ(heard[5], "other");
    // Version 20 has 19 versions and three writes of the other file before it, after 5, 10 and 15,
    // which makes index 22.
    EXPECT_EQ(heard[22], "kept 20");
    EXPECT_EQ(heard.back(), "all");
    EXPECT_EQ(file.Read(), Version(20));
    // The version before the last was written as well, not skipped because a newer one was
    // waiting.
    EXPECT_EQ(file.ReadPrevious(), Version(19));
}

TEST_F(DurableFileTest, ADamagedFileIsSetAsideAndTheLastGoodOneIsUsed) {
    // One byte cut off, one byte changed, and nothing left. The second keeps the length, so only
    // the checksum can tell it.
    const std::function<std::string(std::string)> damages[] = {
        [](std::string text) { return text.substr(0, text.size() - 1); },
        [](std::string text) { return text.replace(text.size() - 1, 1, "9"); },
        [](std::string) { return std::string(); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        file.Write("gold=1");
        file.Write("gold=2");
        // Reads the raw file with its checksum line, so that the damage is done to what is on
        // disk.
        const std::string damaged = damage(*ReadWholeFile(file.Path()));
        std::ofstream(file.Path()) << damaged;

        EXPECT_EQ(file.Read(), "gold=1");
        file.Write("gold=3");
        EXPECT_EQ(ReadWholeFile(file.Path() + ".damaged-" + std::to_string(++number)), damaged);
        // The damaged version was moved out of the way, so the write did not keep it as the
        // version before.
        EXPECT_EQ(DurableFile(file.Path() + ".previous").Read(), "gold=1");
    }
}

TEST_F(DurableFileTest, ContentThatIsNotWholeAndALinkToNowhereCountAsDamaged) {
    file.Write("gold=1");
    // This content has a right checksum. Only the check passed to `Read` finds it incomplete.
    file.Write("gold");
    EXPECT_EQ(file.Read([](std::string_view content) { return content.starts_with("gold="); }), "gold=1");
    // The checksum line takes 15 characters: "crc32 ", eight digits and the newline.
    EXPECT_EQ(ReadWholeFile(file.Path() + ".damaged-1")->substr(15), "gold");
    for (int number = 2; number <= 3; ++number) {
        // The read before has moved the file away, so the path is free for the link.
        std::filesystem::create_symlink("nowhere", file.Path());
        EXPECT_EQ(file.Read(), "gold=1");
        // The link itself was moved, still pointing to the same name.
        EXPECT_EQ(std::filesystem::read_symlink(file.Path() + ".damaged-" + std::to_string(number)), "nowhere");
    }
}

TEST_F(DurableFileTest, AFailedWriteIsLoggedAndLeavesTheOldContent) {
    file.Write("old");
    {
        const FullDisk full;
        // The error comes back to the caller as well as going to the log.
        EXPECT_EQ(file.TryWrite("new"), std::errc::file_too_large);
    }
    EXPECT_TRUE(LoggedError("kept.dat"));
    EXPECT_EQ(file.Read(), "old");
    // What was written of it would only keep the room taken.
    EXPECT_FALSE(std::filesystem::exists(file.Path() + ".new-" + std::to_string(getpid())));
}

TEST_F(DurableFileTest, APathThatCannotBeLookedAtIsNotTakenForAbsent) {
    EXPECT_EQ(file.Read(), std::nullopt);
    file.Write("gold=1");
    // Here a file stands where a folder is needed. Taking that for an absent file would look like
    // a game without a save.
    EXPECT_THROW(DurableFile(file.Path() + "/inside.dat").Read(), std::system_error);
}

const Obstacle& ObstacleNamed(std::string_view name) {
    for (const Obstacle& obstacle : Obstacles()) {
        if (obstacle.name == name) return obstacle;
    }
    // A name that matches no obstacle stops the test instead of passing it over.
    throw std::invalid_argument(std::string(name));
}

bool Stands(const std::string& path) {
    std::error_code ignored;
    // Looks at the link itself, so a link to nowhere counts as standing there.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// How many things have been set aside from the path.
int SetAside(const std::string& path) {
    // Counts up from 1 to the first gap, so it is right only while the copies are numbered without
    // one.
    int count = 0;
    while (Stands(path + ".damaged-" + std::to_string(count + 1))) ++count;
    return count;
}

TEST_F(DurableFileTest, WhateverStandsAtAVersionsPathInPlaceOfAnIntactFileCountsAsDamaged) {
    int number = 0;
    for (const Obstacle& obstacle : Obstacles()) {
        SCOPED_TRACE(obstacle.name);
        // Each obstacle gets a folder of its own, so the counts of copies start from zero.
        const DurableFile at(Folders::UserData() + "/" + std::to_string(++number) + "/kept.dat");
        const std::string previous = at.Path() + ".previous";
        const auto place = [&](const std::string& path) {
            std::filesystem::remove_all(path);
            obstacle.make(path);
        };
        // The player's rights, which a file of mode 0 binds.
        const auto read = [&](bool isPrevious = false) {
            // Lasts for this one read; obstacles are placed and removed with the rights that the
            // test itself has.
            const WithoutFileOverride asPlayer;
            return isPrevious ? at.ReadPrevious() : at.Read();
        };
        ASSERT_TRUE(at.Write("gold=1"));
        // The second write makes "gold=1" the version before, which the reads below fall back to.
        ASSERT_TRUE(at.Write("gold=2"));

        // In the newest version's place: set aside, and the version before read; never kept as the version before.
        place(at.Path());
        EXPECT_EQ(read(), "gold=1");
        EXPECT_FALSE(Stands(at.Path()));
        EXPECT_EQ(SetAside(at.Path()), 1);
        EXPECT_TRUE(at.Write("gold=3"));
        // "gold=2" was lost to the obstacle, so "gold=1" is still the newest intact version when
        // "gold=3" is written.
        EXPECT_EQ(read(true), "gold=1");

        // In the place of the version before: the newest is read, and the next write keeps it as the version before.
        // Asked for, the other is set aside.
        place(previous);
        EXPECT_EQ(read(), "gold=3");
        EXPECT_TRUE(at.Write("gold=4"));
        EXPECT_EQ(read(true), "gold=3");
        place(previous);
        // Taken just before the read, because how the write above dealt with the earlier obstacle
        // is not asked here.
        const int before = SetAside(previous);
        EXPECT_EQ(read(true), std::nullopt);
        EXPECT_EQ(SetAside(previous), before + 1);

        // In both places: nothing is intact, nothing is lost, and the next write is made.
        place(at.Path());
        place(previous);
        EXPECT_EQ(read(), std::nullopt);
        // One copy is from the first part and one from this read.
        EXPECT_EQ(SetAside(at.Path()), 2);
        EXPECT_EQ(SetAside(previous), before + 2);
        EXPECT_TRUE(at.Write("gold=5"));
        EXPECT_EQ(read(), "gold=5");
    }
}

TEST_F(DurableFileTest, AVersionUpToTheLimitIsWrittenAndReadAndNoLargerOneIsWritten) {
    // The limit holds for the file with its checksum line, so that line's length is taken off the
    // content.
    const std::string largest(DurableFile::kSizeLimit - Checksummed("").size(), 'x');
    ASSERT_TRUE(file.Write(largest));
    EXPECT_EQ(std::filesystem::file_size(file.Path()), DurableFile::kSizeLimit);
    EXPECT_EQ(file.Read(), largest);
    EXPECT_EQ(file.TryWrite(largest + "x"), std::errc::file_too_large);
    EXPECT_TRUE(LoggedError("more than"));
    // The refused write has left the version before it untouched.
    EXPECT_EQ(file.Read(), largest);
}

TEST_F(DurableFileTest, InAReadOnlyFolderADamagedVersionIsPassedOverAndSetAsideBeforeTheFirstWriteThatCanBeMade) {
    int number = 0;
    for (const Obstacle& obstacle : Obstacles()) {
        SCOPED_TRACE(obstacle.name);
        const std::string folder = Folders::UserData() + "/" + std::to_string(++number);
        const DurableFile at(folder + "/kept.dat");
        ASSERT_TRUE(at.Write("gold=1"));
        ASSERT_TRUE(at.Write("gold=2"));
        std::filesystem::remove(at.Path());
        obstacle.make(at.Path());
        // Without the right to write in the folder, nothing in it can be renamed, so the damaged
        // version cannot be set aside.
        std::filesystem::permissions(folder, std::filesystem::perms(0555));
        {
            // A process that may override file rights would not be stopped by the folder's mode.
            const WithoutFileOverride asPlayer;
            EXPECT_EQ(at.Read(), "gold=1");
            // The read still gives the version before, but the obstacle has to stay where it is.
            EXPECT_TRUE(Stands(at.Path()));
            EXPECT_EQ(at.TryWrite("gold=3"), std::errc::permission_denied);
            EXPECT_TRUE(LoggedError("kept.dat"));
        }
        std::filesystem::permissions(folder, std::filesystem::perms(0755));
        EXPECT_TRUE(at.Write("gold=3"));
        EXPECT_EQ(SetAside(at.Path()), 1);
        // The obstacle was set aside before the write, so it did not push "gold=1" out of the
        // place of the version before.
        EXPECT_EQ(at.ReadPrevious(), "gold=1");
        EXPECT_EQ(at.Read(), "gold=3");
    }
}

TEST_F(DurableFileTest, AFileWithoutChecksumIsReadUpToTheLimitAndSetAsideBeyondIt) {
    const std::string path = Folders::UserData() + "/older.json";
    EXPECT_EQ(DurableFile::ReadUnchecked(path), std::nullopt);
    WriteRaw(path, "{}");
    EXPECT_EQ(DurableFile::ReadUnchecked(path), "{}");
    for (const char* name : {"a named pipe", "a link to /dev/zero", "a sparse file of 3 GB", "a sparse file of 1 TiB",
                             "a folder", "a link to a file that the system fails to read", "a link through a file"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(path);
        ObstacleNamed(name).make(path);
        EXPECT_EQ(DurableFile::ReadUnchecked(path), std::nullopt);
        // Each of these is moved away, so the path is free for a new file.
        EXPECT_FALSE(Stands(path));
    }
}

TEST_F(DurableFileTest, TwoProcessesWritingAtOnceNeverMixTheirContent) {
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    for (int round = 0; round < 150; ++round) {
        // Both processes run this loop on the same file with numbers of their own, from 0 in the
        // child and from 1000 in the parent.
        if (!file.Write(Version(other == 0 ? round : 1000 + round))) break;
    }
    // The child ends before the checks, which are made once both have finished.
    if (other == 0) _exit(0);
    waitpid(other, nullptr, 0);
    // Either process may have written last. A mix of the two would fail the checksum.
    EXPECT_TRUE(file.Read());
    EXPECT_FALSE(std::filesystem::exists(file.Path() + ".damaged-1"));
}

TEST_F(DurableFileTest, AFolderHasOneOwnerAtATimeAlsoWhenItIsMadeAgain) {
    const std::string folder = Folders::UserData() + "/game";
    // Held by pointer so that it can be let go in the middle of the test.
    auto first = std::make_unique<FolderLock>(folder);
    EXPECT_THROW(FolderLock{folder}, std::runtime_error);
    EXPECT_TRUE(first->Holds());

    std::filesystem::remove_all(folder);
    // Asking makes the folder and its lock again, as the refusal on the next line shows.
    EXPECT_TRUE(first->Holds());
    EXPECT_THROW(FolderLock{folder}, std::runtime_error);

    std::filesystem::remove_all(folder);
    // This time the other owner comes before the first has asked, so the first has lost the
    // folder.
    const FolderLock second(folder);
    EXPECT_FALSE(first->Holds());
    // Letting go of a lost lock must not free the one that now stands there.
    first.reset();
    EXPECT_THROW(FolderLock{folder}, std::runtime_error);
}

TEST_F(DurableFileTest, AGameWhoseLockFileWentWritesNothingIntoAFolderThatAnotherGameHasUsedSince) {
    const std::string folder = Folders::UserData() + "/game";
    const DurableFile save(folder + "/save.dat"), ledger(folder + "/purchases.json");
    FolderLock first(folder);
    ASSERT_TRUE(save.Write("first's 6650"));
    ASSERT_TRUE(ledger.Write("first's sale"));

    // The folder is removed, and another game plays on the new one and ends.
    std::filesystem::remove_all(folder);
    {
        const FolderLock second(folder);
        ASSERT_TRUE(save.Write("second's 877"));
        ASSERT_TRUE(ledger.Write("second's sale"));
    }
    // The second game has ended, but its files are there, so the folder still counts as taken.
    EXPECT_EQ(first.Hold(), FolderLock::ErrorOf(FolderLock::Loss::Taken));
    EXPECT_EQ(save.TryWrite("first's 6660"), FolderLock::ErrorOf(FolderLock::Loss::Taken));
    EXPECT_FALSE(ledger.Write("first's next sale"));
    save.Delete();
    EXPECT_TRUE(LoggedError("another game has taken the folder"));
    EXPECT_EQ(save.Read(), "second's 877");
    EXPECT_EQ(ledger.Read(), "second's sale");
    // The second game wrote its save once. A write by the first would have left that one here.
    EXPECT_FALSE(std::filesystem::exists(save.Path() + ".previous"));

    // Once that folder is gone too, the game is alone again.
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(save.Write("first's 6670"));
    EXPECT_EQ(save.Read(), "first's 6670");
}

TEST_F(DurableFileTest, AGameAloneInARemovedFolderMakesItAgainAndWrites) {
    const std::string folder = Folders::UserData() + "/game";
    const DurableFile save(folder + "/save.dat");
    const FolderLock lock(folder);
    ASSERT_TRUE(save.Write("1"));
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(save.Write("2"));
    EXPECT_EQ(save.Read(), "2");
    // Its lock file alone removed, too.
    std::filesystem::remove(folder + "/.lock");
    EXPECT_TRUE(save.Write("3"));
    // Only the lock file was removed, so the version written before is still there to be kept.
    EXPECT_EQ(save.ReadPrevious(), "2");
    // The write has also taken the lock again.
    EXPECT_THROW(FolderLock{folder}, std::runtime_error);
}

TEST_F(DurableFileTest, AFolderReplacedByAFileIsToldAsSuch) {
    const std::string folder = Folders::UserData() + "/game";
    const DurableFile save(folder + "/save.dat");
    FolderLock lock(folder);
    ASSERT_TRUE(save.Write("1"));
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file";
    EXPECT_EQ(lock.Hold(), FolderLock::ErrorOf(FolderLock::Loss::Replaced));
    EXPECT_EQ(save.TryWrite("2"), FolderLock::ErrorOf(FolderLock::Loss::Replaced));
    EXPECT_TRUE(LoggedError("a file now stands where the data folder was"));
    EXPECT_EQ(ReadWholeFile(folder), "a file");

    // With the file out of the way, the next write makes the folder again.
    std::filesystem::remove(folder);
    EXPECT_TRUE(save.Write("3"));
}

TEST_F(DurableFileTest, TheTemporaryFilesOfDeadProcessesAreRemoved) {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    // The child has ended and been waited for, so its number now stands for a process that is
    // gone.
    waitpid(dead, nullptr, 0);
    const std::string kept = file.Path();
    // Of the file and of its copies; none of another file, nor of a living process.
    const std::pair<std::string, bool> temporaries[] = {
        {kept + ".new-" + std::to_string(dead), true},
        {kept + ".damaged-1.new-" + std::to_string(dead), true},
        {kept + ".damaged-12.new-" + std::to_string(dead), true},
        {kept + ".new-" + std::to_string(getppid()), false},
        {kept + ".damaged-1.new-" + std::to_string(getppid()), false},
        {kept + ".damaged-x.new-" + std::to_string(dead), false},
        {kept + ".other.new-" + std::to_string(dead), false},
        {Folders::UserData() + "/other.dat.new-" + std::to_string(dead), false},
    };
    for (const auto& [temporary, isStale] : temporaries) std::ofstream{temporary};
    // The read does the clearing up; nothing else is called here.
    file.Read();
    // Stale files must be gone and the others still there, so the two values must differ.
    for (const auto& [temporary, isStale] : temporaries) EXPECT_NE(Stands(temporary), isStale) << temporary;
}

TEST_F(DurableFileTest, OfTheCopiesSetAsideTheNewestAreKeptAndNoNumberComesAgainWhileOneStands) {
    file.Write("gold=1");
    file.Write("gold=2");
    // A folder set aside holds whatever the player put there: it is never removed.
    std::filesystem::remove(file.Path());
    std::filesystem::create_directories(file.Path() + "/inside");
    // The folder becomes copy 1, so that below the number of a round is also the number of its
    // copy.
    EXPECT_EQ(file.Read(), "gold=1");
    constexpr int kRounds = 12;
    for (int round = 2; round <= kRounds; ++round) {
        // The checksum does not fit the content, so the read takes the file for damaged.
        WriteRaw(file.Path(), "crc32 00000000\nround=" + std::to_string(round));
        EXPECT_EQ(file.Read(), "gold=1") << round;
        // A number freed below the highest is not taken again.
        if (round == 3) std::filesystem::remove(file.Path() + ".damaged-2");
    }
    // The folder stays beyond the number of copies kept; of the files only the newest
    // `kKeptCopies` remain.
    std::vector<std::string> expected = {file.Path() + ".damaged-1"};
    for (int number = kRounds - DurableFile::kKeptCopies + 1; number <= kRounds; ++number) {
        expected.push_back(file.Path() + ".damaged-" + std::to_string(number));
    }
    EXPECT_EQ(file.Copies(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected.front()));
    EXPECT_EQ(ReadWholeFile(expected.back()), "crc32 00000000\nround=12");
    // Numbering goes on above the highest, although 2 and others are free.
    EXPECT_EQ(file.NextCopy(), file.Path() + ".damaged-13");
}

TEST_F(DurableFileTest, ACopyOfAHighNumberStopsNoLaterCopyAndIsNeverReplaced) {
    // Three copies later the number has one digit more, so copies sorted as text would come in the
    // wrong order.
    const std::string highest = file.Path() + ".damaged-999999999999999999";
    WriteRaw(highest, "the player's");
    for (int round = 1; round <= 3; ++round) {
        WriteRaw(file.Path(), "crc32 00000000\nround=" + std::to_string(round));
        EXPECT_EQ(file.Read(), std::nullopt);
        EXPECT_FALSE(Stands(file.Path())) << round;
    }
    EXPECT_EQ(ReadWholeFile(highest), "the player's");
    EXPECT_EQ(ReadWholeFile(file.Path() + ".damaged-1000000000000000002"), "crc32 00000000\nround=3");
    // Each copy made is counted, so that it is told and bounded as any other.
    ASSERT_EQ(file.Copies().size(), 4u);
    EXPECT_EQ(file.Copies().back(), file.Path() + ".damaged-1000000000000000002");
    EXPECT_EQ(file.NextCopy(), file.Path() + ".damaged-1000000000000000003");
}

TEST_F(DurableFileTest, NumberingCopiesNeverRunsOutHoweverTheFolderWasFilled) {
    // No number follows this one, so going on from the highest copy would overflow.
    constexpr long kTop = std::numeric_limits<long>::max();
    const struct {
        const char* name;
        std::vector<long> planted;
        bool isFolder;
        /// The numbers that the first copies take.
        std::vector<long> taken;
    } cases[] = {
        {"the top number", {kTop}, false, {1, 2, 3}},
        {"the top number, as a folder", {kTop}, true, {1, 2, 3}},
        {"the numbers below the top", {kTop - 2, kTop - 1, kTop}, false, {1, 2, 3}},
        {"low numbers and the top", {1, 2, kTop}, false, {3, 4, 5}},
        {"a number with room below and the top", {5, kTop}, false, {6, 7, 8}},
    };
    int folder = 0;
    for (const auto& [name, planted, isFolder, taken] : cases) {
        SCOPED_TRACE(name);
        const DurableFile at(Folders::UserData() + "/" + std::to_string(++folder) + "/kept.dat");
        std::filesystem::create_directories(Folders::UserData() + "/" + std::to_string(folder));
        for (const long number : planted) {
            const std::string path = at.Path() + ".damaged-" + std::to_string(number);
            // Both branches have to be of type void, hence the cast.
            isFolder ? (void)std::filesystem::create_directory(path) : WriteRaw(path, "the player's");
        }
        constexpr int kRounds = 8;
        std::vector<std::string> made;
        for (int round = 1; round <= kRounds; ++round) {
            WriteRaw(at.Path(), "crc32 00000000\nround=" + std::to_string(round));
            EXPECT_EQ(at.Read(), std::nullopt);
            EXPECT_FALSE(Stands(at.Path())) << "not set aside in round " << round;
            made.push_back(at.Damages().back().copy);
            // Read at once, because later rounds remove the older copies.
            EXPECT_EQ(ReadWholeFile(made.back()), "crc32 00000000\nround=" + std::to_string(round));
        }
        for (size_t index = 0; index < taken.size(); ++index) {
            EXPECT_EQ(made[index], at.Path() + ".damaged-" + std::to_string(taken[index]));
        }
        // The newest copies stay, oldest first, and a folder beside them.
        std::vector<std::string> kept(made.end() - DurableFile::kKeptCopies, made.end());
        if (isFolder) kept.insert(kept.begin(), at.Path() + ".damaged-" + std::to_string(kTop));
        EXPECT_EQ(at.Copies(), kept);
        for (const std::string& copy : kept) EXPECT_TRUE(Stands(copy)) << copy;
    }
}

TEST_F(DurableFileTest, NothingIsEverWrittenThroughALinkOutOfTheFolder) {
    enum class Link { ToAFile, ToNothing, Hard };
    int number = 0;
    for (const OwnPath& own : OwnPaths()) {
        // Each kind of link is put at each path that the file uses for itself.
        for (const Link link : {Link::ToAFile, Link::ToNothing, Link::Hard}) {
            SCOPED_TRACE(fmt::format("{} at {}",
                                     link == Link::ToAFile     ? "a link to a file"
                                     : link == Link::ToNothing ? "a link to where nothing is"
                                                               : "a hard link to a file",
                                     own.name));
            const std::string folder = Folders::UserData() + "/" + std::to_string(++number);
            const DurableFile at(folder + "/kept.dat");
            const std::string outside = OutsideOf(at.Path());
            std::filesystem::create_directories(folder);
            if (link != Link::ToNothing) WriteRaw(outside, "the player's");
            if (link == Link::Hard) {
                // A hard link is the same file under a second name, so writing in place would
                // change the player's file too.
                std::filesystem::create_hard_link(outside, own.of(at.Path()));
            } else {
                std::filesystem::create_symlink(outside, own.of(at.Path()));
            }
            {
                // The lock is taken with the link already in place, so its own file is put to the
                // same test.
                const FolderLock lock(folder);
                EXPECT_TRUE(at.Write("gold=1"));
                EXPECT_TRUE(at.Write("gold=2"));
                // As the save keeps a copy of a version as it was read.
                EXPECT_TRUE(DurableFile(at.NextCopy()).Write("as read"));
                EXPECT_THROW(FolderLock{folder}, std::runtime_error) << "the lock does not hold";
            }
            EXPECT_EQ(at.Read(), "gold=2");
            EXPECT_EQ(at.ReadPrevious(), "gold=1");
            EXPECT_EQ(DurableFile::Peek(at.Copies().back()), "as read");
            if (link == Link::ToNothing) {
                // Writing through a link to nowhere would have made the file there.
                EXPECT_FALSE(Stands(outside));
            } else {
                EXPECT_EQ(ReadWholeFile(outside), "the player's");
            }
            std::filesystem::remove(outside);
        }
    }
}

TEST_F(DurableFileTest, AReadInAFolderThatAnotherGameHasTakenRenamesAndRemovesNothing) {
    const std::string folder = Folders::UserData() + "/game";
    const DurableFile save(folder + "/save.dat");
    const FolderLock first(folder);
    // The second game locks the folder before the first has noticed the removal, so the first has
    // lost it.
    std::filesystem::remove_all(folder);
    {
        const FolderLock second(folder);
        ASSERT_TRUE(save.Write("second's 1"));
        ASSERT_TRUE(save.Write("second's 2"));
    }
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string temporary = save.Path() + ".new-" + std::to_string(dead);
    // Left by a process that is gone, this is a file that a read in a folder of its own would
    // remove.
    std::ofstream{temporary};
    WriteRaw(save.Path(), "crc32 00000000\nsecond's 3");
    // The version before is still found, though the damaged one may not be moved.
    EXPECT_EQ(save.Read(), "second's 1");
    EXPECT_TRUE(Stands(temporary));
    EXPECT_EQ(save.Copies(), std::vector<std::string>());
    EXPECT_EQ(ReadWholeFile(save.Path()), "crc32 00000000\nsecond's 3");
    ASSERT_EQ(save.Damages().size(), 1u);
    // The damage is told all the same, with no copy named because none was made.
    EXPECT_EQ(save.Damages()[0].copy, "") << "passed over";
}

}  // namespace
}  // namespace keld
