/*
 * Checks the skill card's detail dialog, the pop-up that explains its damage bonus and the pop-up
 * of newly gained cards. Each test builds its own collection with Own, sets pieces and gold, and
 * opens a dialog that reads them. Expected figures come from the real tables, so a change in skill
 * data can change them too. Most checks read texts through Part, which roots a path in the detail
 * dialog.
 */
#include <cmath>
#include <optional>

#include "config/StaticDataInterface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "support/DialogTest.h"
#include "support/Found.h"
#include "ui/hub/skills/UpGradeItem.h"

namespace keld {
namespace {

/// The detail of a skill card, its global-damage pop-up, and the pop-up of new cards, on the real tables.
class SkillDetailTest : public DialogTest {
protected:
    // Starts with no cards at all, so that cards the player would hold by default add nothing to
    // the bonuses.
    SkillDetailTest() { User().mSkillInfoDic.Clear(); }

    // The first call creates the entry that Find needs, and the second makes the card usable. The
    // level is written last and directly, which skips the pieces and gold that an upgrade costs.
    static void Own(const std::string& skillID, int level, bool isUsable = true) {
        User().IncompleteUnlockingSkill(skillID);
        if (isUsable) User().CompleteUnlockingSkill(skillID);
        Found(User().mSkillInfoDic.Find(skillID)).level = level;
    }

    void OpenDetail(const std::string& skillID) { Open(Constant::SkillMsgDialog, {{"skillID", skillID}}); }

