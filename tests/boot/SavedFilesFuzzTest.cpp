// Starts the game on the files of a played game in which values have been replaced by hostile ones. The files keep
// intact checksums, so that the mutations reach the readers rather than being set aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>

#include "drive/Driver.h"
#include "engine/core/Data.h"
#include "engine/platform/DurableFile.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"save.dat", "services.json", "purchases.json"};
constexpr int kRounds = 60;

/// What a value in a saved file can be pushed to: the edges of its type, and the wrong type.
Data Hostile(RandomStream& random) {
    using Limits = std::numeric_limits<int64_t>;
    switch (random.Int(0, 11)) {
        case 0: return Data::OfInt(Limits::max());
        case 1: return Data::OfInt(Limits::min());
        case 2: return Data::OfInt(std::numeric_limits<int32_t>::max());
        case 3: return Data::OfInt(std::numeric_limits<int32_t>::min());
        case 4: return Data::OfInt(Limits::max() - random.Int(0, 1000) * int64_t{86400000});
        case 5: return Data::OfInt(-1);
        case 6: return Data::OfFloat(std::numeric_limits<float>::max());
        case 7: return Data::OfFloat(-std::numeric_limits<float>::infinity());
        case 8: return Data::OfText("x");
        case 9: return Data::List();
        case 10: return Data::Map();
        default: return Data();
    }
}

/// The values of the tree below the root, down to `depth` levels.
void CollectValues(Data& data, int depth, std::vector<Data*>& values) {
    for (Data& item : data.Items()) {
        values.push_back(&item);
        if (depth > 1) CollectValues(item, depth - 1, values);
    }
}

/// Replaces `count` values of the tree, keeping the key of each. Half of them are among the records' own fields,
/// which a draw from the whole tree would seldom reach past the long lists.
void Mutate(Data& root, int count, RandomStream& random) {
    for (int change = 0; change < count; ++change) {
        std::vector<Data*> values;
        CollectValues(root, change % 2 ? std::numeric_limits<int>::max() : 2, values);
        if (values.empty()) return;
        Data& chosen = *values[static_cast<size_t>(random.Int(0, static_cast<int>(values.size())))];
        std::string key = std::move(chosen.key);
        chosen = Hostile(random);
        chosen.key = std::move(key);
    }
}

/// Plays a little on the folder. Errors in the log are let pass when `isForgiven`: the game is to survive the files,
/// which it may well complain of.
void PlayOn(const std::string& folder, const std::string& script, bool isForgiven) {
    MuteLog();
    std::ostringstream out;
    try {
        std::istringstream lines(script);
        Driver driver({.dataFolder = folder, .seed = 1}, out);
        if (isForgiven) driver.Announce("");
        driver.RunScript(lines, "script");
        driver.Finish();
    } catch (const DriveError&) {
    }
}

TEST(SavedFilesFuzz, HostileValuesInEverySavedFileAreSurvived) {
    const TemporaryFolder played;
    const std::string original = played.Path() + "/played";
    PlayOn(original,
           "skip tutorial\nstart chapter 1\nplay until wave 2\nhome\nopen Dialog/ShopVipDialog/ShopVipDialog.prefab\n"
           "until tappable VipItem/Buy\nwait 1\ntap VipItem/Buy\nuntil tappable PurchaseSheet/Buy\n"
           "tap PurchaseSheet/Buy\nwait 2\n",
           false);
    for (const char* file : kFiles) ASSERT_TRUE(fs::exists(original + "/" + file)) << file;

    RandomStream random(7);
    for (int round = 0; round < kRounds; ++round) {
        const std::string folder = played.Path() + "/round";
        fs::remove_all(folder);
        fs::copy(original, folder);
        for (const char* file : kFiles) {
            const DurableFile durable(folder + "/" + file);
            Data content = ParseJson(durable.Read().value());
            Mutate(content, 1 + round % 6, random);
            fs::remove(durable.Path() + ".previous");
            ASSERT_TRUE(durable.Write(WriteJson(content)));
        }
        PlayOn(folder, "until scene MainScene\nwait 2\nstart chapter 1\nwait 1\n", true);
    }
}

}  // namespace
}  // namespace keld
