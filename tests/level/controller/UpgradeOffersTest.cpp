/*
 * Checks which upgrade cards a run is offered and what the picked ones add up to, without loading
 * a scene. The fixture writes the skill tables and opens a run on the controller. Each test then
 * supplies its own card table and sets mAllIntensifyIDs, the list of picks from which offers,
 * fallbacks and spending are worked out. Offer() writes a plan of slots into the investment table
 * and draws from it.
 */
#include <gmock/gmock.h>

#include "level/controller/BattleManager.h"
#include "level/controller/UpgradeRules.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// A run without a scene, with the skills "Fire" and "Ice" on the field and "Mud" owned but left at home.
class UpgradeOffersTest : public ModelTest {
public:
    UpgradeOffersTest() {
        AddRows("Skill", "SkillID|GroupID", {"Fire|", "Ember|Fire", "Ice|", "Mud|"});
        for (const char* id : {"Fire", "Ice", "Mud"}) User().mSkillInfoDic.Set(id, {.skillID = id, .level = 2});
        Level().OpenBattleScene({.chapterID = 1, .onWarSkillIDs = {"P111", "Fire", "Ice"}}, false);
    }

    static LevelController& Level() { return BattleManager::Instance(); }

    /// Each row: id, system, skill, price. All are open to every offer, and can be taken again.
    void SetCards(std::vector<std::string> rows) {
        // The suffix fills the last four columns: IntensifyType 3, weight 10, UnlockType 9 and
        // IsCanMultAdd 1. The equal weights give no card an advantage in the draws.
        for (std::string& row : rows) row += "|3|10|9|1";
        SetTable("Intensify", "ID|SkillSystemType|FactorIds|Score|IntensifyType|RandomWeight|UnlockType|IsCanMultAdd",
                 rows);
    }

    std::vector<std::string> Offer(const std::string& plan, OfferKind kind = OfferKind::Shop) {
        // Both TypeT rows carry the same plan, so either kind of offer finds it.
        SetTable("Investment", "ID|TypeT|InvestmentTypes|IntensifyIDs", {"1|1|" + plan, "1|2|" + plan});
        return Level().GetRandomIntensifyIDs(kind);
    }
};

TEST_F(UpgradeOffersTest, OnlyCardsThatPassEveryTestAreOffered) {
    // The run has Fire at level 2. That reaches the level of the first entry, but not the level 3
    // of the second, so entryOpen can appear and entryShut cannot.
    AddRows("SkillEntry", "EntryID|SkillID|SkillLv|EntryType|EffectID",
            {"e1|Fire|2|2|entryOpen", "e2|Fire|3|2|entryShut"});
    SetTable("Intensify",
             "ID|IntensifyType|AppearType|UnlockType|UnlockFactor|FactorIds|Preconditions|IsCanMultAdd|IsCanByAdGet|"
             "AdGetConditional",
             {"both|3|0|0|0|||0|0|0", "shop|2|0|0|0|||0|0|0", "cards|1|0|0|0|||0|0|0", "adOnly|3|2|0|0|Ice||0|0|0",
              "taken|3|0|0|0|||0|0|0", "again|3|0|0|0|||1|0|0", "lateChapter|3|0|0|1|||0|0|0",
              "entryOpen|3|1|2|0|Ember||0|0|0", "entryShut|3|1|2|0|Fire||0|0|0", "atHome|3|0|2|-1|Mud||0|0|0",
              "noSuchSkill|3|0|0|0|Nope||0|0|0", "follows|3|0|0|0||taken|0|0|0", "waits|3|0|0|0||taken;both|0|0|0",
              "adLater|3|1|0|0|Fire||0|1|1"});
    // "taken" may not be picked twice and drops out, while "again" may. Having "taken" also opens
    // "follows", but "waits" needs "both" as well.
    Level().mAllIntensifyIDs = {"taken", "again"};
    // The plan has 14 slots, one for each card in the table, so a card missing from the offer was
    // refused and not merely unlucky. Slots that no card can fill stay out of the result.
    const std::string everything = "4;4;4;4;4;4;4;4;4;4;4;4;4;4|";

    EXPECT_THAT(Offer(everything), UnorderedElementsAre("both", "shop", "again", "entryOpen", "follows"));
    EXPECT_THAT(Offer(everything, OfferKind::ThreeChoose),
                UnorderedElementsAre("both", "cards", "again", "entryOpen", "follows"));
    EXPECT_EQ(Level().GetRandomIntensifyID(), "adOnly");
}

TEST_F(UpgradeOffersTest, EachSlotDrawsItsKindOrFallsBack) {
    SetCards({"a|11||0", "b|12||0", "common|7||0"});
    struct Case {
        std::vector<std::string> taken;
        const char* limit;
        const char* plan;
        std::set<std::string> possible;
    };
    // Slot kind 1 wants a skill already picked from, kind 2 a new one, and kind 3 the card named
    // after the bar. With "a" taken and a limit of 1, kind 2 cannot open b's skill and falls back
    // to "a" or "common". Taking "common" opens no skill, so kind 1 then falls back to all three
    // cards. A fixed card that was already taken falls back too, and the unknown kind 9 offers
    // nothing.
    const Case cases[] = {
        {{"a"}, "4", "1|", {"a"}},
        {{"a"}, "4", "2|", {"b"}},
        {{"common"}, "4", "1|", {"a", "b", "common"}},
        {{"a"}, "1", "2|", {"a", "common"}},
        {{}, "4", "3|b", {"b"}},
        {{"b"}, "4", "3|b", {"a", "b", "common"}},
        {{"a"}, "1", "3|b", {"a", "common"}},
        {{}, "4", "9|", {}},
    };
    for (const Case& c : cases) {
        SetConfig({{"OnceMaxSkillCount", c.limit}});
        Level().mAllIntensifyIDs = c.taken;
        std::set<std::string> seen;
        // The draws are random, so one offer proves little. If three cards are equally likely, the
        // chance of missing one of them in 60 draws is below one in a billion.
        for (int draw = 0; draw < 60; ++draw) {
            for (const std::string& id : Offer(c.plan)) seen.insert(id);
        }
        EXPECT_EQ(seen, c.possible) << "plan " << c.plan << ", limit " << c.limit;
    }
}

