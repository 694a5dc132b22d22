/*
 * Drives the hub's skill tab as a player would, by presses and taps, and compares what the page
 * shows with the player record. A test first writes the record (owned skills, pieces, gold,
 * deployed skills) and then calls OpenPage. Cards are looked up by skill in the list or by number
 * in the slots, and their parts are read by path below the card. Where a press changes something,
 * the test checks the record as well as the page, so the two cannot drift apart.
 */
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "support/Found.h"
#include "ui/HubTest.h"
#include "ui/hub/skills/SkillUIItem.h"

namespace keld {
namespace {

/// The skill tab's page on the real tables: chapter 1 opens two slots, chapter 2 three and chapter 4 four.
class SkillPageTest : public HubTest {
protected:
    // Every test starts with no skills, nothing deployed, no gold and chapter 1, so just two slots
    // are open unless the test changes the record before it opens the page.
    SkillPageTest() {
        SetUnlock(Constant::Function_Key_Skill, 0);
        User().mSkillInfoDic.Clear();
        User().mOnWarSkillIDs.clear();
        User().mChapterID = 1;
        User().SetProp(Constant::Gold_ID, 0);
    }

    // Unlocks in two steps; without isUsable it stops after the first, which leaves a skill that
    // is owned but not ready. Pieces are held as a prop under the skill's own ID, so a repeated
    // call for the same skill replaces the count.
    static void Own(const std::string& skillID, int pieces = 0, bool isUsable = true) {
        User().IncompleteUnlockingSkill(skillID);
        if (isUsable) User().CompleteUnlockingSkill(skillID);
        Found(User().mSkillInfoDic.Find(skillID)).isNew = false;
        User().SetProp(skillID, pieces);
    }

    // The record must be filled in before this call. The assertion ends only this helper on
    // failure, not the test that called it. A test may call it again to see the page with another
    // record.
    void OpenPage() {
        EnterHub();
        Press("SkillTab");
        RunFor(2);
        ASSERT_TRUE(World::Find("SkillListDialog"));
    }

    // Inactive cards are left out, so a card that exists but is hidden does not count as listed.
    // The order of the children is kept, and the filter test compares it as the order of the list.
    static std::vector<SkillUIItem*> ListCards() {
        std::vector<SkillUIItem*> cards;
        for (SkillUIItem* card : Found(World::Find("Cards")).GetAllInChildren<SkillUIItem>()) {
            if (card->GetNode().IsActive()) cards.push_back(card);
        }
        return cards;
    }

    static std::vector<std::string> ListedSkills() {
        std::vector<std::string> skillIDs;
        for (const SkillUIItem* card : ListCards()) skillIDs.push_back(card->SkillID());
        return skillIDs;
    }

    // A missing card is recorded as a failure, and the list's container is returned because the
    // reference has to refer to something. The checks that follow then run on that container, so
    // read the first failure before the others.
    static Node& ListCard(const std::string& skillID) {
        for (SkillUIItem* card : ListCards()) {
            if (card->SkillID() == skillID) return card->GetNode();
        }
        ADD_FAILURE() << skillID << " is not listed";
        return Found(World::Find("Cards"));
    }

    // Slots are numbered from 1, while mOnWarSkillIDs is indexed from 0: Slot1 shows its first
    // entry.
    static Node& Slot(int number) { return Found(World::Find(fmt::format("Slot{}", number))); }

    // False covers both a path that does not exist and a node that is inactive.
    static bool IsShownIn(const Node& card, std::string_view path) {
        const Node* node = card.Find(path);
        return node && node->IsActive();
    }

    // An empty result means that the node is missing, inactive or without a label. The slot test
    // uses this to expect no text on open slots.
    static std::string TextIn(const Node& card, std::string_view path) {
        const Node* node = card.Find(path);
        const Label* label = node && node->IsActive() ? node->GetInChildren<Label>(false) : nullptr;
        return label ? label->Text() : "";
    }

    /// Taps a control inside one card, scrolling the list to it first.
    void TapIn(Node& card, std::string_view path) {
        // An empty path taps the card itself, which is how the detail dialog is opened.
        Node* control = path.empty() ? &card : card.Find(path);
        ASSERT_TRUE(control) << path;
        // Scrolling comes before the point is worked out, because the point depends on where the
        // control lies after the list has moved.
        ScrollTo(card);
        const auto point = PointToTap(*control);
        ASSERT_TRUE(point) << "cannot tap " << card.Name() << "/" << path;
        Input::PushPointerDown(*point);
        Input::PushPointerUp(*point);
        RunFor(kSettle);
    }