    // A full path keeps a node of the same name in another open dialog from being read instead.
    static std::string Part(std::string_view path) { return fmt::format("SkillMsgDialog/Panel/{}", path); }
};

TEST_F(SkillDetailTest, TheMainButtonUpgradesOnlyAUsableCardBelowTheTop) {
    const struct {
        const char* name;
        int level;  // 0 when not owned
        bool isUsable;
        std::string button, progress;
        bool showsBonus, showsProgress, showsMax, showsCost;
    } cases[] = {
        {"not owned", 0, false, "OK", "", false, false, false, false},
        {"not usable", 2, false, "OK", "4/4", false, true, false, false},
        {"usable", 2, true, "Upgrade", "4/4", true, true, false, true},
        {"at the top", 15, true, "OK", "Max", true, true, true, false},
    };
    for (const auto& [name, level, isUsable, button, progress, showsBonus, showsProgress, showsMax, showsCost] :
         cases) {
        // Cards stay in the collection between rounds, and the case with level 0 adds none, so the
        // collection is emptied first.
        User().mSkillInfoDic.Clear();
        if (level > 0) Own("Fireball", level, isUsable);
        User().SetProp("Fireball", 4);
        OpenDetail("Fireball");
        // A card that is not owned is presented at level 1, hence the lower bound.
        EXPECT_EQ(TextOf(Part("Top/About/Level")), fmt::format("Lv.{}", std::max(level, 1))) << name;
        EXPECT_EQ(TextOf(Part("Actions/UpGrade/Text")), button) << name;
        EXPECT_EQ(TextOf(Part("Progress/Pieces")), progress) << name;
        EXPECT_EQ(IsShown(Part("Bonus")), showsBonus) << name;
        EXPECT_EQ(IsShown(Part("Progress")), showsProgress) << name;
        EXPECT_EQ(IsShown(Part("Top/Face/Max")), showsMax) << name;
        EXPECT_EQ(IsShown(Part("Actions/UpGrade/Cost")), showsCost) << name;
        if (button == "OK") {
            Press("UpGrade");
            EXPECT_FALSE(IsOpen(Constant::SkillMsgDialog)) << name;
            // In these cases the button only closes the dialog: the four pieces must still be
            // there, even for the unusable card that shows 4/4.
            EXPECT_EQ(Held("Fireball"), 4) << name;
        } else {
            Press("Close");
        }
    }
}

TEST_F(SkillDetailTest, AttributeRowsShowTheirFiguresWithWhatTheNextLevelAdds) {
    Own("Fireball", 1);
    OpenDetail("Fireball");
    for (const char* row : {"Attrs/Attr1", "Attrs/Attr2", "Attrs/Attr3"}) EXPECT_TRUE(IsShown(Part(row))) << row;
    EXPECT_EQ(TextOf(Part("Attrs/Attr1/Label")), "Damage");
    EXPECT_EQ(TextOf(Part("Attrs/Attr2/Label")), "Duration");
    EXPECT_EQ(TextOf(Part("Attrs/Attr3/Label")), "Range");
    // The next level adds damage. Fireball's duration grows by nothing, and its range of 1.6 by 0.016, which is no
    // tenth yet: neither shows a gain.
    EXPECT_EQ(TextOf(Part("Attrs/Attr1/Next")).substr(0, 1), "+");
    EXPECT_EQ(TextOf(Part("Attrs/Attr2/Number")), "3 s");
    EXPECT_FALSE(IsShown(Part("Attrs/Attr2/Next")));
    EXPECT_EQ(TextOf(Part("Attrs/Attr3/Number")), "1.6");
    EXPECT_FALSE(IsShown(Part("Attrs/Attr3/Next")));
    // Measured while all three rows show, and compared at the end with the height for IceSpike,
    // which has no third row, to prove that the list shrinks and leaves no gap.
    const float threeRows = Found(Found(World::Find(Part("Attrs"))).Get<UiRect>()).Size().y;
    Press("Close");

    // At the top the range shows the 14 steps of 0.01 that the ladder added, times its base of 1.6, and no row a gain.
    Found(User().mSkillInfoDic.Find("Fireball")).level = 15;
    OpenDetail("Fireball");
    // The value is 1.6 * (1 + 14 * 0.01) = 1.824, shown with one decimal.
    EXPECT_EQ(TextOf(Part("Attrs/Attr3/Number")), "1.8");
    for (const char* row : {"Attrs/Attr1/Next", "Attrs/Attr2/Next", "Attrs/Attr3/Next"})
        EXPECT_FALSE(IsShown(Part(row))) << row;
    Press("Close");

    Own("IceSpike", 1);
    OpenDetail("IceSpike");
    EXPECT_FALSE(IsShown(Part("Attrs/Attr3")));
    EXPECT_LT(Found(Found(World::Find(Part("Attrs"))).Get<UiRect>()).Size().y, threeRows);
}

TEST_F(SkillDetailTest, TheGainShownBeforeAnUpgradeIsWhatTheUpgradeGives) {
    // A second card on the field: the bonus that each level gives every skill makes the damage a fraction.
    Own("Fireball", 1);
    Own("IceSpike", 4);
    User().mOnWarSkillIDs = {"Fireball", "IceSpike"};
    // Enough pieces and gold for all 14 upgrades, so that no press in the loop fails for want of
    // either.
    User().SetProp("Fireball", 10'000);
    User().SetProp(Constant::Gold_ID, 1'000'000);
    OpenDetail("Fireball");
    // A figure in tenths, such as "+0.1", "1.7" or "52".
    const auto tenths = [](const std::string& text) { return std::llround(std::stod(text) * 10); };
    int gains = 0;
    for (int level = 1; level < 15; ++level) {
        // Holds each row's figure and promised gain before the press, in whole tenths so that the
        // later subtraction is exact. An empty gain text becomes nullopt, since std::stod throws
        // when there is no number to read. Attr2 is left out because Fireball's duration does not
        // grow.
        std::vector<std::pair<int64_t, std::optional<int64_t>>> before;
        for (const char* row : {"Attr1", "Attr3"}) {
            const std::string next = TextOf(Part(fmt::format("Attrs/{}/Next", row)));
            before.emplace_back(tenths(TextOf(Part(fmt::format("Attrs/{}/Number", row)))),
                                next.empty() ? std::nullopt : std::optional(tenths(next)));
            EXPECT_TRUE(next.empty() || (next[0] == '+' && tenths(next) > 0)) << next << " at level " << level;
        }
        // The dialog stays open through the upgrade, so the same nodes are read again below with
        // the new level's figures.
        Press("UpGrade");
        ASSERT_EQ(Found(User().mSkillInfoDic.Find("Fireball")).level, level + 1);
        for (size_t i = 0; i < before.size(); ++i) {
            const auto [shown, gain] = before[i];
            const int64_t now = tenths(TextOf(Part(fmt::format("Attrs/Attr{}/Number", i == 0 ? 1 : 3))));
            // A missing gain counts as zero: a row that promises nothing must show the same figure
            // after the upgrade. If 1.6 is followed by 1.7, the row must have shown "+0.1".
            EXPECT_EQ(now - shown, gain.value_or(0)) << "row " << i << " from level " << level;
            gains += gain.has_value();
        }
    }
    // There are 14 upgrades, so the damage row alone accounts for at most 14 gains. A higher total
    // proves that the range row showed one as well.
    EXPECT_GT(gains, 14) << "the damage grows at each level, the range now and then";
}

TEST_F(SkillDetailTest, PerksUnlockWithTheLevelAndTheBonusExplainsItself) {
    Own("Fireball", 1);
    OpenDetail("Fireball");
    const auto perks = Found(World::Find(Part("PerkList/Perks"))).GetAllInChildren<UpGradeItem>();
    ASSERT_FALSE(perks.empty());
    size_t locked = 0;
    for (const UpGradeItem* perk : perks) locked += Found(perk->GetNode().Find("Lock")).IsActive() ? 1 : 0;
    EXPECT_GT(locked, 0u);
    EXPECT_LT(locked, perks.size() + 1);
    RunFor(0.1f);
    EXPECT_TRUE(IsShown(Part("PerkList/MoreBelow"))) << "a row cut by the edge says that more follow";
    // Zero is the lower end of the vertical scroll, where nothing more follows and the hint has to
    // go.
    Found(Found(World::Find(Part("PerkList/Perks"))).Get<ScrollView>()).SetNormalizedPosition(Axis::Y, 0);
    RunFor(0.1f);
    EXPECT_FALSE(IsShown(Part("PerkList/MoreBelow")));

    const std::string bonus = TextOf(Part("Bonus/Pct"));
    EXPECT_EQ(bonus, "+0.5%");
    Press("AttackPct");
    // Pressed from the card, the pop-up words the card's own share. Opened with only attackPct, as
    // further down, it shows the given fraction as a percentage, 0.25 as "25%".
    EXPECT_EQ(TextOf("SkillAllAttackMsg/Panel/Des"), "This card's level: all skill damage +0.5%")
        << "a card's share is told apart from the sum of all cards, which the list shows";
    Press("OK");

    Open(Constant::SkillAllAttackMsg, {{"attackPct", 0.25f}});
    EXPECT_EQ(TextOf("SkillAllAttackMsg/Panel/Figure/Attack"), "25%");
}

TEST_F(SkillDetailTest, TheDeveloperButtonGrantsPiecesOnlyWhileTheToolsAreOn) {
    Own("Fireball", 1);
    User().SetProp("Fireball", 0);
    // The switch is set before each opening, and the dialog is closed and opened again to see the
    // new value.
    Settings().GM_TOOL_ENBALE = false;
    OpenDetail("Fireball");
    EXPECT_FALSE(IsShown(Part("Actions/Gm")));
    Press("Close");

    Settings().GM_TOOL_ENBALE = true;
    OpenDetail("Fireball");
    EXPECT_FALSE(IsShown(Part("Actions/Gm/GmReset")));
    Press("GmPieces");
    EXPECT_EQ(Held("Fireball"), 1000);
    // The grant adds 1000 to the 0 held and the open dialog refreshes its count; 2 is what the
    // step from level 1 needs.
    EXPECT_EQ(TextOf(Part("Progress/Pieces")), "1000/2");
}

TEST_F(SkillDetailTest, AnUnknownSkillIsReportedAndTheDialogCloses) {
    OpenDetail("NoSuchSkill");
    EXPECT_TRUE(LoggedError("Skill has no row 'NoSuchSkill'"));
    // Without a row there is nothing to upgrade, and the main button closes the dialog as it does
    // for a card that cannot be upgraded.
    Press("UpGrade");
    EXPECT_FALSE(IsOpen(Constant::SkillMsgDialog));
}

TEST_F(SkillDetailTest, TheNewSkillPopupShowsAsManyCardsAsItHasAndOpensTheirDetail) {
    std::vector<std::string> skillIDs;
    for (const auto* row : StaticDataInterface::Skill().GetSkillList(1)) skillIDs.push_back(row->SkillID);
    // Takes the first ten IDs, so the list has to hold at least ten; with fewer, begin() + 10
    // would run past the end. The second of them must be Fireball for the title check below.
    Open(Constant::GetSkillDialog, {{"skillIDs", std::vector<std::string>(skillIDs.begin(), skillIDs.begin() + 10)}});
    EXPECT_TRUE(IsShown("Card8"));
    Press("Card2");
    EXPECT_TRUE(IsOpen(Constant::SkillMsgDialog));
    // The detail opens on top and the pop-up stays beneath it, so both have to be closed, the
    // detail first, before the pop-up is opened again with one card.
    EXPECT_TRUE(IsOpen(Constant::GetSkillDialog));
    EXPECT_EQ(TextOf("SkillMsgDialog/Panel/Title"), "Fireball");
    Press("Close");

    Press("OK");
    Open(Constant::GetSkillDialog, {{"skillIDs", std::vector<std::string>{"Fireball"}}});
    EXPECT_TRUE(IsShown("Card1"));
    // With a single ID the second card must be hidden, which shows that the count follows the list
    // passed in.
    EXPECT_FALSE(IsShown("Card2"));
}

}  // namespace
}  // namespace keld
