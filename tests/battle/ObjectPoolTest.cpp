#include "battle/level/ObjectPool.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

class ObjectPoolTest : public EngineTest {
public:
    ObjectPoolTest() {
        WriteAsset("Spark.xml", "<Node name='Spark'/>");
        WriteAsset("Flash.xml", "<Node name='Flash'/>");
        spark = Template::Load("Spark.prefab");
        flash = Template::Load("Flash.prefab");
    }

    /// Lends `count` nodes of the template at once.
    std::vector<PoolEntry> TakeMany(const Template& look, int count) {
        std::vector<PoolEntry> taken;
        for (int i = 0; i < count; ++i) taken.push_back(pool.Take(look, &root));
        return taken;
    }

    Node& root = Node::Create("Root");
    Template spark, flash;
    ObjectPool pool;
};

TEST_F(ObjectPoolTest, AFreeNodeIsLentAgainGoingRoundFromTheLastOneLent) {
    // More than a word of free marks, so that the search crosses words and goes round the shelf's end.
    constexpr int kCount = 150;
    std::vector<PoolEntry> taken = TakeMany(spark, kCount);
    const struct {
        std::vector<int> givenBack;
        std::vector<int> lentInTurn;
    } cases[] = {
        // Nothing was lent again yet, so the search starts at the first entry.
        {{70, 3, 140}, {3, 70, 140}},
        // Next after 140: past the end and round.
        {{10, 149, 141, 139}, {141, 149, 10, 139}},
        {{64, 63, 65, 128}, {63, 64, 65, 128}},
    };
    for (const auto& [givenBack, lentInTurn] : cases) {
        for (int i : givenBack) taken[i]->Destory();
        for (int i : lentInTurn) {
            const PoolEntry entry = pool.Take(spark, &root);
            EXPECT_EQ(entry, taken[i]) << "expected entry " << i;
            EXPECT_TRUE(entry->mIsUse);
            EXPECT_TRUE(entry->mObject->IsActiveSelf());
        }
        // None is left free: the next one is new.
        taken.push_back(pool.Take(spark, &root));
        EXPECT_EQ(std::ranges::count(taken, taken.back()), 1);
    }
}

TEST_F(ObjectPoolTest, TemplatesKeepShelvesOfTheirOwnAndDestroyedNodesAreNotLent) {
    std::vector<PoolEntry> sparks = TakeMany(spark, 3);
    const PoolEntry flashEntry = pool.Take(flash, &root);
    sparks[0]->Destory();
    sparks[1]->Destory();
    sparks[0]->mObject->DestroyNow();
    flashEntry->Destory();
    EXPECT_EQ(pool.Lent(spark), 1u);
    EXPECT_EQ(pool.Lent(flash), 0u);

    EXPECT_EQ(pool.Take(spark, &root), sparks[1]);
    const PoolEntry fresh = pool.Take(spark, &root);
    EXPECT_NE(fresh, sparks[0]);
    EXPECT_EQ(fresh->mObject->Name(), "Spark");
    EXPECT_EQ(pool.Take(flash, &root), flashEntry);
    EXPECT_EQ(pool.Lent(spark), 3u);
}

TEST_F(ObjectPoolTest, TheSweepDropsLongUnusedNodesAndKeepsLendingTheRest) {
    std::vector<PoolEntry> taken = TakeMany(spark, 4);
    taken[1]->Destory();
    RunFor(400);
    taken[3]->Destory();
    pool.Sweep();
    Frames(1);
    EXPECT_FALSE(taken[1]->mObject);
    // The shelf is renumbered: the one still free is found in its new place, and the swept one is gone.
    EXPECT_EQ(pool.Take(spark, &root), taken[3]);
    EXPECT_EQ(std::ranges::count(TakeMany(spark, 2), taken[1]), 0);
}

TEST_F(ObjectPoolTest, AnEntryGivenBackAfterThePoolIsGoneHidesItsNode) {
    PoolEntry kept;
    {
        ObjectPool shortLived;
        kept = shortLived.Take(spark, &root);
    }
    kept->Destory();
    EXPECT_FALSE(kept->mIsUse);
    EXPECT_FALSE(kept->mObject->IsActiveSelf());
}

}  // namespace
}  // namespace keld