    /// Brings a card of the list into the middle of the view.
    void ScrollTo(const Node& card) {
        // A slot is not under the list's content, so nothing is scrolled for it and TapIn can
        // serve slots and list cards alike.
        auto* view = Found(World::Find("Cards")).Get<ScrollView>();
        if (!view || !card.IsUnder(view->Content().GetNode())) return;
        const Rect content = view->Content().WorldRect(), shown = view->GetRect().WorldRect();
        // The distance from the content's top edge down to the card's centre; y grows upwards.
        const float below = content.Max().y - Found(card.Get<UiRect>()).WorldRect().Center().y;
        // At least 1, so that a list shorter than its view does not lead to a division by zero.
        const float travel = std::max(1.0f, content.height - shown.height);
        // Position 1 is the top and 0 the bottom. With content 1000 high, a view of 400 and a card
        // centre 500 below the top, travel is 600 and the position 1 - (500 - 200) / 600 = 0.5. A
        // card 100 below the top would give about 1.17, which is clamped to 1.
        view->SetNormalizedPosition({0, std::clamp(1 - (below - shown.height / 2) / travel, 0.0f, 1.0f)});
        Frames(2);
    }
};

// The text names the chapter before the one that opens the slot: slot 3 opens in chapter 2 and
// says Chapter 1, slot 4 opens in chapter 4 and says Chapter 3.
TEST_F(SkillPageTest, TheSlotsShowWhichAreOpenAndAfterWhichChapterTheOthersOpen) {
    OpenPage();
    for (const auto& [number, isOpen, text] : {std::tuple{1, true, ""},
                                               {2, true, ""},
                                               {3, false, "Unlock at Chapter 1"},
                                               {4, false, "Unlock at Chapter 3"}}) {
        EXPECT_TRUE(IsShownIn(Slot(number), "Empty")) << number;
        EXPECT_EQ(IsShownIn(Slot(number), "Empty/Open"), isOpen) << number;
        EXPECT_EQ(TextIn(Slot(number), "Empty/Shut/Unlock"), text) << number;
    }
}

TEST_F(SkillPageTest, DeployingIntoFullSlotsIsRefusedAndWithdrawingClosesTheGap) {
    for (const char* skillID : {"Fireball", "IceSpike", "GunBot"}) Own(skillID);
    User().mOnWarSkillIDs = {"Fireball", "IceSpike"};
    OpenPage();
    EXPECT_EQ(Found(Slot(1).Get<SkillUIItem>()).SkillID(), "Fireball");
    Press("Edit");

    // Both slots of chapter 1 are taken, so the tap brings up a message and the record keeps its
    // two skills.
    TapIn(ListCard("GunBot"), "Have/Deploy");
    EXPECT_TRUE(Shows("Reaching the maximum number of appearances"));
    EXPECT_EQ(User().mOnWarSkillIDs, (std::vector<std::string>{"Fireball", "IceSpike"}));

    // The order of the record is the order of the slots. Removing the first entry moves IceSpike
    // from slot 2 to slot 1 and leaves slot 2 empty but open.
    TapIn(Slot(1), "Have/Withdraw");
    EXPECT_EQ(User().mOnWarSkillIDs, std::vector<std::string>{"IceSpike"});
    EXPECT_EQ(Found(Slot(1).Get<SkillUIItem>()).SkillID(), "IceSpike");
    EXPECT_TRUE(IsShownIn(Slot(1), "Have/Withdraw"));
    EXPECT_TRUE(IsShownIn(Slot(2), "Empty/Open"));
    EXPECT_TRUE(IsShownIn(ListCard("Fireball"), "Have/Deploy"));

    // A deployed skill goes to the end of the record, so GunBot lands in slot 2, behind IceSpike.
    TapIn(ListCard("GunBot"), "Have/Deploy");
    EXPECT_EQ(User().mOnWarSkillIDs, (std::vector<std::string>{"IceSpike", "GunBot"}));
    EXPECT_EQ(Found(Slot(2).Get<SkillUIItem>()).SkillID(), "GunBot");
}

// Owned skills are given in the opposite order to the one expected, so a list that merely kept the
// order of unlocking would fail. The Sort6 case owns nothing and checks the order by chapter
// alone.
TEST_F(SkillPageTest, AFilterListsOwnedCardsFirstThenByTheChapterThatUnlocksThem) {
    const struct {
        const char* filter;
        std::vector<std::string> owned, listed;
    } cases[] = {
        {"Sort2", {"FireBottle", "FlameBot"}, {"FlameBot", "FireBottle", "Fireball"}},
        {"Sort1",
         {"SawGear", "SpikeTrap"},
         {"SpikeTrap", "SawGear", "GunBot", "BottleCap", "RoadRoller", "GunDrone", "FangWeiCar_1"}},
        {"Sort6", {}, {"YiLiaoBao", "XingFenJi"}},
    };
    for (const auto& [filter, owned, listed] : cases) {
        // The record outlives a case, so the skills owned in the one before must go first.
        User().mSkillInfoDic.Clear();
        for (const std::string& skillID : owned) Own(skillID);
        OpenPage();
        Press(filter);
        EXPECT_EQ(ListedSkills(), listed) << filter;
        EXPECT_TRUE(IsShown(std::string(filter) + "/Light"));
        EXPECT_FALSE(IsShown("Sort0/Light"));
    }
    // The last case left nothing owned, so these 24 cards are there without any ownership.
    Press("Sort0");
    EXPECT_EQ(ListedSkills().size(), 24u);
}

// Going on from level 1 takes 2 pieces and 30 gold, so 29 gold is one short and 30 just enough. At
// level 3 the gold suffices but 1 of 6 pieces does not. Level 15 is the last, so there is nothing
// left to reach.
TEST_F(SkillPageTest, ACardShowsItsPiecesAndWhetherItCanBeUpgraded) {
    const struct {
        int level;
        int64_t pieces, gold;
        bool isReady;
        std::string progress;
    } cases[] = {
        {1, 5, 29, false, "5/2"},
        {1, 5, 30, true, "5/2"},
        {3, 1, 5000, false, "1/6"},
        {15, 0, 5000, false, "max lv"},
    };
    for (const auto& [level, pieces, gold, isReady, progress] : cases) {
        Own("Fireball", pieces);
        Found(User().mSkillInfoDic.Find("Fireball")).level = level;
        User().SetProp(Constant::Gold_ID, gold);
        OpenPage();
        const Node& card = ListCard("Fireball");
        EXPECT_EQ(TextIn(card, "Have/Progress/Pieces"), progress) << level << " " << gold;
        EXPECT_EQ(IsShownIn(card, "Have/Progress/Ready"), isReady) << level << " " << gold;
        // The two marks exclude each other: exactly one of them is shown in every case, also at
        // the highest level.
        EXPECT_EQ(IsShownIn(card, "Have/Progress/Piece"), !isReady) << level << " " << gold;
        EXPECT_EQ(TextIn(card, "Have/Card/Owned/Level"), fmt::format("Lv.{}", level));
        // The bar is full at the highest level even though no pieces are held.
        if (level == 15) {
            EXPECT_EQ(Found(Found(card.Find("Have/Progress/Pieces/Fill")).Get<Image>()).FillAmount(), 1);
        }
    }
}

// Blizzard was never unlocked, while IceSpike has only the first of the two unlocking steps. They
// show different marks, but neither shows progress.
TEST_F(SkillPageTest, ACardNotOwnedOrNotYetUsableHidesItsProgress) {
    Own("IceSpike", 0, false);
    OpenPage();
    const Node& notOwned = ListCard("Blizzard");
    EXPECT_TRUE(IsShownIn(notOwned, "Have/Card/Locked"));
    EXPECT_EQ(TextIn(notOwned, "Have/Card/Locked/Unlock"), "unlock at level 5");
    EXPECT_FALSE(IsShownIn(notOwned, "Have/Progress"));
    const Node& notUsable = ListCard("IceSpike");
    EXPECT_TRUE(IsShownIn(notUsable, "Have/Card/Owned/NotReady"));
    EXPECT_FALSE(IsShownIn(notUsable, "Have/Progress"));
    EXPECT_FALSE(IsShownIn(notUsable, "Have/Card/Owned/Level"));
}

TEST_F(SkillPageTest, TheEditStateOffersButtonsOnlyForOwnedCardsThatCanMove) {
    Own("Fireball");
    Own("IceSpike");
    User().mOnWarSkillIDs = {"Fireball"};
    OpenPage();
    EXPECT_FALSE(IsShownIn(ListCard("IceSpike"), "Have/Deploy"));
    Press("Edit");
    EXPECT_TRUE(IsShownIn(ListCard("IceSpike"), "Have/Deploy"));
    EXPECT_FALSE(IsShownIn(ListCard("Blizzard"), "Have/Deploy"));
    EXPECT_FALSE(IsShownIn(ListCard("Blizzard"), "Have/Withdraw"));
    // A deployed skill keeps its card in the list, with a mark and no button; it is withdrawn from
    // its slot. The reference is read again after the second press on Edit, so the page must keep
    // its card nodes when the edit state ends.
    const Node& deployed = ListCard("Fireball");
    EXPECT_TRUE(IsShownIn(deployed, "Have/Card/Deployed"));
    EXPECT_FALSE(IsShownIn(deployed, "Have/Deploy"));
    EXPECT_FALSE(IsShownIn(deployed, "Have/Withdraw"));
    EXPECT_TRUE(IsShownIn(Slot(1), "Have/Withdraw"));

    Press("Edit");
    EXPECT_FALSE(IsShownIn(ListCard("IceSpike"), "Have/Deploy"));
    EXPECT_FALSE(IsShownIn(Slot(1), "Have/Withdraw"));
    EXPECT_TRUE(IsShownIn(deployed, "Have/Card/Deployed"));
}

// The first upgrade takes 2 of 5 pieces and 30 of 100 gold, leaving 3 and 70. The next level needs
// 4 pieces, so the second press must change nothing although the gold would do.
TEST_F(SkillPageTest, AnUpgradeInTheDetailPaysAndRefreshesTheCard) {
    Own("Fireball", 5);
    User().SetProp(Constant::Gold_ID, 100);
    OpenPage();
    TapIn(ListCard("Fireball"), "");
    ASSERT_TRUE(IsOpen(Constant::SkillMsgDialog));
    EXPECT_EQ(TextOf("SkillMsgDialog/Panel/Actions/UpGrade/Cost"), "30");

    Press("UpGrade");
    EXPECT_EQ(Found(User().mSkillInfoDic.Find("Fireball")).level, 2);
    EXPECT_EQ(Held("Fireball"), 3);
    EXPECT_EQ(Held(Constant::Gold_ID), 70);
    EXPECT_TRUE(Shows("Upgrade successful"));
    EXPECT_EQ(TextOf("SkillMsgDialog/Panel/Top/About/Level"), "Lv.2");
    EXPECT_EQ(TextOf("SkillMsgDialog/Panel/Progress/Pieces"), "3/4");

    Press("UpGrade");
    EXPECT_EQ(Found(User().mSkillInfoDic.Find("Fireball")).level, 2);
    EXPECT_EQ(Held(Constant::Gold_ID), 70);
    Press("Close");
    // The page was not opened again, so the card has to pick up the new level and pieces by
    // itself.
    EXPECT_EQ(TextIn(ListCard("Fireball"), "Have/Progress/Pieces"), "3/4");
    EXPECT_EQ(TextIn(ListCard("Fireball"), "Have/Card/Owned/Level"), "Lv.2");
}

TEST_F(SkillPageTest, TheGlobalDamageLabelOpensItsExplanation) {
    Own("Fireball");
    Found(User().mSkillInfoDic.Find("Fireball")).level = 15;
    OpenPage();
    // The figure itself is not fixed here: it only has to differ from zero, and the dialog has to
    // repeat it exactly.
    const std::string shown = TextOf("AllAttack/Pct");
    EXPECT_NE(shown, "0%");
    Press("AllAttack");
    EXPECT_EQ(TextOf("SkillAllAttackMsg/Panel/Figure/Attack"), shown);
    EXPECT_EQ(TextOf("SkillAllAttackMsg/Panel/Des"), "Brick Upgrade: Global Damage +" + shown);
    Press("OK");
    EXPECT_FALSE(IsOpen(Constant::SkillAllAttackMsg));
}

}  // namespace
}  // namespace keld
