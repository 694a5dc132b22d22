// A bag lent from one roll to the next must carry nothing over: no value that a later roll would read, no unit that
// it would keep alive.

#include "battle/object/BattleKeys.h"
#include "battle/object/SpareBag.h"
#include "battle/support/ArenaTest.h"

namespace keld {
namespace {

struct FirstUse {};
struct OtherUse {};

using SpareBagTest = ArenaTest;

TEST_F(SpareBagTest, ALentBagCarriesNoValueOverAndHoldsNoUnit) {
    const UnitPtr target = arena.AddDummy({});
    const long owners = target.use_count();
    {
        SpareBag<FirstUse> bag;
        Param::SpecialDeamgePct.Put(*bag, 0.5f);
        Param::Target.Put(*bag, target);
        ASSERT_EQ(target.use_count(), owners + 1);
    }
    EXPECT_EQ(target.use_count(), owners);

    SpareBag<FirstUse> again;
    EXPECT_FALSE(Param::SpecialDeamgePct.Find(*again));
    EXPECT_EQ(Param::SpecialDeamgePct.Get(*again), 0);
    EXPECT_EQ(UnitIn(*again, Param::Target), nullptr);
}

TEST_F(SpareBagTest, ACallWithinACallAndAnotherUseGetBagsOfTheirOwn) {
    { Param::SkillID.Put(*SpareBag<FirstUse>(), "earlier"); }
    SpareBag<FirstUse> outer;
    Param::SkillID.Put(*outer, "outer");
    {
        SpareBag<FirstUse> inner;
        EXPECT_TRUE((*inner).Empty());
        Param::SkillID.Put(*inner, "inner");
        SpareBag<OtherUse> other;
        EXPECT_TRUE((*other).Empty());
    }
    EXPECT_EQ(Param::SkillID.Get(*outer), "outer");
}

}  // namespace
}  // namespace keld