TEST_F(UpgradeOffersTest, ARedrawDrawsItsFixedSlotsAnewAmongTheCardsNotShown) {
    SetCards({"a|7||0", "b|7||0", "c|7||0", "d|7||0", "e|7||0"});
    EXPECT_THAT(Offer("3;3;3|a;b;c"), ElementsAre("a", "b", "c")) << "the plan's own first deal stays fixed";
    std::set<std::string> seen;
    for (int draw = 0; draw < 40; ++draw) {
        // The plan names a, b and c, which are all on show, so the three fixed slots have to draw
        // from d and e.
        for (const std::string& id : Level().RedrawIntensifyIDs(OfferKind::Shop, {"a", "b", "c"})) seen.insert(id);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"d", "e"}));
    // With all five cards on show nothing is left, and the redraw comes back empty instead of
    // repeating a card.
    EXPECT_THAT(Level().RedrawIntensifyIDs(OfferKind::Shop, {"a", "b", "c", "d", "e"}), ElementsAre());
}

TEST_F(UpgradeOffersTest, TheSkillWithMostSpentOnItGetsTheAdCardAndIsTheMostUsed) {
    SetCards({"brick|7|P111|500", "ember|11|Ember|20", "ice|12|Ice|30"});
    EXPECT_EQ(Level().GetRandomSkillID(), "");
    // Fire has 20 spent on it through Ember and Ice has 30, so Ice gets the card. "unknown" has no
    // row and must not disturb the sum.
    Level().mAllIntensifyIDs = {"ember", "ice", "unknown"};
    EXPECT_EQ(Level().GetRandomIntensifyID(), "ice");
    // Two picks of "ember" make 40 for Fire, which now beats the 30 for Ice.
    Level().mAllIntensifyIDs = {"ember", "ice", "ember"};
    EXPECT_EQ(Level().GetRandomIntensifyID(), "ember");
    Level().mAllIntensifyIDs.push_back("brick");
    // The brick card costs 500, far more than the others, but P111 is not reported as a skill.
    // Ember's price is credited to Fire, the head of its group.
    EXPECT_EQ(Level().GetRandomSkillID(), "Fire");
}

TEST_F(UpgradeOffersTest, BonusesAddUpAndFollowEveryPick) {
    // "uneven" has two effect IDs but one count. The expected sums, 1 and 2 per pick of "self",
    // leave no room for its 5, so a row with mismatched lists adds nothing.
    SetTable("Intensify", "ID|EffectTypes|EffectAreas|FactorIds|EffectIds|EffectCounts",
             {"self|1|Self||10101;20101|1;2", "uneven|1|Self||10101;20101|5", "skill|2|Prop|Fire|608803|0.5",
              "bricks|4|Brick|Fire|prop08|3"});
    // The second round catches totals that are computed once and kept: after it the sums must be
    // 4, 2, 1 and 6.
    for (int picks = 1; picks <= 2; ++picks) {
        for (const char* id : {"self", "uneven", "skill", "bricks"}) Level().ThreeChooseCallBack(id);
        EXPECT_EQ(Level().GetIntensifyAttrDataByEffectArea("Self").Get(AttributeType(20101)), 2 * picks);
        EXPECT_EQ(Level().GetIntensifyAttrDataByEffectArea("Self").Get(AttributeType(10101)), picks);
        EXPECT_EQ(Level().GetIntensifyDataBySkillID("Fire", "Prop", false).Get(AttributeType(608803)), 0.5 * picks);
        EXPECT_TRUE(Level().GetIntensifyDataBySkillID("Ice", "Prop", false).Empty());
        EXPECT_EQ(Level().GetIntensifyDataByEffectArea("Brick").Get("prop08"), 3 * picks);
    }
}

TEST_F(UpgradeOffersTest, APropHeldThriceIsSpentFromOneHolderAtATime) {
    Level().mEquipPropIDDic.Set("p", 1);
    Level().mCarPropIDDic.Set("p", 2);
    Level().AddSkillProp("p", 3);
    std::vector<int> shown;
    // The shown count is that of the current holder, not the total of 6. The equipment's 1 goes
    // first, then the car's 2, then the 3 that were added. The last two uses find nothing, and the
    // count stays at 0 instead of going negative.
    for (int use = 0; use < 8; ++use) {
        shown.push_back(Level().GetSkillPropCount("p"));
        Level().RemoveSkillProp("p", 1);
    }
    EXPECT_THAT(shown, ElementsAre(1, 2, 1, 3, 2, 1, 0, 0));
}

}  // namespace
}  // namespace keld
