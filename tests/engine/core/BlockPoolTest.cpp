#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace keld {
namespace {

bool OnALine(const void* block) { return reinterpret_cast<uintptr_t>(block) % BlockPool::kLine == 0; }

TEST(BlockPool, LendsWholeLinesApartAndTheLastOneGivenBackFirst) {
    BlockPool pool(100);
    EXPECT_EQ(pool.BlockSize(), 128u);
    // More than a slab, so that a second one is cut.
    std::vector<void*> lent;
    for (size_t i = 0; i < BlockPool::kBlocksASlab + 3; ++i) lent.push_back(pool.Take());
    EXPECT_EQ(pool.Capacity(), 2 * BlockPool::kBlocksASlab);
    EXPECT_TRUE(std::ranges::all_of(lent, OnALine));
    std::vector<void*> sorted = lent;
    std::ranges::sort(sorted);
    for (size_t i = 1; i < sorted.size(); ++i) {
        ASSERT_GE(static_cast<std::byte*>(sorted[i]) - static_cast<std::byte*>(sorted[i - 1]), 128);
    }
    // A slab is lent from its start.
    EXPECT_EQ(static_cast<std::byte*>(lent[1]) - static_cast<std::byte*>(lent[0]), 128);

    for (int i : {5, 65, 2}) pool.GiveBack(lent[i]);
    EXPECT_EQ(pool.Lent(), lent.size() - 3);
    for (int i : {2, 65, 5}) EXPECT_EQ(pool.Take(), lent[i]) << "expected block " << i;
    EXPECT_EQ(std::ranges::count(lent, pool.Take()), 0);
    EXPECT_EQ(pool.Capacity(), 2 * BlockPool::kBlocksASlab);
}

/// Counts the live ones, to show that an object ends with its last owner.
struct Counted {
    explicit Counted(int value) : value(value) { ++alive; }
    ~Counted() { --alive; }
    int value;
    static inline int alive = 0;
};

// A weak pointer is a handle to an object that may end: it must read as null, and never as the next object made
// from the pool.
TEST(BlockPool, AnEndedObjectsBlockIsReusedInPlaceOnlyOnceNoHandleIsLeft) {
    std::shared_ptr<Counted> first = MakePooled<Counted>(1);
    const void* place = first.get();
    std::weak_ptr<Counted> handle = first;
    first.reset();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_TRUE(handle.expired());

    const std::shared_ptr<Counted> second = MakePooled<Counted>(2);
    EXPECT_NE(second.get(), place);
    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(handle.lock(), nullptr);

    handle.reset();
    const std::shared_ptr<Counted> third = MakePooled<Counted>(3);
    EXPECT_EQ(third.get(), place);
    EXPECT_EQ(third->value, 3);
    EXPECT_EQ(second->value, 2);
    EXPECT_EQ(Counted::alive, 2);
}

}  // namespace
}  // namespace keld
