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
    EXPECT_EQ(bag.Get("float").ToInt(), 2);
    EXPECT_EQ(bag.Get("flat").ToVec3(), Vec3(1, 2, 0));
    EXPECT_FALSE(bag.Get("no").ToBool(true));
    EXPECT_TRUE(bag.Get("missing").ToBool(true));
    EXPECT_EQ(bag.Get("empty").ToString("fallback"), "");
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
    Bag bag{kSpeed(2.5f), kPlace(Vec2(1, 2)), kDone([&] { ++calls; }), {"name", 7}};
    EXPECT_EQ(kSpeed.Get(bag), 2.5f);
    EXPECT_EQ(kPlace.Get(bag), Vec3(1, 2, 0));
    kDone.Get(bag)();
    EXPECT_EQ(calls, 1);
    bag.Set("speed", 3);
    EXPECT_EQ(kSpeed.Find(bag), 3.0f);
    kPlace.AddTo(bag, Vec3(5, 5, 5));
    EXPECT_EQ(kPlace.Get(bag), Vec3(1, 2, 0));
    EXPECT_EQ(BagKey<int>{"missing"}.Get(bag, 4), 4);
    EXPECT_FALSE(LoggedError());

    EXPECT_EQ(kName.Get(bag, "none"), "none");
    EXPECT_TRUE(LoggedError("\"name\""));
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
    for (int i = 0; i < 200; ++i) {
        up.insert(random.Int(1, 4));
        down.insert(random.Int(4, 1));
    }
    EXPECT_EQ(up, (std::set{1, 2, 3}));
    EXPECT_EQ(down, (std::set{2, 3, 4}));
    EXPECT_EQ(random.Int(5, 5), 5);
}

}  // namespace
}  // namespace keld
