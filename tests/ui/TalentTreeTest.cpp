/*
 * Checks the talent tree in the hub and, separately, the dialog that sells one talent. The tree
 * tests write bought talents and gold into the record, open the tab and read the state of nodes,
 * lines and rows, partly after scrolling. The dialog tests open the dialog directly with a
 * talent's ID, without the hub. Both work on the same record of unlocked IDs and gold, which loops
 * over cases have to reset themselves.
 */
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "support/Found.h"
#include "ui/HubTest.h"
#include "ui/hub/talent/TreePoint.h"

namespace keld {
namespace {

class TalentTreeTest : public HubTest {
protected:
    // Set here so that the switch is already on when a test enters the hub.
    TalentTreeTest() { Remote().mRemoteConfigFunctionController.TalentSwitch = true; }

    // Talents, gold and a replaced Drill table have to be in place before this call.
    void OpenTree() {
        EnterHub();
        Press("TalentTab");
        RunFor(1);
    }

    static void SetGold(int64_t gold) { User().mProps[Constant::Gold_ID] = gold; }
    static void Unlock(std::initializer_list<const char*> ids) {
        for (const char* id : ids) User().UnlockDrill(id);
    }

    static const TreePoint& Point(const std::string& id) { return Found(Found(World::Find(id)).Get<TreePoint>()); }
    // The child is dereferenced without a check, so the index must be that of an existing row.
    static const Node& Row(int index) { return *Found(World::Find("TalentTreeDialog/Tree/Content")).Child(index); }
    // A row exists as a node from the start; it counts as built once it has children.
    static bool IsBuilt(int index) { return Row(index).ChildCount() > 0; }
    static ScrollView& Scroll() { return Found(Found(World::Find("TalentTreeDialog/Tree")).Get<ScrollView>()); }

    /// Whether the middle of a node lies in the scrolled view.
    static bool IsInView(const std::string& id) {
        // A node whose row is not built yet cannot be found, and that counts as out of view.
        const Node* point = World::Find(id);
        return point && point->IsActive() &&
               Scroll().GetRect().WorldRect().Contains(Found(point->Get<UiRect>()).WorldRect().Center());
    }

