#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <zlib.h>

#include "PublisherTest.h"
#include "engine/core/Folders.h"
#include "engine/core/Random.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "publisher/Kestrum.h"
#include "publisher/core/KeptCopies.h"
#include "publisher/core/PreferenceStore.h"
#include "publisher/core/RemoteRecordFile.h"
#include "support/Found.h"
#include "support/WithoutFileOverride.h"

namespace keld {
namespace {

constexpr const char* kRecords = R"({
  "Controller": {"Fund": true, "Talent": true},
  "Experiments": {
    "Growth": {
      "Tree": {"Controller": {"Talent": true}},
      "Manor": {"Controller": {"Talent": false}, "Extra": {"Only": 1}}
    }
  }
})";

/// The local remote-record service with one experiment of two variants.
class RemoteVariantsTest : public PublisherTest {
protected:
    RemoteVariantsTest() { WriteAsset(RemoteRecordFile::kPath, kRecords); }

    /// A fresh install on this machine: nothing kept, and the random source at `seed`.
    void NewInstall(uint64_t seed) {
        Restart();
        PreferencesFile().Delete();
        for (const std::string& copy : PreferencesFile().Copies()) std::filesystem::remove(copy);
        Restart();
        SeedGameRandom(seed);
    }

    static DurableFile PreferencesFile() { return DurableFile(Folders::UserData() + "/" + PreferenceStore::kFileName); }

    /// Reads the variant as a player whose data folder cannot be written, where no version nor copy can be made.
    static std::string VariantInAFolderThatCannotBeWritten() {
        const WithoutFileOverride asPlayer;
        DiskWriter::End();
        std::filesystem::permissions(Folders::UserData(), std::filesystem::perms(0555));
        std::string variant = Kestrum::GetVariant("Growth");
        DiskWriter::Finish();
        std::filesystem::permissions(Folders::UserData(), std::filesystem::perms(0755));
        return variant;
    }

