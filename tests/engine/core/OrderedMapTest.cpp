#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

namespace keld {
namespace {

using Keys = std::vector<std::string>;

TEST(OrderedMap, WalksInInsertionOrderAndReusesTheLastFreedPlace) {
    OrderedMap<std::string, int> map = {{"z", 1}, {"a", 2}, {"m", 3}, {"b", 4}};
    map.Remove("z");
    map.Remove("m");
    map.Set("first", 5);
    map.Set("second", 6);
    map.Set("third", 7);
    EXPECT_FALSE(map.Add("a", 9));
    EXPECT_EQ(map.Keys(), (Keys{"second", "a", "first", "b", "third"}));
    EXPECT_EQ(map.Get("a"), 2);
    EXPECT_EQ(map.Get("z", -1), -1);
    EXPECT_EQ(map.Size(), 5);
}

TEST(OrderedMap, ValuesStayPutAndWalksSurviveGrowthAndRemoval) {
    OrderedMap<int, int> map = {{0, 0}};
    const int* first = map.Find(0);
    int visited = 0;
    for (const auto& entry : map) {
        if (entry.first < 500) map.Set(entry.first + 1, 0);
        ++visited;
    }
    EXPECT_EQ(visited, 501);
    EXPECT_EQ(first, map.Find(0));

    for (auto at = map.begin(); at != map.end(); ++at) {
        if (at->first % 2) map.Remove(at->first);
    }
    for (int key = 0; key <= 500; ++key) ASSERT_EQ(map.Contains(key), key % 2 == 0) << key;
}

}  // namespace
}  // namespace keld
