/*
 * Checks the lenient conversions of Value, the typed access that BagKey gives to a Bag, the
 * clamping casts and the range of RandomStream. The BagKey tests build on EngineTest because they
 * also ask whether a read of the wrong type was logged.
 */
#include <gtest/gtest.h>

#include "engine/core/BagKey.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

TEST(Value, IsLenientBetweenNumbersAndVectorsButKeepsAbsentApart) {
    const Bag bag = {{"int", 3}, {"float", 2.9f}, {"flat", Vec2(1, 2)}, {"no", false}, {"empty", ""}};
    EXPECT_EQ(bag.Get("int").ToFloat(), 3.0f);
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(bag.Get("float").ToInt(), 2);
    EXPECT_EQ(bag.Get("flat").ToVec3(), Vec3(1, 2, 0));
    // A stored false must win over the fallback, which is used for the missing key below.
    EXPECT_FALSE(bag.Get("no").ToBool(true));
    EXPECT_TRUE(bag.Get("missing").ToBool(true));
    EXPECT_EQ(bag.Get("empty").ToString("fallback"), "");
    // A double cannot hold this number exactly, so it passes only if the integer is kept as one.
    EXPECT_EQ(Value(int64_t{-6000000000000000001}).ToLong(), -6000000000000000001);
    EXPECT_EQ(Value(std::vector<int>{1}).As<std::string>(), nullptr);
}

using BagKeyTest = EngineTest;

TEST_F(BagKeyTest, ReadsItsOwnTypeAsABagDoesAndLogsAnyOther) {
    constexpr BagKey<float> kSpeed{"speed"};
    constexpr BagKey<Vec3> kPlace{"place"};
    constexpr BagKey<std::string> kName{"name"};
    constexpr BagKey<std::function<void()>> kDone{"done"};
    int calls = 0;
    // The last entry bypasses its key, which puts an int where kName expects a string.
    Bag bag{kSpeed(2.5f), kPlace(Vec2(1, 2)), kDone([&] { ++calls; }), {"name", 7}};
    EXPECT_EQ(kSpeed.Get(bag), 2.5f);
    EXPECT_EQ(kPlace.Get(bag), Vec3(1, 2, 0));
    kDone.Get(bag)();
    EXPECT_EQ(calls, 1);
    // An int under a float key is converted like any number in a bag, without an error.
    bag.Set("speed", 3);
    EXPECT_EQ(kSpeed.Find(bag), 3.0f);
    kPlace.AddTo(bag, Vec3(5, 5, 5));
    // AddTo leaves an entry that is already there as it was.
    EXPECT_EQ(kPlace.Get(bag), Vec3(1, 2, 0));
    EXPECT_EQ(BagKey<int>{"missing"}.Get(bag, 4), 4);
    EXPECT_FALSE(LoggedError());

    EXPECT_EQ(kName.Get(bag, "none"), "none");
    EXPECT_TRUE(LoggedError("\"name\""));
}

// A lent bag is filled again entry by entry: an object of the key's type takes the new one where it lies, in its
// place among the entries, and anything else is replaced.
TEST_F(BagKeyTest, RefillsAnObjectWhereItLiesAndEmptiesItWithoutDroppingTheEntry) {
    constexpr BagKey<std::shared_ptr<int>> kCount{"count"};
    constexpr BagKey<std::string> kName{"name"};
    Bag bag{kCount(std::make_shared<int>(1)), {"name", 7}, {"last", true}};
    const auto first = kCount.Get(bag);
    kCount.Empty(bag);
    // The bag has let go of its pointer, so `first` is the only owner left.
    EXPECT_EQ(first.use_count(), 1);
    kCount.Refill(bag, std::make_shared<int>(2));
    // The entry holds an int here, so it is replaced, while "count" above is refilled in place.
    // The order below must survive both.
    kName.Refill(bag, "a name too long for a string to hold in itself");
    EXPECT_EQ(*kCount.Get(bag), 2);
    EXPECT_EQ(kName.Get(bag), "a name too long for a string to hold in itself");
    std::vector<std::string> order;
    for (const auto& [key, value] : bag) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"count", "name", "last"}));
    kName.Empty(bag);
    // The emptied string still counts as present, so the fallback is not used.
    EXPECT_EQ(kName.Get(bag, "none"), "");
    EXPECT_FALSE(LoggedError());
}

TEST(Math, CastsToIntegersClamp) {
    EXPECT_EQ(TruncToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncToLong(-1e30f), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TruncToInt(std::nanf("")), 0);
    EXPECT_EQ(TruncToInt(-2.9f), -2);
}

TEST(RandomStream, CoversItsRangeWithoutTheFarBoundInEitherDirection) {
    RandomStream random(7);
    std::set<int> up, down;
    // With 200 draws from three values, one that is missing means that it cannot be drawn. The
    // first bound is included and the second is not, so Int(4, 1) gives 4, 3 or 2.
    for (int i = 0; i < 200; ++i) {
        up.insert(random.Int(1, 4));
        down.insert(random.Int(4, 1));
    }
    EXPECT_EQ(up, (std::set{1, 2, 3}));
    EXPECT_EQ(down, (std::set{2, 3, 4}));
    // An empty range gives its bound.
    EXPECT_EQ(random.Int(5, 5), 5);
}

}  // namespace
}  // namespace keld
