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
    SkillDetailTest() { User().mSkillInfoDic.Clear(); }

    static void Own(const std::string& skillID, int level, bool isUsable = true) {
        User().IncompleteUnlockingSkill(skillID);
        if (isUsable) User().CompleteUnlockingSkill(skillID);
        Found(User().mSkillInfoDic.Find(skillID)).level = level;
    }

    void OpenDetail(const std::string& skillID) { Open(Constant::SkillMsgDialog, {{"skillID", skillID}}); }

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
        User().mSkillInfoDic.Clear();
        if (level > 0) Own("Fireball", level, isUsable);
        User().SetProp("Fireball", 4);
        OpenDetail("Fireball");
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
            EXPECT_EQ(Held("Fireball"), 4) << name;
        } else {
            Press("Close");
        }
    }
}

TEST_F(SkillDetailTest, AttributeRowsShowTheNextLevelsDamageAndTheLaddersShareOfRangeAndDuration) {
    Own("Fireball", 1);
    OpenDetail("Fireball");
    for (const char* row : {"Attrs/Attr1", "Attrs/Attr2", "Attrs/Attr3"}) EXPECT_TRUE(IsShown(Part(row))) << row;
    // The next level adds damage. Fireball's range and duration grow by nothing of their own, and at the first level
    // the ladder has added nothing yet.
    EXPECT_EQ(TextOf(Part("Attrs/Attr1/Next")).substr(0, 1), "+");
    EXPECT_FALSE(IsShown(Part("Attrs/Attr2/Next")));
    EXPECT_FALSE(IsShown(Part("Attrs/Attr3/Next")));
    EXPECT_EQ(TextOf(Part("Attrs/Attr1/Label")), "Damage");
    EXPECT_EQ(TextOf(Part("Attrs/Attr2/Label")), "Duration");
    EXPECT_EQ(TextOf(Part("Attrs/Attr3/Label")), "Range");
    const float threeRows = Found(Found(World::Find(Part("Attrs"))).Get<UiRect>()).Size().y;
    Press("Close");

    // At the top, the range still shows the 14 steps of 0.01 that the ladder added, times its base of 1.6.
    Found(User().mSkillInfoDic.Find("Fireball")).level = 15;
    OpenDetail("Fireball");
    EXPECT_EQ(TextOf(Part("Attrs/Attr3/Next")), "+0.2");
    EXPECT_FALSE(IsShown(Part("Attrs/Attr2/Next")));
    Press("Close");

    Own("IceSpike", 1);
    OpenDetail("IceSpike");
    EXPECT_FALSE(IsShown(Part("Attrs/Attr3")));
    EXPECT_LT(Found(Found(World::Find(Part("Attrs"))).Get<UiRect>()).Size().y, threeRows);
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
    Found(Found(World::Find(Part("PerkList/Perks"))).Get<ScrollView>()).SetNormalizedPosition(Axis::Y, 0);
    RunFor(0.1f);
    EXPECT_FALSE(IsShown(Part("PerkList/MoreBelow")));

    const std::string bonus = TextOf(Part("Bonus/Pct"));
    EXPECT_EQ(bonus, "+0.5%");
    Press("AttackPct");
    EXPECT_EQ(TextOf("SkillAllAttackMsg/Panel/Des"), "Brick Upgrade: Global Damage +0.5%");
    Press("OK");

    Open(Constant::SkillAllAttackMsg, {{"attackPct", 0.25f}});
    EXPECT_EQ(TextOf("SkillAllAttackMsg/Panel/Figure/Attack"), "25%");
}

TEST_F(SkillDetailTest, TheDeveloperButtonGrantsPiecesOnlyWhileTheToolsAreOn) {
    Own("Fireball", 1);
    User().SetProp("Fireball", 0);
    Settings().GM_TOOL_ENBALE = false;
    OpenDetail("Fireball");
    EXPECT_FALSE(IsShown(Part("Actions/Gm")));
    Press("Close");

    Settings().GM_TOOL_ENBALE = true;
    OpenDetail("Fireball");
    EXPECT_FALSE(IsShown(Part("Actions/Gm/GmReset")));
    Press("GmPieces");
    EXPECT_EQ(Held("Fireball"), 1000);
    EXPECT_EQ(TextOf(Part("Progress/Pieces")), "1000/2");
}

TEST_F(SkillDetailTest, AnUnknownSkillIsReportedAndTheDialogCloses) {
    OpenDetail("NoSuchSkill");
    EXPECT_TRUE(LoggedError("Skill has no row 'NoSuchSkill'"));
    Press("UpGrade");
    EXPECT_FALSE(IsOpen(Constant::SkillMsgDialog));
}

TEST_F(SkillDetailTest, TheNewSkillPopupShowsAsManyCardsAsItHasAndOpensTheirDetail) {
    std::vector<std::string> skillIDs;
    for (const auto* row : StaticDataInterface::Skill().GetSkillList(1)) skillIDs.push_back(row->SkillID);
    Open(Constant::GetSkillDialog, {{"skillIDs", std::vector<std::string>(skillIDs.begin(), skillIDs.begin() + 10)}});
    EXPECT_TRUE(IsShown("Card8"));
    Press("Card2");
    EXPECT_TRUE(IsOpen(Constant::SkillMsgDialog));
    EXPECT_TRUE(IsOpen(Constant::GetSkillDialog));
    EXPECT_EQ(TextOf("SkillMsgDialog/Panel/Title"), "Fireball");
    Press("Close");

    Press("OK");
    Open(Constant::GetSkillDialog, {{"skillIDs", std::vector<std::string>{"Fireball"}}});
    EXPECT_TRUE(IsShown("Card1"));
    EXPECT_FALSE(IsShown("Card2"));
}

}  // namespace
}  // namespace keld
