#include <filesystem>
#include <set>

#include "PublisherTest.h"
#include "engine/core/Folders.h"
#include "engine/core/Random.h"
#include "publisher/Kestrum.h"
#include "publisher/core/PreferenceStore.h"
#include "publisher/core/RemoteRecordFile.h"
#include "support/Found.h"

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
        std::filesystem::remove(Folders::UserData() + "/" + PreferenceStore::kFileName);
        Restart();
        SeedGameRandom(seed);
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

}  // namespace
}  // namespace keld
