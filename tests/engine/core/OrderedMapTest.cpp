/*
 * Checks an insertion-ordered map: where new entries go after removals, whether values and
 * iterators survive changes during a walk, and whether keys hashed ahead match plain ones.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace keld {
namespace {

using Keys = std::vector<std::string>;

// The places start as z, a, m, b. Removing z and then m frees places 0 and 2; first takes 2, the
// last one freed, second takes 0, and third goes to the end.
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
        // The map grows under the walk: each key below 500 adds the next one, so the loop meets 0
        // to 500, which makes 501 visits.
        if (entry.first < 500) map.Set(entry.first + 1, 0);
        ++visited;
    }
    EXPECT_EQ(visited, 501);
    EXPECT_EQ(first, map.Find(0));

    for (auto at = map.begin(); at != map.end(); ++at) {
        // Removes the very entry the iterator stands on, which must still be able to step on.
        if (at->first % 2) map.Remove(at->first);
    }
    for (int key = 0; key <= 500; ++key) ASSERT_EQ(map.Contains(key), key % 2 == 0) << key;
}

// Keys hashed ahead and keys hashed at the lookup must land in the same buckets, also after the map has grown.
TEST(OrderedMap, KeysHashedAheadFindWhatPlainKeysPut) {
    using Map = OrderedMap<std::string, int>;
    static constexpr Map::HashedKey kAhead("ahead");
    Map map;
    map.Set(kAhead, -1);
    for (int i = 0; i < 300; ++i) map.Set("key" + std::to_string(i), i);
    ASSERT_NE(map.Find("ahead"), nullptr);
    EXPECT_EQ(*map.Find("ahead"), -1);
    for (int i = 0; i < 300; ++i) {
        const std::string key = "key" + std::to_string(i);
        const Map::HashedKey hashed(key);
        ASSERT_NE(map.Find(hashed), nullptr) << key;
        ASSERT_EQ(*map.Find(hashed), i) << key;
        // Taking out every third key in between checks that the lookups of the later keys still
        // succeed.
        if (i % 3 == 0) {
            EXPECT_TRUE(map.Remove(hashed)) << key;
        }
    }
    for (int i = 0; i < 300; ++i) ASSERT_EQ(map.Contains("key" + std::to_string(i)), i % 3 != 0) << i;
    EXPECT_FALSE(map.Add(kAhead, 0));
    EXPECT_EQ(map.Keys().front(), "ahead");
}

}  // namespace
}  // namespace keld