    /// Changes the bytes of the newest version of the preferences on disk, once what was asked is written.
    static void Damage(const std::function<void(std::string&)>& damage) {
        DiskWriter::Finish();
        std::string path = PreferencesFile().Path();
        if (!std::filesystem::exists(path)) path += ".previous";
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        ASSERT_FALSE(bytes.empty()) << path;
        damage(bytes);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    /// Bytes that pass their checksum and hold `content`, as a hand that mends the checksum leaves them.
    static std::string Checksummed(std::string_view content) {
        const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
        return fmt::format("crc32 {:08x}\n{}", sum, content);
    }

    /// The ways in which a version can be damaged, by name.
    static std::vector<std::pair<const char*, std::function<void(std::string&)>>> Damages() {
        return {
            {"emptied", [](std::string& bytes) { bytes.clear(); }},
            {"a byte of the values flipped", [](std::string& bytes) { bytes[bytes.size() - 3] ^= 0x20; }},
            {"a byte of the checksum flipped", [](std::string& bytes) { bytes[7] ^= 0x01; }},
            {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
            {"no JSON, checksum and all", [](std::string& bytes) { bytes = Checksummed("not JSON"); }},
            {"no JSON object, checksum and all", [](std::string& bytes) { bytes = Checksummed("[]"); }},
            // Whichever of the names is read, one of them is the other variant.
            {"a name twice, checksum and all",
             [](std::string& bytes) {
                 const std::string content = bytes.substr(bytes.find('\n') + 2);
                 bytes = Checksummed(R"({"remote-variant.Growth":"Manor","remote-variant.Growth":"Tree",)" + content);
             }},
        };
    }

    static bool TalentOn() { return Found(Kestrum::GetItem("Controller")->Find("Talent")).AsBool(); }
};

TEST_F(RemoteVariantsTest, AnInstallKeepsItsVariantAndItsRecordsFollowIt) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        NewInstall(seed);
        const std::string variant = Kestrum::GetVariant("Growth");
        seen.insert(variant);
        EXPECT_EQ(TalentOn(), variant == "Tree") << seed;
        EXPECT_TRUE(Found(Kestrum::GetItem("Controller")->Find("Fund")).AsBool()) << "fields it does not change stay";
        EXPECT_EQ(Kestrum::GetItem("Extra").has_value(), variant == "Manor") << "a variant may add a record";

        Restart();
        SeedGameRandom(seed + 100);
        EXPECT_EQ(Kestrum::GetVariant("Growth"), variant) << "the next start keeps it";
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Manor", "Tree"})) << "new installs are split";
    EXPECT_EQ(Kestrum::GetVariant("Nothing"), "");
}

TEST_F(RemoteVariantsTest, AnInstallCanBeMovedToAnotherVariantButNotToAnUnknownOne) {
    NewInstall(1);
    const std::string other = Kestrum::GetVariant("Growth") == "Manor" ? "Tree" : "Manor";
    Kestrum::SetVariant("Growth", other);
    EXPECT_EQ(Kestrum::GetVariant("Growth"), other);
    EXPECT_EQ(TalentOn(), other == "Tree");
    Restart();
    EXPECT_EQ(Kestrum::GetVariant("Growth"), other);

    Kestrum::SetVariant("Growth", "Castle");
    EXPECT_EQ(Kestrum::GetVariant("Growth"), other);
    Kestrum::SetVariant("Nothing", "Tree");
    EXPECT_EQ(Kestrum::GetVariant("Nothing"), "");
}

TEST_F(RemoteVariantsTest, ADamagedVersionOfThePreferencesNeverDrawsTheVariantAgain) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        for (const auto& [what, damage] : Damages()) {
            NewInstall(seed);
            const std::string drawn = Kestrum::GetVariant("Growth");
            Damage(damage);
            Restart();
            SeedGameRandom(seed + 100);
            EXPECT_EQ(Kestrum::GetVariant("Growth"), drawn) << "a new install's draw, " << what << ", seed " << seed;
            EXPECT_EQ(KeptCopies::Untold(), PreferencesFile().Copies()) << "told of the version set aside, " << what;
            EXPECT_EQ(KeptCopies::Untold().size(), 1u) << what;
        }
    }
    for (const char* moved : {"Manor", "Tree"}) {
        NewInstall(1);
        Kestrum::SetVariant("Growth", moved);
        // Damaged again at each start, after the start before has been through the damage.
        for (const auto& [what, damage] : Damages()) {
            Damage(damage);
            Restart();
            SeedGameRandom(7);
            EXPECT_EQ(Kestrum::GetVariant("Growth"), moved) << what;
        }
    }
}

