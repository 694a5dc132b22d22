/*
 * Tests for what the game keeps on disk, run against real files in the test's own data folder.
 * Most of them set values through `PlayerPrefsEx`, let `DiskWriter` finish, damage or block
 * `save.dat` or `save.dat.previous`, start the app again, and look at the values, the notices and
 * the copies set aside. `LegacyDump` builds an older binary form by hand, which feeds the tests of
 * the dump reader. Later fixtures check the on-screen warning for a failed save and the daily
 * store, whose day depends on a virtual clock and on reboots. Order matters throughout: writes
 * happen on another thread, so a test waits for them before it touches the files itself.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/core/ConstantKeys.h"
#include "app/save/BinaryDump.h"
#include "app/save/GameClock.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/save/SaveWarning.h"
#include "app/save/SerializeHelper.h"
#include "app/save/XmlForm.h"
#include "app/text/Translation.h"
#include "app/util/Checksums.h"
#include "app/util/DateTime.h"
#include "app/util/FileHelper.h"
#include "app/util/Utils.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FolderLock.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/ShownRects.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"
#include "support/PathObstacles.h"
#include "support/WithoutFileOverride.h"

namespace keld {
namespace {

// A record with one field of each kind that the formats must carry: text, number, enum, list, map
// with 64-bit keys, and a value that may be absent.
struct Player {
    std::string name;
    int level = 0;
    AD_SHOW_TYPE mode = AD_SHOW_TYPE::Pass;
    std::vector<int> cleared;
    OrderedMap<int64_t, std::string> gear;
    std::optional<float> best;

    // The one list of names and fields for the record; `Json` and the format tests go through it.
    // The names also have to meet those in `LegacyDump`, where `level` appears as
    // `<level>k__BackingField`.
    void Describe(Fields& fields) {
        fields("name", name)("level", level)("mode", mode)("cleared", cleared)("gear", gear)("best", best);
    }
};

// The values are picked to break careless formats: the name has a leading space, markup
// characters, a non-ASCII letter and a line break, and the list is not sorted. The key
// -9007199254740993 is -(2^53 + 1), which a double cannot hold, so a reader that goes through
// doubles would return a different key.
Player Sample() {
    return {" A<&>砖\n", 7, AD_SHOW_TYPE::Real, {3, 1}, {{-9007199254740993, "hat"}, {2, "boots"}}, std::nullopt};
}

/// Waits for the disk writer: whether a change that was handed to it is now on disk.
bool Kept(bool isHanded) {
    // The argument is worked out before the call, so the change has already been handed over when
    // this waits. Asking for the problem without the wait could give the answer of an earlier
    // write.
    DiskWriter::Finish();
    return isHanded && !PlayerPrefsEx::Problem();
}

/// Runs `body` with the player's rights on a folder that they cannot write, and gives the folder back afterwards.
void InReadOnlyFolder(const std::function<void()>& body) {
    const WithoutFileOverride asPlayer;
    // The writing thread that comes next has the test's rights lowered too.
    DiskWriter::End();
    // Mode 0555 lets files be read but none be created, renamed or removed in the folder, and a
    // write of the save needs all of that. An existing file can still be opened, so the save stays
    // readable.
    std::filesystem::permissions(Folders::UserData(), std::filesystem::perms(0555));
    body();
    std::filesystem::permissions(Folders::UserData(), std::filesystem::perms(0755));
}

template <class T>
std::string Json(const T& value) {
    // Comparing the JSON texts compares each described field, so `Player` needs no equality
    // operator, and a failure prints both values in full.
    return WriteJson(ToData(value));
}

/// Spells out bytes: a char is one, an integer its little-endian bytes, and a text has its length in front.
struct Bytes {
    template <class... Parts>
    Bytes& operator()(const Parts&... parts) {
        // The fold over the comma runs from left to right, so the bytes come out in the order of
        // the arguments. The result is the object itself, which lets calls be chained.
        return (Put(parts), ...), *this;
    }
    // The length is a single byte, so this serves only short texts. It counts bytes, not letters:
    // a letter of three UTF-8 bytes adds 3.
    void Put(const char* text) { data += static_cast<char>(std::strlen(text)) + std::string(text); }
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Put(Number number) { data.append(reinterpret_cast<const char*>(&number), sizeof number); }

    // Each dump begins with these 17 bytes. The length is given because the text contains zero
    // bytes, at the first of which a plain C string would end.
    std::string data = std::string("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0", 17);
};

/// `Sample` as an older version wrote it, record by record from the published format.
std::string LegacyDump() {
    Bytes bytes;
    // The escapes are octal: `'\11'` is 9, `'\14'` is 12 and `'\20'` is 16. The id 2 given here is
    // named again at the end of the lines below that describe types from the same library.
    bytes('\14', 2, "Game");
    bytes('\5', 1, "Player", 6, "name", "<level>k__BackingField", "mode", "cleared", "gear", "best");
    bytes('\1', '\0', '\4', '\3', '\3', '\2', '\10', "Mode", 2, "List", "Dictionary", 2);
    // The values follow in the order of the names above: name, level, mode, the list as a
    // reference to object 5, the map as a reference to object 6, and a null for `best`. Objects 5
    // and 6 are written only further down, so a reader has to resolve references forward.
    bytes('\6', 3, " A<&>砖\n", 7);
    bytes('\5', -4, "Mode", 1, "value__", '\0', '\10', 2, 2);
    bytes('\11', 5, '\11', 6, '\12');
    bytes('\4', 5, "System.Collections.Generic.List`1[[System.Int32]]", 3, "_items", "_size", "_version");
    // Says that the items are in object 7 and that only 2 of them count.
    bytes('\7', '\0', '\0', '\10', '\10', '\10', '\11', 7, 2, 9);
    bytes('\4', 6, "System.Collections.Generic.Dictionary`2", 2, "Version", "KeyValuePairs");
    bytes('\0', '\3', '\10', "Pair[]", 2, '\11', 8);
    // The array has room for 4 and holds 3, 1, 0, 0. With the size of 2 from the list above, the
    // result must be {3, 1}; a reader that took the whole array would add two zeros.
    bytes('\17', 7, 4, '\10', 3, 1, 0, 0);
    bytes('\7', 8, '\0', 1, 2, '\3', "Pair");
    // The first pair brings its own description under id -9. The second, below, names -9 and gives
    // only its values, so a reader must remember the layouts it has met.
    bytes('\4', -9, "Pair", 2, "key", "value", '\0', '\1', '\11', int64_t{-9007199254740993}, '\6', 10, "hat");
    bytes('\1', -11, -9, int64_t{2}, '\6', 12, "boots");
    return bytes('\13').data;
}

class SaveTest : public AppTest {
protected:
    static void WriteLegacy(const std::string& key, const std::string& text) {
        // Key and text go into the JSON without escaping, so neither may contain a quote or a
        // backslash. Base64 has neither.
        FileHelper::WriteAll(Folders::UserData() + "/preferences.json", "{\"" + key + "\":\"" + text + "\"}");
    }

    /// Starts the game again, as the player, in its folder made read-only: it reads `gold`, saves nothing, and says
    /// that the folder is read-only.
    void ExpectAReadOnlyStartOn(int gold) {
        // Without the old lock file, the start meets a folder in which it cannot make a new one
        // either. It has to be removed here, while the folder can still be written.
        std::filesystem::remove(Folders::UserData() + "/.lock");
        InReadOnlyFolder([&] {
            RestartApp();
            EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), gold);
            // The value differs from the one read, so there is a change to write; setting the same
            // value again would be left out and prove nothing.
            EXPECT_FALSE(Kept(PlayerPrefsEx::SetInt("gold", gold + 100)));
        });
        // The folder can be written again by now, yet the problem stands, because no write has
        // succeeded since.
        EXPECT_EQ(PlayerPrefsEx::Problem()->kind, SaveProblem::Kind::ReadOnly);
        EXPECT_TRUE(LoggedError("save.dat"));
    }
};

TEST_F(SaveTest, ValuesSurviveARestart) {
    PlayerPrefsEx::SetString("text", "砖\"");
    PlayerPrefsEx::SetFloat("float", 0.1f);
    PlayerPrefsEx::SetInt("gone", 1);
    PlayerPrefsEx::SetObject("player", Sample());
    PlayerPrefsEx::DeleteKey("gone");
    RestartApp();
    EXPECT_EQ(PlayerPrefsEx::GetString("text"), "砖\"");
    EXPECT_EQ(PlayerPrefsEx::GetFloat("float"), 0.1f);
    EXPECT_EQ(Json(PlayerPrefsEx::GetObject<Player>("player")), Json(Sample()));
    EXPECT_EQ(PlayerPrefsEx::GetInt("gone", 5), 5);
    // The key exists but holds a text: a number then falls back to the default, whereas an object,
    // below, throws `DataError`. A key that is absent gives an empty result and no exception.
    EXPECT_EQ(PlayerPrefsEx::GetInt("text", 5), 5);
    EXPECT_FALSE(PlayerPrefsEx::GetObject<Player>("gone"));
    EXPECT_THROW(PlayerPrefsEx::GetObject<Player>("text"), DataError);
}

TEST_F(SaveTest, AValueWhoseWriteFailedGoesOutWithTheNext) {
    // A folder with the name of the file that the write would create first, which carries the
    // process id. The write fails there, before it touches `save.dat`.
    const std::string obstacle = Folders::UserData() + "/save.dat.new-" + std::to_string(getpid());
    std::filesystem::create_directory(obstacle);
    EXPECT_FALSE(Kept(PlayerPrefsEx::SetInt("first", 1)));
    EXPECT_TRUE(LoggedError("save.dat"));
    std::filesystem::remove(obstacle);
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("second", 2)));
    RestartApp();
    // `first` was never written by a call of its own that succeeded; it reached the disk because
    // the write of `second` carries all values held in memory.
    EXPECT_EQ(PlayerPrefsEx::GetInt("first"), 1);
}

TEST_F(SaveTest, AWriteThatChangesNothingIsLeftOutAndThePreviousVersionStaysItsOwn) {
    PlayerPrefsEx::SetInt("gold", 1);
    PlayerPrefsEx::SetInt("gold", 2);
    // If this repeated value or the removal of an absent key were written, the version holding 2
    // would move to `.previous`, and the previous value would read 2 instead of 1.
    PlayerPrefsEx::SetInt("gold", 2);
    PlayerPrefsEx::DeleteKey("absent");
    EXPECT_EQ(PlayerPrefsEx::GetPreviousObject<int>("gold"), 1);
    RestartApp();
    EXPECT_EQ(PlayerPrefsEx::GetPreviousObject<int>("gold"), 1);
}

TEST_F(SaveTest, ASaveThatIsNoObjectOrALinkToNowhereIsSetAsideAndTheVersionBeforeUsed) {
    const std::string save = Folders::UserData() + "/save.dat";
    PlayerPrefsEx::SetInt("gold", 1);
    PlayerPrefsEx::SetInt("gold", 2);
    DiskWriter::Finish();
    DurableFile(save + ".previous").Write(R"({"gold":1})");
    const std::pair<std::function<void()>, bool> damages[] = {
        {[&] { DurableFile(save).Write("[1]"); }, false},
        {[&] { std::filesystem::create_symlink("nowhere", save); }, true},
    };
    int number = 0;
    for (const auto& [damage, isLink] : damages) {
        // The start's writes come first, as a hand edits the folder of a game that has ended.
        DiskWriter::Finish();
        // Removed before the damage, for two reasons: a link cannot be made where a file stands,
        // and with no newest version in place, writing `[1]` moves nothing to `.previous`, so the
        // good version there stays.
        std::filesystem::remove(save);
        damage();
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 1);
        const std::string aside = save + ".damaged-" + std::to_string(++number);
        // `exists` on the path alone would follow the link to nowhere and answer false, so the
        // link itself is asked about. The same form is used below wherever a copy may be a link.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
        EXPECT_EQ(std::filesystem::is_symlink(aside), isLink);
    }
}

TEST_F(SaveTest, AFailedWriteIsNamedUntilAWriteSucceeds) {
    using enum SaveProblem::Kind;
    {
        const FullDisk full;
        // The wait inside `Kept` must end while `full` is alive, or the write could run after the
        // disk has room again.
        EXPECT_FALSE(Kept(PlayerPrefsEx::SetInt("gold", 1)));
    }
    EXPECT_EQ(PlayerPrefsEx::Problem(), (SaveProblem{DiskFull, Folders::UserData()}));
    InReadOnlyFolder([] { EXPECT_FALSE(Kept(PlayerPrefsEx::SetInt("gold", 2))); });
    EXPECT_EQ(PlayerPrefsEx::Problem()->kind, ReadOnly);
    EXPECT_TRUE(LoggedError("save.dat"));

    // One write of another key clears the problem and brings along `gold`, whose last value of 2
    // had failed in the read-only folder; the restart below shows it on disk.
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("silver", 3)));
    EXPECT_EQ(PlayerPrefsEx::Problem(), std::nullopt);
    RestartApp();
    EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 2);
}

TEST_F(SaveTest, AGameOnAReadOnlyFolderStartsAndSaysThatItCannotSave) {
    PlayerPrefsEx::SetInt("gold", 1);
    ExpectAReadOnlyStartOn(1);
}

TEST_F(SaveTest, NothingIsWrittenOnceAnotherGameHasTakenTheFolder) {
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 1)));
    std::filesystem::remove_all(Folders::UserData());
    // Taking the lock on the removed folder makes the folder anew, now held by someone else. It
    // stays locked to the end of the test, unlike in the next test.
    const FolderLock other(Folders::UserData());
    EXPECT_FALSE(Kept(PlayerPrefsEx::SetInt("gold", 2)));
    EXPECT_EQ(PlayerPrefsEx::Problem()->kind, SaveProblem::Kind::Taken);
    EXPECT_TRUE(LoggedError("another game"));
    EXPECT_FALSE(std::filesystem::exists(Folders::UserData() + "/save.dat"));
}

TEST_F(SaveTest, AGameWritesNothingIntoItsFolderMadeAgainOnceAnotherGameHasUsedItThoughThatOneHasEnded) {
    const DurableFile save(Folders::UserData() + "/save.dat");
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("Diamond", 6650)));
    std::filesystem::remove_all(Folders::UserData());
    {
        const FolderLock otherGame(Folders::UserData());
        // The other game writes and gives up its lock at the end of this block. The refusal below
        // therefore cannot come from a lock still held; it has to come from noticing that the
        // folder is no longer the one this game had.
        ASSERT_TRUE(save.Write(R"({"Diamond":877})"));
    }
    EXPECT_FALSE(Kept(PlayerPrefsEx::SetInt("Diamond", 6660)));
    EXPECT_EQ(PlayerPrefsEx::Problem()->kind, SaveProblem::Kind::Taken);
    EXPECT_TRUE(LoggedError("another game has taken the folder"));
    // A second try must be refused as well: the first refusal must not lead the game to adopt the
    // folder.
    EXPECT_FALSE(Kept(PlayerPrefsEx::SetInt("Diamond", 6670)));
    EXPECT_TRUE(LoggedError("another game has taken the folder"));
    EXPECT_EQ(save.Read(), R"({"Diamond":877})");
    EXPECT_FALSE(std::filesystem::exists(save.Path() + ".previous"));
    // Memory and disk part ways here: the game goes on with 6670, while the file keeps the other
    // game's 877, and no `.previous` has appeared beside it.
    EXPECT_EQ(PlayerPrefsEx::GetInt("Diamond"), 6670);
}

TEST_F(SaveTest, AGameAloneInItsRemovedFolderMakesItAgainAndSaves) {
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 1)));
    std::filesystem::remove_all(Folders::UserData());
    // The counterpart of the two tests above: the folder is gone too, but nobody else has used the
    // path, so the game may make it again.
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 2)));
    EXPECT_EQ(PlayerPrefsEx::Problem(), std::nullopt);
    RestartApp();
    EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 2);
}

TEST_F(SaveTest, AFolderReplacedByAFileIsToldAsSuch) {
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 1)));
    std::filesystem::remove_all(Folders::UserData());
    std::ofstream(Folders::UserData()) << "a file";
    EXPECT_FALSE(Kept(PlayerPrefsEx::SetInt("gold", 2)));
    EXPECT_EQ(PlayerPrefsEx::Problem()->kind, SaveProblem::Kind::Replaced);
    EXPECT_TRUE(LoggedError("a file now stands where the data folder was"));
    std::filesystem::remove(Folders::UserData());
    // Once the file is out of the way, the same running game makes its folder again and saves,
    // without a restart.
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 3)));
    EXPECT_EQ(PlayerPrefsEx::Problem(), std::nullopt);
}

TEST_F(SaveTest, WhateverStandsAtTheSavesPathTheGameStartsOnTheVersionBeforeAndSaves) {
    namespace fs = std::filesystem;
    const std::string save = Folders::UserData() + "/save.dat";
    // Whatever can stand at a durable file's path, and what only a save has: a version before that a copy is compared
    // with, byte for byte, and that cannot be read either.
    std::vector<Obstacle> cases = Obstacles();
    cases.push_back({"the version before, unreadable", [](const std::string& path) {
                         // For the save, the copy comes from `.previous`, so both files have equal
                         // bytes; for `.previous` itself, from a `.kept` file if there is one.
                         // Where there is nothing to copy, a fresh text is written. Mode 0 comes
                         // last, since the file could not be filled after it.
                         const std::string before = path.ends_with(".previous") ? path + ".kept" : path + ".previous";
                         if (fs::exists(before)) fs::copy_file(before, path);
                         if (!fs::exists(path)) DurableFile(path).Write(R"({"gold":99})");
                         fs::permissions(path, fs::perms::none);
                     }});
    const auto place = [](const auto& make, const std::string& path) {
        // What stood there may be a folder with contents from the last case, so the whole tree
        // goes; `make` relies on a free path.
        fs::remove_all(path);
        make(path);
    };
    // With the player's rights, which a file of mode 0 binds; the writing thread that comes next has them too.
    const WithoutFileOverride asPlayer;
    DiskWriter::End();
    int gold = 0;
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::pair<std::string, Data>> record;
        record.emplace_back(Constant::KEY_USER_SAVE_DATA, Data::Map());
        PlayerPrefsEx::SetValues(std::move(record));
        // Two writes make two versions. In the first round they hold gold 1 and 2, the newest is
        // damaged, and the start must read 1, which is what `gold` still says. The record is set
        // anew each round because the round before ended in a new game.
        ASSERT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", ++gold)));
        ASSERT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", gold + 1)));
        place(make, save);
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), gold);
        EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::VersionBefore);
        EXPECT_TRUE(fs::exists(fs::symlink_status(save + ".damaged-1")));
        fs::remove_all(save + ".damaged-1");

        // In the place of the version before, it costs only that version; with the newest damaged, a new game starts.
        EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", ++gold)));
        place(make, save + ".previous");
        EXPECT_EQ(PlayerPrefsEx::GetPreviousObject<int>("gold"), std::nullopt);
        EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", ++gold)));
        EXPECT_EQ(PlayerPrefsEx::GetPreviousObject<int>("gold"), gold - 1);
        DurableFile(save).Write("[1]");
        // Must come after the write of `[1]`, which moves the good version to `.previous`. The
        // other way round, that good version would replace the obstacle and the start would find
        // something to read.
        place(make, save + ".previous");
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 0);
        EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::Impossible);
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PlayerPrefsEx::Notice::Impossible});
        // Every file that could not be read is kept.
        for (const char* aside : {".damaged-1", ".previous.damaged-1"}) {
            EXPECT_TRUE(fs::exists(fs::symlink_status(save + aside))) << aside;
        }
        // Numbers are given out past the copies that exist, so a leftover would turn the next
        // round's `.damaged-1` into a higher number.
        for (const char* aside : {".damaged-1", ".damaged-2", ".previous.damaged-1", ".previous.damaged-2"}) {
            fs::remove_all(save + aside);
        }
        fs::remove_all(save + ".previous");
    }
}

TEST_F(SaveTest, AVersionThatLacksThePlayerRecordIsDamagedWhereTheVersionBeforeMayHaveHeldIt) {
    const std::string save = Folders::UserData() + "/save.dat";
    // The doubled braces become single ones: the text is an object with the player record and
    // `gold`. The newest version below, `{"b":1}`, lacks that record.
    const std::string record = fmt::format(R"({{"{}":{{"mChapterID":3}},"gold":1}})", Constant::KEY_USER_SAVE_DATA);
    const struct {
        const char* name;
        std::optional<std::string> before;
        // A newest version without the record counts as damaged only if the version before holds
        // the record or cannot be read to tell. If that one lacks it too, or does not exist, the
        // player is simply new and the save is used.
        bool isDamaged;
        PlayerPrefsEx::Restore restored;
    } cases[] = {
        {"the version before holds the record", record, true, PlayerPrefsEx::Restore::VersionBefore},
        {"the version before is damaged", "crc32 00000000\n{}", true, PlayerPrefsEx::Restore::Impossible},
        {"the version before lacks it too, as a new player's", R"({"gold":0})", false,
         PlayerPrefsEx::Restore::Unneeded},
        {"there is no version before", std::nullopt, false, PlayerPrefsEx::Restore::Unneeded},
    };
    for (const auto& [name, before, isDamaged, restored] : cases) {
        SCOPED_TRACE(name);
        PlayerPrefsEx::DeleteAll();
        ASSERT_TRUE(DurableFile(save).Write(R"({"b":1})"));
        if (before && before->starts_with("crc32")) {
            // Written past `DurableFile`, which would give the text a matching checksum. This
            // comes after the newest version is written, so that the write cannot move or replace
            // it.
            std::ofstream(save + ".previous") << *before;
        } else if (before) {
            ASSERT_TRUE(DurableFile(save + ".previous").Write(*before));
        }
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::Restored(), restored);
        // `b` is only in the newest version, so it tells whether that one was used or set aside.
        EXPECT_EQ(PlayerPrefsEx::HasKey("b"), !isDamaged);
        EXPECT_EQ(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA),
                  restored == PlayerPrefsEx::Restore::VersionBefore);
        EXPECT_EQ(std::filesystem::exists(save + ".damaged-1"), isDamaged);
        std::filesystem::remove_all(save + ".damaged-1");
        std::filesystem::remove_all(save + ".previous.damaged-1");
    }
}

TEST_F(SaveTest, WithNoNewestVersionADamagedVersionBeforeIsKeptAndToldAsANewGame) {
    namespace fs = std::filesystem;
    const std::string save = Folders::UserData() + "/save.dat";
    // As a kill between the two renames of a write leaves the save: the version before alone.
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"it fails its checksum", [](const std::string& path) { std::ofstream(path) << "crc32 00000000\n{}"; }},
        {"a link to a file that the system fails to read",
         [](const std::string& path) { fs::create_symlink("/proc/self/mem", path); }},
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        PlayerPrefsEx::DeleteAll();
        make(save + ".previous");
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PlayerPrefsEx::Notice::Impossible});
        EXPECT_TRUE(fs::exists(fs::symlink_status(save + ".previous.damaged-1")));
        // Marks the notices as told. The copy still stands after that, so the empty list at the
        // next start shows that the mark was kept, not that the copy was gone.
        PlayerPrefsEx::Told();
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector<PlayerPrefsEx::Notice>()) << "told once";
        DiskWriter::Finish();
        fs::remove_all(save + ".previous.damaged-1");
    }

    // In a folder that cannot be written, where it cannot be set aside, the player is told at once all the same.
    PlayerPrefsEx::DeleteAll();
    std::ofstream(save + ".previous") << "crc32 00000000\n{}";
    InReadOnlyFolder([&] {
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PlayerPrefsEx::Notice::Impossible});
        DiskWriter::Finish();
    });
    // Takes the errors of the failed writes out of the log; they are expected here and are not
    // what is tested.
    TakeErrors();
    fs::remove(save + ".previous");

    // Beside a record in use, a version before set aside cost the player nothing, and is no notice.
    std::vector<std::pair<std::string, Data>> record;
    record.emplace_back(Constant::KEY_USER_SAVE_DATA, Data::Map());
    ASSERT_TRUE(Kept(PlayerPrefsEx::SetValues(std::move(record))));
    ASSERT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 1)));
    // Same damage as before, but the newest version holds the player record and is read normally.
    // The bad file is still set aside, only without a notice.
    std::ofstream(save + ".previous") << "crc32 00000000\n{}";
    EXPECT_EQ(PlayerPrefsEx::GetPreviousObject<int>("gold"), std::nullopt);
    RestartApp();
    EXPECT_TRUE(fs::exists(save + ".previous.damaged-1"));
    EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector<PlayerPrefsEx::Notice>());
}

TEST_F(SaveTest, AFolderThatCannotBeLookedIntoEndsTheStartWithASentenceForThePlayer) {
    const std::string folder = Folders::UserData();
    std::ofstream(folder + "/plain") << "a file";
    Restart();
    // `plain` is a file, so no folder can be made below it. The failure shows in two steps:
    // setting the folder only logs an error, and `Open` then throws the sentence for the player.
    Folders::SetUserData(folder + "/plain/data");
    EXPECT_TRUE(LoggedError("cannot make the data folder"));
    try {
        PlayerPrefsEx::Open();
        ADD_FAILURE() << "the start went on";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("The data folder " + folder + "/plain/data cannot be used: a file"));
        EXPECT_THAT(error.what(), testing::HasSubstr("--data-dir"));
    }
    Restart();
}

TEST_F(SaveTest, EveryNewCopyIsToldThoughItTakesTheNameOfOneThatWasRemoved) {
    using enum PlayerPrefsEx::Notice;
    const std::string save = Folders::UserData() + "/save.dat";
    // The save's notice of the copy's name as this version keeps it, and as older versions did: by name alone.
    const std::function<void()> olderNotices[] = {
        [] {},
        [] {
            Data notices = Data::Map();
            // A mark that holds nothing but the copy's name. The next damaged file is given that
            // same name, so a start that trusted the name alone would keep silent about a new
            // loss.
            notices.Add("save.dat.damaged-1", Data::OfText("told"));
            ASSERT_TRUE(Kept(PlayerPrefsEx::SetObject("SaveNotices", notices)));
        }};
    for (const auto& keepOlderNotices : olderNotices) {
        const auto damageAndStart = [&] {
            std::vector<std::pair<std::string, Data>> record;
            record.emplace_back(Constant::KEY_USER_SAVE_DATA, Data::Map());
            ASSERT_TRUE(Kept(PlayerPrefsEx::SetValues(std::move(record))));
            // Adding 1 makes sure that something changes and a version is written. Writing `[1]`
            // below then moves this version to `.previous`, where the start finds it.
            ASSERT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", PlayerPrefsEx::GetInt("gold") + 1)));
            keepOlderNotices();
            DurableFile(save).Write("[1]");
            RestartApp();
        };
        damageAndStart();
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{VersionBefore});
        PlayerPrefsEx::Told();
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector<PlayerPrefsEx::Notice>()) << "told, and the copy stands";
        // The player removes the copy, and the next damage is set aside under its name.
        std::filesystem::remove(save + ".damaged-1");
        damageAndStart();
        EXPECT_TRUE(std::filesystem::exists(save + ".damaged-1"));
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{VersionBefore});
        // A start that ends before the player has closed the box tells it again.
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{VersionBefore});
        PlayerPrefsEx::Told();
        std::filesystem::remove(save + ".damaged-1");
    }
}

TEST_F(SaveTest, OfManyDamagedVersionsTheNewestCopiesAreKeptAndEachIsTold) {
    using enum PlayerPrefsEx::Notice;
    const std::string save = Folders::UserData() + "/save.dat";
    // Has to be no less than `kKeptCopies`, or the count checked at the end could not be reached.
    constexpr int kStarts = 12;
    for (int start = 1; start <= kStarts; ++start) {
        std::vector<std::pair<std::string, Data>> record;
        record.emplace_back(Constant::KEY_USER_SAVE_DATA, Data::Map());
        ASSERT_TRUE(Kept(PlayerPrefsEx::SetValues(std::move(record))));
        ASSERT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", start)));
        DurableFile(save).Write(fmt::format("[{}]", start));
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{VersionBefore}) << start;
        // Told in each round, so the single notice of the next round belongs to the new copy
        // alone.
        PlayerPrefsEx::Told();
    }
    DiskWriter::Finish();
    const std::vector<std::string> copies = DurableFile(save).Copies();
    ASSERT_EQ(copies.size(), size_t{DurableFile::kKeptCopies});
    // The numbering goes on although older copies are removed, and the last in the list is the one
    // with the highest number. Plain text order would put `.damaged-9` behind `.damaged-12`.
    EXPECT_EQ(copies.back(), save + ".damaged-" + std::to_string(kStarts));
    EXPECT_EQ(DurableFile::Peek(copies.back()), fmt::format("[{}]", kStarts));
    const Data notices = ParseJson(DurableFile(save).Read().value());
    // The marks of removed copies go with them, so this list does not grow with each damage.
    EXPECT_EQ(notices.Find("SaveNotices")->Items().size(), copies.size());
}

TEST_F(SaveTest, InAReadOnlyFolderThePlayerIsToldAtOnceThatTheVersionBeforeCameBackAndOnlyOnce) {
    using enum PlayerPrefsEx::Notice;
    const std::string save = Folders::UserData() + "/save.dat";
    std::vector<std::pair<std::string, Data>> record;
    record.emplace_back(Constant::KEY_USER_SAVE_DATA, Data::Map());
    PlayerPrefsEx::SetValues(std::move(record));
    PlayerPrefsEx::SetInt("gold", 1);
    PlayerPrefsEx::SetInt("gold", 2);
    DiskWriter::Finish();
    // Overwrites the newest version, gold 2, in place and leaves `.previous` with gold 1. Before
    // this the writer must be done, or a late write would replace the damaged file.
    std::ofstream(save) << "crc32 00000000\n{}";
    std::filesystem::remove(Folders::UserData() + "/.lock");
    InReadOnlyFolder([&] {
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 1);
        EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::VersionBefore);
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{VersionBefore});
        // Nothing can be written at this point, so the mark stays in memory until a write
        // succeeds. The last restart of the test shows that it did reach the disk.
        PlayerPrefsEx::Told();
        DiskWriter::Finish();
    });
    EXPECT_TRUE(LoggedError("save.dat"));
    // Once the folder can be written, the damaged version is set aside, and what the player was told goes with it.
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 4)));
    EXPECT_TRUE(std::filesystem::exists(save + ".damaged-1"));
    RestartApp();
    EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector<PlayerPrefsEx::Notice>());
}

TEST_F(SaveTest, InAReadOnlyFolderADamagedSaveIsPassedOverAndTheGameSaysThatItCannotSave) {
    const std::string save = Folders::UserData() + "/save.dat";
    PlayerPrefsEx::SetInt("gold", 1);
    PlayerPrefsEx::SetInt("gold", 2);
    DiskWriter::Finish();
    std::ofstream(save) << "crc32 00000000\n{}";
    ExpectAReadOnlyStartOn(1);
    // Once the folder can be written, the damaged version is set aside before the next one is kept.
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 4)));
    EXPECT_TRUE(std::filesystem::exists(save + ".damaged-1"));
    // The write must not move the damaged file to `.previous` as it would a good version: that
    // would destroy gold 1, the last good one.
    EXPECT_EQ(PlayerPrefsEx::GetPreviousObject<int>("gold"), 1);
}

// A file whose checksum holds but whose text no version of the game writes.

/// The text of a save whose player record is `record`, with `rest`, members or the start of one, after it.
std::string SaveText(std::string_view record, std::string_view rest) {
    // There is no closing brace: `rest` has to bring it. With `{"level":7}` and `"gold":1}` the
    // result is an object with the record first and `gold` after it.
    return fmt::format(R"({{"{}":{},{})", Constant::KEY_USER_SAVE_DATA, record, rest);
}

/// `head`, then as many `unit` as fit with `tail` into `size` bytes, then `tail`.
std::string Filled(std::string head, std::string_view unit, std::string_view tail, size_t size) {
    // With a head of 3 bytes, a unit of 2, a tail of 2 and a size of 10, the head grows to 5 and
    // then 7; another unit would need 11, so the result has 9 bytes. `unit` must not be empty, or
    // the loop would not end, and `head` and `tail` must fit on their own.
    head.reserve(size);
    while (head.size() + unit.size() + tail.size() <= size) head += unit;
    return head.append(tail);
}

TEST_F(SaveTest, AMemberWhoseNameIsNotUtf8IsLeftOutAndTheFileKeptAsReadAndTold) {
    using enum PlayerPrefsEx::Notice;
    namespace fs = std::filesystem;
    const std::string save = Folders::UserData() + "/save.dat";
    const std::pair<const char*, std::string> cases[] = {
        {"in the record", SaveText("{\"level\":7,\"ge\xff"
                                   "ar\":{\"2\":\"boots\"}}",
                                   "\"gold\":1}")},
        {"beside the record", SaveText(R"({"level":7})", "\"go\xffld\":5,\"gold\":1}")},
        // Both read with U+FFFD, yet no name is given twice in the text.
        {"two that differ only where they are not UTF-8", SaveText("{\"level\":7,\"ge\xff"
                                                                   "ar\":1,\"ge\xfe"
                                                                   "ar\":2}",
                                                                   "\"gold\":1}")},
    };
    for (const auto& [name, asRead] : cases) {
        SCOPED_TRACE(name);
        PlayerPrefsEx::DeleteAll();
        ASSERT_TRUE(DurableFile(save).Write(asRead));
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::GetObject<Player>(Constant::KEY_USER_SAVE_DATA)->level, 7);
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PartLeftOut});
        // A change after the start writes the save without the part left out; the copy must still
        // hold the text byte for byte as it was read.
        EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 2)));
        EXPECT_EQ(DurableFile::Peek(save + ".damaged-1"), asRead);
        // Told once, and kept once: a later start finds nothing more to keep.
        PlayerPrefsEx::Told();
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::GetObject<Player>(Constant::KEY_USER_SAVE_DATA)->level, 7);
        EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 2);
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector<PlayerPrefsEx::Notice>());
        DiskWriter::Finish();
        // The save no longer contains the bad name, so the later start has no reason for a second
        // copy.
        EXPECT_EQ(DurableFile(save).Copies(), std::vector{save + ".damaged-1"});
        fs::remove(save + ".damaged-1");
    }
}

TEST_F(SaveTest, AVersionBeforeThatReadingLeavesAPartOfIsKeptAsReadWhereTheNewestIsDamaged) {
    using enum PlayerPrefsEx::Notice;
    const std::string save = Folders::UserData() + "/save.dat";
    const std::string asRead = SaveText(R"({"level":7})", "\"go\xffld\":5,\"gold\":1}");
    ASSERT_TRUE(DurableFile(save).Write(asRead));
    // Written twice so that `.previous` holds the text as well; only then is the newest damaged.
    // The start thus has to report both that it fell back and that it left out a part.
    ASSERT_TRUE(DurableFile(save).Write(asRead));
    std::ofstream(save) << "crc32 00000000\n{}";
    RestartApp();
    EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 1);
    EXPECT_EQ(PlayerPrefsEx::Untold(), (std::vector{VersionBefore, PartLeftOut}));
    EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 2)));
    // Copy 1 is the newest version with its bad checksum, copy 2 the version before as it was
    // read.
    EXPECT_EQ(DurableFile::Peek(save + ".damaged-2"), asRead);
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(SaveTest, AVersionWithANameTwiceInOneObjectIsDamagedAndTheVersionBeforeRead) {
    namespace fs = std::filesystem;
    const std::string save = Folders::UserData() + "/save.dat";
    // Has no braces around it, since it is put in as a further member. The second case thus reads
    // as an object with the record at level 1, the same key again at level 7, and `gold`.
    const std::string record = fmt::format(R"("{}":{{"level":7}})", Constant::KEY_USER_SAVE_DATA);
    const std::pair<const char*, std::string> cases[] = {
        {"a value", SaveText(R"({"level":7})", R"("gold":18690,"gold":1})")},
        {"a record before the real one", SaveText(R"({"level":1})", record + R"(,"gold":1})")},
        {"a member deep in the record", SaveText(R"({"level":7,"gear":{"2":"boots","2":"hat"}})", R"("gold":1})")},
    };
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        PlayerPrefsEx::DeleteAll();
        // The version before has 5 in both places, a number found in none of the damaged texts.
        // Reading 5 proves that neither of the doubled values was picked.
        ASSERT_TRUE(DurableFile(save).Write(SaveText(R"({"level":5})", R"("gold":5})")));
        ASSERT_TRUE(DurableFile(save).Write(damaged));
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 5);
        EXPECT_EQ(PlayerPrefsEx::GetObject<Player>(Constant::KEY_USER_SAVE_DATA)->level, 5);
        EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::VersionBefore);
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PlayerPrefsEx::Notice::VersionBefore});
        EXPECT_EQ(DurableFile::Peek(save + ".damaged-1"), damaged);
        DiskWriter::Finish();
        fs::remove(save + ".damaged-1");
    }
}

TEST_F(SaveTest, ASaveThatWouldNotFitOnceWrittenLeavesOutWhatMakesItSoAndIsKeptAsRead) {
    using enum PlayerPrefsEx::Notice;
    namespace fs = std::filesystem;
    const std::string save = Folders::UserData() + "/save.dat";
    // Just under the limit, so that the text itself can still be written by `DurableFile`; what
    // counts is its size when the game writes it out again.
    constexpr size_t kLimit = DurableFile::kSizeLimit - 1024;
    const std::string record = R"({"level":7})";
    const struct {
        const char* name;
        std::string asRead;
        bool isLeftOut;
    } cases[] = {
        {"tabs, written as they were read", Filled(SaveText(record, R"("gold":1,"junk":")"), "\\t", "\"}", kLimit / 2),
         false},
        {"tabs up to the limit", Filled(SaveText(record, R"("gold":1,"junk":")"), "\\t", "\"}", kLimit), true},
        {"numbers beyond a double, which are written as texts",
         Filled(SaveText(record, R"("gold":1,"junk":[)"), "1e400000,", "1]}", kLimit), true},
        {"a name that is not UTF-8", Filled(SaveText(record, "\"gold\":1,\"j"), "\xff", "\":1}", kLimit), true},
        {"numbers in a list nested deep",
         Filled(SaveText(record, R"("gold":1,"junk":)" + std::string(98, '[')), "1e400000,",
                "1" + std::string(98, ']') + "}", kLimit),
         true},
    };
    for (const auto& [name, asRead, isLeftOut] : cases) {
        SCOPED_TRACE(name);
        PlayerPrefsEx::DeleteAll();
        ASSERT_TRUE(DurableFile(save).Write(asRead));
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 1);
        EXPECT_EQ(PlayerPrefsEx::GetObject<Player>(Constant::KEY_USER_SAVE_DATA)->level, 7);
        EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 2)));
        EXPECT_EQ(PlayerPrefsEx::Untold(), isLeftOut ? std::vector{PartLeftOut} : std::vector<PlayerPrefsEx::Notice>());
        // Where nothing was left out there must be no copy at all, which `Peek` answers with an
        // empty result.
        EXPECT_EQ(DurableFile::Peek(save + ".damaged-1"), isLeftOut ? std::optional(asRead) : std::nullopt);
        RestartApp();
        EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 2);
        // A second change after the restart shows that the save now fits for good and not only for
        // one write.
        EXPECT_TRUE(Kept(PlayerPrefsEx::SetInt("gold", 3)));
        EXPECT_EQ(PlayerPrefsEx::Problem(), std::nullopt);
        fs::remove(save + ".damaged-1");
    }
}

TEST_F(SaveTest, AValueThatWouldMakeTheSaveTooLargeIsToldAsSuch) {
    // A write still on its way, whose answer comes after.
    EXPECT_TRUE(PlayerPrefsEx::SetInt("gold", 1));
    // The text alone has as many bytes as the limit, so with its key and the JSON around it the
    // save must pass it. The earlier write of `gold` may succeed in the meantime, and that must
    // not hide this problem.
    EXPECT_FALSE(Kept(PlayerPrefsEx::SetString("letter", std::string(DurableFile::kSizeLimit, 'x'))));
    EXPECT_EQ(PlayerPrefsEx::Problem(), (SaveProblem{SaveProblem::Kind::TooLarge, Folders::UserData()}));
    EXPECT_TRUE(LoggedError("too large"));
    EXPECT_TRUE(Kept(PlayerPrefsEx::DeleteKey("letter")));
    EXPECT_EQ(PlayerPrefsEx::Problem(), std::nullopt);
    RestartApp();
    EXPECT_EQ(PlayerPrefsEx::GetInt("gold"), 1);
}

TEST_F(SaveTest, TheOlderFormIsReadUntilOverwrittenOrWiped) {
    WriteLegacy("player", ByteHelper::ToBase64(LegacyDump()));
    // The object is found although `HasKey` says no: the older file is only a fallback for reading
    // and is not taken over into the save.
    EXPECT_EQ(Json(PlayerPrefsEx::GetObject<Player>("player")), Json(Sample()));
    EXPECT_FALSE(PlayerPrefsEx::HasKey("player"));
    for (int write = 0; write < 2; ++write) PlayerPrefsEx::SetObject("player", Player());
    EXPECT_EQ(PlayerPrefsEx::GetObject<Player>("player")->level, 0);

    PlayerPrefsEx::DeleteAll();
    RestartApp();
    // Wiping has to reach the older file too, or the old player would come back at the next start.
    EXPECT_FALSE(PlayerPrefsEx::GetObject<Player>("player"));
}

TEST_F(SaveTest, AnUndecodableOlderObjectSetsItsFileAsideAndToldButANumberIsZero) {
    const std::string older = Folders::UserData() + "/preferences.json";
    WriteLegacy("key", "AAAA");
    // An undecodable number gives 0 and leaves the file in place, as the next read shows by
    // finding it again. Only the failed read of an object sets the file aside.
    EXPECT_EQ(PlayerPrefsEx::GetObject<int>("key"), 0);
    EXPECT_TRUE(LoggedError("无法反序列化二级制字符串"));
    EXPECT_EQ(PlayerPrefsEx::GetObject<Player>("key"), std::nullopt);
    EXPECT_TRUE(LoggedError("无法反序列化二级制字符串"));
    EXPECT_FALSE(std::filesystem::exists(older));
    EXPECT_EQ(ReadWholeFile(older + ".damaged-1"), R"({"key":"AAAA"})");
    EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PlayerPrefsEx::Notice::Impossible});
    // The same call gave 0 above. With the file set aside the key no longer exists, so the answer
    // is now empty.
    EXPECT_EQ(PlayerPrefsEx::GetObject<int>("key"), std::nullopt);
    WriteLegacy("key",
                ByteHelper::ToBase64(Bytes()('\4', 1, "System.Int32", 1, "m_value", '\0', '\10', 600, '\13').data));
    // 600 does not fit into one byte, so a reader that took only the first byte of the number
    // would fail here.
    EXPECT_EQ(PlayerPrefsEx::GetObject<int>("key"), 600);
}

TEST_F(SaveTest, TheDumpReaderRefusesCutEndlessAndHugeInput) {
    const std::string dump = LegacyDump();
    // Tries each proper prefix, from the empty text up to the dump without its last byte, so the
    // end mark is required as well.
    for (size_t length = 0; length < dump.size(); ++length)
        EXPECT_THROW(BinaryDump::Read(dump.substr(0, length)), DataError) << length;

    Bytes doubling, nested;
    // Objects 1 to 49 each hold the next one twice. Expanded without sharing or a limit, the few
    // bytes would give 2^49 leaves.
    for (int id = 1; id < 50; ++id) doubling('\20', id, 2, '\11', id + 1, '\11', id + 1);
    // 99,999 arrays, each inside the one before and with no end mark; a reader that recurses
    // without a bound would run out of stack.
    for (int id = 1; id < 100000; ++id) nested('\20', id, 1);
    // The third dump is an array that contains itself. The next claims 0x7FFFFFFF items and covers
    // them with a single run of nulls, so memory must not be reserved on its word. The last one
    // takes its layout from object 1, which is itself.
    const Bytes hostile[] = {doubling('\6', 50, "leaf", '\13'), nested, Bytes()('\20', 1, 1, '\11', 1, '\13'),
                             Bytes()('\20', 1, 0x7FFFFFFF, '\16', 0x7FFFFFFF, '\13'), Bytes()('\1', 1, 1, '\13')};
    for (const Bytes& bytes : hostile) EXPECT_THROW(BinaryDump::Read(bytes.data), DataError);
}

TEST_F(SaveTest, TheDumpReaderSurvivesArbitraryBytes) {
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string dump = LegacyDump();
        // One to four bytes change per round, as `round % 4` runs from 0 to 3 and is included. Odd
        // rounds put in values below 20, the range of the record tags, so that more dumps stay
        // plausible and get deeper into the reader.
        for (int change = 0; change <= round % 4; ++change) {
            dump[GameRandom().Int(0, static_cast<int>(dump.size()))] =
                static_cast<char>(GameRandom().Int(0, round % 2 ? 20 : 256));
        }
        try {
            // Reading may succeed or throw `DataError`; another exception would leave the loop and
            // fail the test.
            BinaryDump::Read(dump);
        } catch (const DataError&) {
            ++refused;
        }
    }
    // Guards the test itself: if the changes hardly ever damaged a dump, the loop would prove
    // little.
    EXPECT_GT(refused, 1000);
}

TEST_F(SaveTest, EveryFormatReadsBackWhatItWrote) {
    const std::string file = Folders::UserData() + "/value";
    for (const Player& player : {Sample(), Player()}) {
        SerializeHelper::BinarySerilize(file, player);
        EXPECT_EQ(Json(SerializeHelper::BinaryDeSerilalize<Player>(file)), Json(player));
        SerializeHelper::JsonSerilize(file, player);
        EXPECT_EQ(Json(SerializeHelper::JsonDeSerilize<Player>(file)), Json(player));
        SerializeHelper::XmlSerialize(file, player);
        EXPECT_EQ(Json(SerializeHelper::XmlDeserialize<Player>(file)), Json(player));
    }
    EXPECT_EQ(SerializeHelper::BinaryDeSerilalizeByString<int>(SerializeHelper::BinarySerilizeToString(-3)), -3);
    // The file still holds the XML of the last round, which is no binary dump. The reader logs
    // that and returns nothing instead of throwing.
    EXPECT_FALSE(SerializeHelper::BinaryDeSerilalize<Player>(file));
    EXPECT_TRUE(LoggedError("无法反序列化:" + file));
    const std::string item = "<item><key>a</key><value>1</value></item>";
    // Two items with the key `a`: a map given a key twice is refused, not settled in favour of one
    // of them.
    EXPECT_THROW(XmlForm::ReadXml("<value>" + item + item + "</value>", "twice"), DataError);
}

using SaveWarningTest = ScreenTest;

TEST_F(SaveWarningTest, TellsThePlayerWhileTheSaveCannotBeWritten) {
    const std::string sentence = "Your progress cannot be saved: the disk is full";
    {
        const FullDisk full;
        PlayerPrefsEx::SetInt("gold", 1);
        // Waits while the disk is still full. Without it the write could run after `full` is gone,
        // succeed, and leave nothing to warn about.
        DiskWriter::Finish();
    }
    Frames(1);
    EXPECT_TRUE(LoggedError("save.dat"));
    EXPECT_TRUE(Shows(sentence));
    EXPECT_TRUE(Shows(Folders::UserData()));
    PlayerPrefsEx::SetInt("gold", 2);
    // No restart and no click is needed: the notice follows the state of the last write and goes
    // once one succeeds.
    Frames(1);
    EXPECT_FALSE(Shows(sentence));

    std::filesystem::remove_all(Folders::UserData());
    std::ofstream(Folders::UserData()) << "a file";
    PlayerPrefsEx::SetInt("gold", 3);
    Frames(1);
    EXPECT_TRUE(LoggedError("a file now stands where the data folder was"));
    EXPECT_TRUE(Shows("Your progress cannot be saved: a file now stands in place of the folder"));
    std::filesystem::remove(Folders::UserData());
}

TEST_F(SaveWarningTest, EverySentenceFitsTheNotice) {
    using enum SaveProblem::Kind;
    Node& notice = *World::FindComponent<SaveWarning>()->GetNode().FindDeep("SaveProblem");
    notice.SetActive(true);
    Label& text = *notice.FindDeep("SaveProblemText")->Get<Label>();
    // Listed by hand, so a new kind of problem has to be added here to have its sentence measured.
    for (const SaveProblem::Kind kind : {DiskFull, ReadOnly, Taken, Unwritable, Replaced, TooLarge}) {
        TextExtensions::SetTextValue(&text, SaveProblem{kind, Folders::UserData()}.Sentence());
        // The rectangles are taken only after a frame, since the new text has to be laid out
        // first.
        Frames(1);
        const std::vector<ShownRect> rects = ShownRects(CanvasChoice::All);
        const auto shown =
            std::ranges::find(rects, &text.GetNode(), [](const ShownRect& rect) { return &rect.rect->GetNode(); });
        // Must stop the test here, because `shown` is used on the next line.
        ASSERT_NE(shown, rects.end());
        EXPECT_EQ(TextFitFault(text, *shown), "") << text.Text();
    }
}

TEST_F(SaveWarningTest, ASaveThatHasGrownTooLargeIsToldAsSuch) {
    PlayerPrefsEx::SetString("letter", std::string(DurableFile::kSizeLimit, 'x'));
    Frames(1);
    EXPECT_TRUE(LoggedError("too large"));
    EXPECT_TRUE(Shows("Your progress cannot be saved: the save has grown too large"));
    EXPECT_FALSE(Shows("Your progress cannot be saved: the disk is full"));
}

// Runs the daily store on a virtual wall clock and a boot clock that can be restarted, so that
// days pass, or seem to, without waiting.
class DailyStoreTest : public AppTest {
protected:
    static ReflashDataManager& Store() { return *ReflashDataManager::Instance(); }

    /// Starts the game with the device's clock this many hours past 2025-03-01 06:00 UTC; answers whether the store
    /// began a new day.
    /// Sets the date and starts again, after a reboot of the machine or within the same boot.
    bool StartsANewDay(int hours, bool isRebooted = true) {
        // The clocks have to be set before the restart, as the app reads them while it starts.
        // `hours` may be negative, for a date that was turned back.
        WallClock::UseVirtual(DateTime(2025, 3, 1, 6, 0, 0).AddHours(hours).Milliseconds());
        if (isRebooted) BootClock::Reboot();
        RestartApp();
        // Made after the restart and before `Init`, so it sees just the messages of this one
        // check.
        const MessageProbe probe{CommonEventType::COMMON_EVENT_REFLASH_DATA};
        Store().Init();
        return !probe.routes.empty();
    }
};

TEST_F(DailyStoreTest, ValuesLastUntilTheFirstCheckOfALaterDay) {
    WallClock::UseVirtual(DateTime(2025, 3, 1, 23, 58, 30).Milliseconds());
    BootClock::Reboot();
    RestartApp();
    Store().Init();
    Store().SetBool("sent", true);
    Store().SetInt("count", -4);
    RestartApp();
    const MessageProbe probe{CommonEventType::COMMON_EVENT_REFLASH_DATA};
    Store().Init();
    // From 23:58:30 this leads to 23:59:31, still the same day, so the values must have outlived
    // both the restart and the checks.
    RunFor(61);
    EXPECT_TRUE(Store().GetBool("sent"));
    EXPECT_EQ(Store().GetInt("count"), -4);

    // Now it is 00:00:31 on the next day. Exactly one message has been sent, and the values are
    // gone together with their key in the save.
    RunFor(60);
    EXPECT_EQ(probe.routes.size(), 1u);
    EXPECT_EQ(Store().GetString("sent"), std::nullopt);
    EXPECT_FALSE(PlayerPrefsEx::HasKey(ReflashDataManager::REFLASH_DATA_KEY));
}

TEST_F(DailyStoreTest, NoDayBeginsAfreshTwiceHoweverTheClockFlips) {
    constexpr int kTenYears = 10 * 365 * 24;
    // At a reboot how far the date lies past the date of the boot before is time that has passed, and a date behind
    // it takes nothing back: each step of a day or more ahead of the last reboot's date begins a day, once.
    const std::pair<int, bool> starts[] = {{0, false},   {36, true},        {0, false},  {36, true}, {0, false},
                                           {36, true},   {24, false},       {48, true},  {0, false}, {48, true},
                                           {-48, false}, {kTenYears, true}, {60, false}, {84, true}};
    for (const auto& [hours, renews] : starts) EXPECT_EQ(StartsANewDay(hours), renews) << hours;
    // Within a boot the date changes nothing.
    StartsANewDay(0);
    for (const auto& [hours, renews] : starts) EXPECT_FALSE(StartsANewDay(hours, false)) << hours;
}

TEST_F(DailyStoreTest, ASaveWithoutTheGamesTimeGoesOnFromItsLastCheck) {
    for (const auto& [hours, renews] : {std::pair(-24, false), {0, false}, {24, true}}) {
        WallClock::UseVirtual(DateTime(2025, 3, 1, 6, 0, 0).Milliseconds());
        // Leaves the save with the time of the last check but without the game's own time. The
        // start must then compare the date with that check, so 24 hours ahead begins a day even
        // without a reboot, unlike in the test above.
        PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, std::to_string(Utils::TimestampNow()));
        PlayerPrefsEx::DeleteKey(GameClock::kSaveKey);
        EXPECT_EQ(StartsANewDay(hours, false), renews) << hours;
    }
}

TEST_F(DailyStoreTest, OnlyAStepForwardFromAKnownTimeResets) {
    const MessageProbe probe{CommonEventType::COMMON_EVENT_REFLASH_DATA};
    // Is not a number, so there is no known time to step from: the first round, with 0 days added,
    // must not reset anything.
    PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, "yesterday");
    Store().Init();
    // The counts are running totals. Five days forward make 1, two days back leave it at 1, and
    // one day forward makes 2, so a step is measured from the last check and not from the furthest
    // day reached.
    for (const auto& [days, resets] : {std::pair(0, 0u), {5, 1u}, {-2, 1u}, {1, 2u}}) {
        WorldTimeManager::Instance()->AddGMOffLineTime(days * 86400);
        Store().CkeckReflash();
        EXPECT_EQ(probe.routes.size(), resets) << days;
    }
}

}  // namespace
}  // namespace keld
