/*
 * Checks the attribute store on its own, without a battle: how the parts of a stat combine into
 * its final value, and that ids which are not stats are ignored.
 */
#include <gtest/gtest.h>

#include "battle/unit/AttributeComponent.h"

namespace keld {
namespace {

using enum AttributeType;

TEST(AttributeTest, AStatReadsItsFinalValueAndWritesItsBase) {
    AttributeComponent store;
    store.SetAbilityByType(AttackBase, 100);
    store.SetPercentAbilityByType(Attack, 0.5f);
    EXPECT_EQ(store.GetAbilityByType(Attack), 150);
    // A change to the final stat lands on its base, 100 - 20 = 80, and the percentage then applies
    // again: 80 * 1.5 = 120.
    store.ChangeAbilityByType(Attack, -20);
    EXPECT_EQ(store.GetAbilityByType(AttackBase), 80);
    EXPECT_EQ(store.GetAbilityByType(Attack), 120);

    store.ChangeAbilityByType(AttackAdd, 40);
    store.ChangeAbilityByType(AttackFinalAdd, 10);
    store.ChangeAbilityByType(AttackFinalPct, 0.1f);
    // ((80 + 40) * 1.5 + 10) * 1.1 = 209.
    EXPECT_FLOAT_EQ(store.GetAbilityByType(Attack), 209);
}

TEST(AttributeTest, EveryStatHasAPlaceOfItsOwnAndOtherIdsHaveNone) {
    AttributeComponent store;
    // Each stat holds its own id as its value, so two stats sharing a place would show up below.
    for (AttributeType stat : AllStats()) store.SetAbilityByType(stat, static_cast<float>(stat));
    for (int id : {0, -5, 7000, 10000, 10100, 10106, 700001, 2000000001}) {
        store.SetAbilityByType(AttributeType(id), 5);
        store.ChangeBaseAbilityByType(AttributeType(id), 5);
        EXPECT_EQ(store.GetAbilityByType(AttributeType(id)), 0) << id;
    }
    for (AttributeType stat : AllStats()) EXPECT_EQ(store.GetAbilityByType(stat), static_cast<float>(stat));
}

}  // namespace
}  // namespace keld