TEST_F(RemoteVariantsTest, AnInstallWhoseVariantWasKeptInOneVersionKeepsItThroughADamagedOne) {
    for (const char* kept : {"Manor", "Tree"}) {
        NewInstall(1);
        PreferencesFile().Write(fmt::format(R"({{"remote-variant.Growth":"{}"}})", kept));
        ASSERT_FALSE(PreferencesFile().ReadPrevious());
        Restart();
        EXPECT_EQ(Kestrum::GetVariant("Growth"), kept);
        Damage([](std::string& bytes) { bytes.clear(); });
        Restart();
        EXPECT_EQ(Kestrum::GetVariant("Growth"), kept);
    }

    // In a folder that cannot be written, such a file is read, and nothing is tried.
    NewInstall(1);
    PreferencesFile().Write(R"({"remote-variant.Growth":"Tree"})");
    Restart();
    EXPECT_EQ(VariantInAFolderThatCannotBeWritten(), "Tree");
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(RemoteVariantsTest, TheVariantIsReadFromTheNewestVersionThatHoldsOneAndOneOfAnotherKindIsKeptAsACopy) {
    /// A newest version that passes its checksum, over a version before that holds the variant.
    struct Case {
        const char* what;
        std::string newest;
        bool isCopied;
    };
    const Case cases[] = {
        {"without it", "{}", false},
        {"as a list", R"({"remote-variant.Growth":["Tree"]})", true},
        {"as a number", R"({"remote-variant.Growth":7})", true},
        {"as a text that is not UTF-8",
         "{\"remote-variant.Growth\":\"Tr\xff"
         "ee\"}",
         true},
        {"as a variant that the records lack", R"({"remote-variant.Growth":"Castle"})", false},
    };
    for (const auto& [what, newest, isCopied] : cases) {
        // Over seeds that draw each variant, so that a draw cannot pass for the variant kept.
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            NewInstall(seed);
            ASSERT_TRUE(PreferencesFile().Write(R"({"remote-variant.Growth":"Tree"})"));
            ASSERT_TRUE(PreferencesFile().Write(newest));
            Restart();
            SeedGameRandom(seed);
            EXPECT_EQ(Kestrum::GetVariant("Growth"), "Tree") << what << ", seed " << seed;
            EXPECT_TRUE(TalentOn()) << what;
            DiskWriter::Finish();
            for (const auto& version : {PreferencesFile().Read(), PreferencesFile().ReadPrevious()}) {
                EXPECT_NE(version.value_or("").find(R"("remote-variant.Growth":"Tree")"), std::string::npos) << what;
            }
            const std::vector<std::string> copies = PreferencesFile().Copies();
            EXPECT_EQ(copies.size(), isCopied ? 1u : 0u) << what;
            EXPECT_EQ(KeptCopies::Untold(), copies) << what << ": the copy is told of";
            if (isCopied && !copies.empty()) {
                EXPECT_EQ(DurableFile::Peek(copies[0]), newest) << what;
            }
            // As a start that ended before its writes leaves it: the copy that stands is enough.
            ASSERT_TRUE(PreferencesFile().Write(newest));
            Restart();
            SeedGameRandom(seed + 100);
            EXPECT_EQ(Kestrum::GetVariant("Growth"), "Tree") << what;
            DiskWriter::Finish();
            EXPECT_EQ(PreferencesFile().Copies().size(), copies.size()) << what << ": one copy of one reading";
        }
    }
}

TEST_F(RemoteVariantsTest, AVariantOfAnotherKindIsWrittenOverOnlyOnceTheFileAsReadIsKept) {
    const std::string newest = R"({"remote-variant.Growth":["Tree"]})";
    NewInstall(1);
    ASSERT_TRUE(PreferencesFile().Write(R"({"remote-variant.Growth":"Tree"})"));
    ASSERT_TRUE(PreferencesFile().Write(newest));
    Restart();
    // No copy can be made in a folder that cannot be written.
    EXPECT_EQ(VariantInAFolderThatCannotBeWritten(), "Tree");
    EXPECT_TRUE(LoggedError("could not be kept as ad-network.json.damaged-1"));
    EXPECT_EQ(PreferencesFile().Read(), newest) << "nothing is written over it";

    Restart();
    EXPECT_EQ(Kestrum::GetVariant("Growth"), "Tree");
    DiskWriter::Finish();
    const std::vector<std::string> copies = PreferencesFile().Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(DurableFile::Peek(copies[0]), newest);
    EXPECT_NE(PreferencesFile().Read().value_or("").find(R"("remote-variant.Growth":"Tree")"), std::string::npos);
}

TEST_F(RemoteVariantsTest, AVariantDrawnIntoAFileFullOfValuesTheGameDoesNotKnowIsKept) {
    // Values that fill the file to the last bytes once written, with room for no variant.
    std::string values = R"({"unknown":")";
    values += std::string(DurableFile::kSizeLimit - 64 - values.size() - 2, 'x');
    values += R"("})";
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        NewInstall(seed);
        ASSERT_TRUE(PreferencesFile().Write(values));
        Restart();
        SeedGameRandom(seed);
        const std::string drawn = Kestrum::GetVariant("Growth");
        Restart();
        EXPECT_EQ(PreferenceStore::Instance().GetString(PreferenceStore::VariantKey("Growth")), drawn) << seed;
        EXPECT_FALSE(PreferenceStore::Instance().HasKey("unknown")) << "left out to make room";
        ASSERT_EQ(PreferencesFile().Copies().size(), 1u);
        EXPECT_EQ(DurableFile::Peek(PreferencesFile().Copies()[0]), values);
    }
}

}  // namespace
}  // namespace keld