    /// The share of a node's first line that is lit; -1 while the light is off.
    static float LitShare(const std::string& id) {
        // A fill amount is not negative, so -1 keeps a light that is off apart from one that is on
        // but still at 0.
        const Node* light = World::Find(id + "/Line1/Light");
        return light && light->IsActive() ? Found(light->Get<Image>()).FillAmount() : -1;
    }
};

// Attack_3 and Hp_1 are both ready, one after two bought talents and one as a first talent. Only
// Hp_1, whose price is exactly the 150 gold held, has the red dot, so being ready is not enough
// for it. Hp_2 is locked because Hp_1 is not bought.
TEST_F(TalentTreeTest, EachNodeShowsItsStateAndItsLinesFromTheRecord) {
    Unlock({"Attack_1", "Attack_2"});
    SetGold(150);
    OpenTree();
    const struct {
        const char* id;
        bool locked, unlocked, red;
        float litShare;
    } cases[] = {
        {"Attack_1", false, true, false, 1}, {"Attack_2", false, true, false, 1}, {"Attack_3", false, false, false, -1},
        {"Hp_1", false, false, true, -1},    {"Hp_2", true, false, false, -1},
    };
    for (const auto& [id, locked, unlocked, red, litShare] : cases) {
        const std::string node = std::string(id) + "/Node/";
        EXPECT_EQ(IsShown(node + "Locked"), locked) << id;
        EXPECT_EQ(IsShown(node + "Unlocked"), unlocked) << id;
        EXPECT_EQ(IsShown(node + "RedDot"), red) << id;
        EXPECT_TRUE(IsShown(std::string(id) + "/Line1")) << id;
        EXPECT_EQ(LitShare(id), litShare) << id;
        // Ready means neither locked nor bought, and only then is the price shown.
        EXPECT_EQ(IsShown(std::string(id) + "/NodeCost"), !locked && !unlocked)
            << id << ": a ready node shows its price";
    }
    EXPECT_EQ(TextOf("Hp_1/NodeCost"), "150");
    EXPECT_TRUE(Point("Attack_3").IsReadyToUnlock());
    EXPECT_FALSE(Point("Hp_2").IsReadyToUnlock());
}

TEST_F(TalentTreeTest, OnlyRowsNearTheViewAreBuiltAndFarOnesAreHiddenAsTheyWere) {
    OpenTree();
    // Opened at the first talent, the tree has built rows 0 to 13 and left 14 to 29 empty.
    for (int row = 0; row < 30; ++row) EXPECT_EQ(IsBuilt(row), row <= 13) << row;
    // Kept to show at the end that the same node came back, rather than a new one built in its
    // place.
    const Ref<Node> firstNode = World::Find("Attack_1");

    // Position 1 brings the last level into view and 0 the first.
    Scroll().SetNormalizedPosition(Axis::Y, 1);
    Frames(3);
    EXPECT_TRUE(IsInView("Attack_30"));
    EXPECT_TRUE(IsShown("Attack_30/Node"));
    // A row that is far away is switched off but keeps its children, so coming back costs no
    // rebuilding.
    EXPECT_FALSE(Row(0).IsActive());
    EXPECT_TRUE(IsBuilt(0));

    Scroll().SetNormalizedPosition(Axis::Y, 0);
    Frames(3);
    EXPECT_TRUE(IsInView("Attack_1"));
    EXPECT_EQ(World::Find("Attack_1"), firstNode.Get());
}

// With two levels bought the tree opens on the third. With all 30 bought no such talent is left,
// and it opens on the last one.
TEST_F(TalentTreeTest, TheTreeOpensOnTheFirstTalentThatIsNotBought) {
    const struct {
        int boughtLevels;
        const char* shown;
    } cases[] = {{0, "Attack_1"}, {2, "Attack_3"}, {11, "Attack_12"}, {30, "Attack_30"}};
    for (const auto& [boughtLevels, shown] : cases) {
        User().mUnlockDrillIds.clear();
        for (int level = 1; level <= boughtLevels; ++level) {
            // A level counts as bought only with all three kinds; a missing one would itself be
            // the first talent not bought.
            for (const char* kind : {"Attack_", "Hp_", "Pull_"}) User().UnlockDrill(kind + std::to_string(level));
        }
        OpenTree();
        EXPECT_TRUE(IsInView(shown)) << shown;
        // Leaves the tab, so that the next case opens the tree afresh and its position is chosen
        // again.
        Press("MainTab");
    }
}

TEST_F(TalentTreeTest, BuyingANodeLightsItsLinesAndWakesOnlyTheNodesWhoseNeedsAreMet) {
    // A small tree in place of the real one: Fist needs only Arm, while Both needs Arm and Skin.
    // Buying Arm therefore wakes one of its two children and leaves the other locked.
    SetTable("Drill", "ID|Level|FrontID|Name|Icon|Describes|CostGoldCount|UnlockChapterID|EffectIds",
             {"Arm|1|-1|Strong Arm|img_sx_03|Damage +12%|100|0|10103",
              "Skin|1|-1|Thick Skin|img_sx_15|Health +160|100|0|20101",
              "Fist|2|Arm|Strong Arm|img_sx_03|Damage +12%|100|0|10103",
              "Both|2|Arm;Skin|Thick Skin|img_sx_15|Health +160|100|0|20101"});
    SetGold(250);
    OpenTree();
    EXPECT_EQ(Point("Arm").Children().size(), 2u);
    Press("Arm");
    EXPECT_TRUE(Shows("Unlock"));
    Press("Action");

    EXPECT_FALSE(IsOpen(Constant::TalentTreePointDialog));
    EXPECT_TRUE(User().IsUnLockDrill("Arm"));
    EXPECT_EQ(Held(Constant::Gold_ID), 150);
    EXPECT_TRUE(IsShown("Arm/Node/Unlocked"));
    // The light runs along the line over time. Right after the purchase it must be under way,
    // strictly between 0 and 1, so this check depends on Press returning before the run ends.
    const float litSoon = LitShare("Arm");
    EXPECT_GT(litSoon, 0);
    EXPECT_LT(litSoon, 1);
    RunFor(2.5f);
    EXPECT_EQ(LitShare("Arm"), 1);
    EXPECT_EQ(Found(Found(World::Find("Arm/Line2/Light")).Get<Image>()).FillAmount(), 1);
    EXPECT_TRUE(Point("Fist").IsReadyToUnlock());
    EXPECT_FALSE(IsShown("Fist/Node/Locked"));
    EXPECT_FALSE(Point("Both").IsReadyToUnlock());
    EXPECT_TRUE(IsShown("Both/Node/Locked"));
    // Shine appears on both nodes that Arm's lines lead to, even on the one still locked, but not
    // on Skin, which does not follow from Arm.
    EXPECT_TRUE(IsShown("Fist/Shine") && IsShown("Both/Shine"));
    EXPECT_FALSE(IsShown("Skin/Shine"));
}

using TalentTreePointDialogTest = DialogTest;

// Attack_1 costs 150, so 99 gold turns the price red and the button into a plain O K. A talent
// already bought, or one whose predecessor is missing, shows no price. Attack_7 needs only
// Attack_6 in the record, not the five before it, but its note names a level that must be passed
// too.
TEST_F(TalentTreePointDialogTest, TheButtonSellsOnlyAReadyTalentThatThePlayerCanPay) {
    const struct {
        const char* id;
        std::vector<const char*> bought;
        int64_t gold;
        const char* button;
        const char* price;  // empty: no cost shown
        const char* note;   // empty: hidden
    } cases[] = {
        {"Attack_1", {}, 600, "Unlock", "150", ""},
        {"Attack_1", {}, 99, "O K", "<color=#b7494a>150</color>", ""},
        {"Attack_1", {"Attack_1"}, 600, "O K", "", ""},
        {"Attack_2", {}, 600, "O K", "", ""},
        {"Attack_7", {"Attack_6"}, 600, "Unlock", "510", "Unlock through Level 1"},
    };
    for (const auto& [id, bought, gold, button, price, note] : cases) {
        // The cases share one record, so talents bought in an earlier one are removed first.
        User().mUnlockDrillIds.clear();
        for (const char* done : bought) User().UnlockDrill(done);
        User().mProps[Constant::Gold_ID] = gold;
        Open(Constant::TalentTreePointDialog, {{"pointId", id}});
        EXPECT_EQ(TextOf("Action"), button) << id;
        EXPECT_EQ(TextOf("Cost/Price"), price) << id;
        EXPECT_EQ(TextOf("Needs"), note) << id;
        EXPECT_FALSE(IsShown("Preview/Node/RedDot")) << id;
        EXPECT_FALSE(IsShown("Preview/NodeCost")) << id << ": the dialog's own row tells the price";
        const std::string look = Found(Found(World::Find("Action")).Get<Image>()).Sprite().Name();
        EXPECT_EQ(look, std::string(button) == "Unlock" ? "button_green" : "button_gold") << id << ": green buys";
        EXPECT_TRUE(Shows("Strong Arm")) << id;

        const std::vector<std::string> before = User().mUnlockDrillIds;
        Press("Action");
        // Without a note the press always closes the dialog, and the talent is owned only if it
        // was sold now or bought before: with 99 gold, Attack_1 stays unbought. With a note the
        // button still says Unlock, but the press is refused, nothing is spent and the dialog
        // stays open, so it is closed by hand for the next case.
        if (std::string(note).empty()) {
            EXPECT_FALSE(IsOpen(Constant::TalentTreePointDialog)) << id;
            EXPECT_EQ(User().IsUnLockDrill(id), std::string(button) == "Unlock" || !bought.empty()) << id;
        } else {
            EXPECT_TRUE(Shows("Unlock at Level 1")) << id;
            EXPECT_TRUE(IsOpen(Constant::TalentTreePointDialog)) << id;
            EXPECT_EQ(User().mUnlockDrillIds, before) << id;
            EXPECT_EQ(Held(Constant::Gold_ID), gold) << id;
            Press("Close");
        }
    }
}

// The error is logged and no cost is shown, yet the button must still work, or the player would be
// stuck in the dialog.
TEST_F(TalentTreePointDialogTest, AnUnknownTalentIsReportedAndTheDialogCloses) {
    Open(Constant::TalentTreePointDialog, {{"pointId", "Nowhere"}});
    EXPECT_TRUE(LoggedError("Drill has no row"));
    EXPECT_FALSE(IsShown("Cost"));
    Press("Action");
    EXPECT_FALSE(IsOpen(Constant::TalentTreePointDialog));
}

}  // namespace
}  // namespace keld
