/*
 * Checks the cheat tools from two sides: the hub's GM dialog with the grant buttons spread over
 * other screens, and the debugger's cheat page. Grants are followed through three places, the live
 * record, the record on disk and what the screen shows, because a grant must be saved before it is
 * announced. Save slots are compared with the live record to prove that they are separate copies.
 * The hub tests go through opened dialogs, while the cheat page is built on a bare area and its
 * widgets are found by caption.
 */
#include "app/save/PlayerPrefsEx.h"
#include "app/text/Translation.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "config/SkillTables.h"
#include "engine/platform/DiskWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "support/Found.h"
#include "ui/HubTest.h"
#include "ui/hub/gm/GMPropWidget.h"
#include "ui/hub/gm/GameDMDebugScene.h"

namespace keld {
namespace {

// Slots are stored beside the live record under keys of their own: slot 3 uses the record's key
// followed by "Key_3".
std::string SlotKey(int slot) { return std::string(Constant::KEY_USER_SAVE_DATA) + "Key_" + std::to_string(slot); }

// Asks the store anew on each call, so a test sees the slot as it is now. An empty result means
// that nothing can be read under the slot's key.
std::optional<DataModel> Stored(int slot) { return PlayerPrefsEx::GetObject<DataModel>(SlotKey(slot)); }

/// How much of a prop the saved record holds once the writes on their way are made, as a kill would leave it.
int64_t SavedAmount(const std::string& propID) {
    DiskWriter::Finish();
    const auto saved = PlayerPrefsEx::GetObject<DataModel>(Constant::KEY_USER_SAVE_DATA);
    // A record that can't be read counts as 0, just like one that holds none of the prop.
    return saved ? saved->mProps.Get(propID) : 0;
}

/// The hub's GM dialog and the debugger's cheat page, with the GM switch on.
class GmToolsTest : public HubTest {
protected:
    // Set before any page is opened. A test for the switch being off has to turn it off itself
    // before it enters the hub.
    GmToolsTest() { Settings().GM_TOOL_ENBALE = true; }

    static TextInput& Description(int slot) {
        return Found(Found(World::Find(fmt::format("Slot{}/Description", slot))).Get<TextInput>());
    }
    /// Presses a slot's button, which may lie below the fold.
    void Slot(int slot, const std::string& button, const std::string& text = "") {
        // An empty text leaves the field as it is, so a save without a description relies on the
        // field being empty already.
        if (!text.empty()) Description(slot).SetText(text);
        // The handler is called by name from the button's node upwards, with the slot number as
        // text, so the button needn't be in view. Any button name other than "Save" leads to the
        // clearing handler.
        CallUpwards(Found(World::Find(fmt::format("Slot{}/{}", slot, button))),
                    button == "Save" ? "AddSaveKey" : "RemoveSaveKey", std::to_string(slot));
        RunFor(kSettle);
    }

    // Returns the direct children in their order, hidden ones included, and nothing when the list
    // isn't found. The pointers belong to the open dialog and must be fetched again once it has
    // been destroyed and reopened.
    static std::vector<Node*> Cells(const std::string& list) {
        std::vector<Node*> cells;
        const Node* root = World::Find(list);
        for (int i = 0; root && i < root->ChildCount(); ++i) cells.push_back(root->Child(i));
        return cells;
    }
};

TEST_F(GmToolsTest, OnlyTheSwitchShowsTheMainPagesButton) {
    Settings().GM_TOOL_ENBALE = false;
    EnterHub();
    EXPECT_FALSE(IsShown("GmTool"));
    // The hub is entered again after the switch changes, so the button is looked for on a newly
    // loaded page.
    Settings().GM_TOOL_ENBALE = true;
    EnterHub();
    Press("GmTool");
    EXPECT_TRUE(IsOpen(Constant::GMPropsListDialog));
}

TEST_F(GmToolsTest, EachCellGrantsItsPropOrItsPieceAtTheQualityItShows) {
    Open(Constant::GMPropsListDialog);
    const auto& propRows = StaticDataInterface::Props().GetAllData();
    // Cells stand in the order of the table's rows, which is why a row's index also finds its
    // cell. The size check guards that indexing.
    const auto props = Cells("Tools/Content/PropCells");
    ASSERT_EQ(props.size(), propRows.size());
    const auto gold = std::ranges::find(propRows, std::string("Gold"), [](const auto* row) { return row->Id; });
    ASSERT_NE(gold, propRows.end());
    const int64_t held = Held("Gold");
    EXPECT_TRUE(CallUpwards(*props[gold - propRows.begin()], "GMButtonClick", std::string("addProps")));
    RunFor(kSettle);
    EXPECT_EQ(Held("Gold"), held + GMPropWidget::kGrantedProps);
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
    // The reward dialog is open by now. Everything is closed and the GM dialog opened again, so
    // the cells in `props` are no longer valid and the pieces are looked up afresh.
    Dialogs().DestroyAllDialog();
    RunFor(kSettle);
    Open(Constant::GMPropsListDialog);

    const auto& equipRows = StaticDataInterface::Equip().GetAllEquipData();
    const auto pieces = Cells("Tools/Content/EquipCells");
    // Reopened, so the random qualities are new ones.
    ASSERT_EQ(pieces.size(), equipRows.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string quality = Found(pieces[i]->Get<GMPropWidget>()).EquipQuality();
        EXPECT_TRUE(quality == "4" || quality == "5");
        // A piece whose row names an SSS effect has to show quality 4; the others may show either
        // 4 or 5.
        if (!equipRows[i]->SSSEffectID.empty()) {
            EXPECT_EQ(quality, "4");
        }
        // With the pieces cleared before each grant, the only entry afterwards is the new one, and
        // `begin()` can be taken as the granted piece.
        User().mEquipInfoDic.Clear();
        EXPECT_TRUE(CallUpwards(*pieces[i], "GMButtonClick", std::string("addEquips")));
        RunFor(kSettle);
        ASSERT_EQ(User().mEquipInfoDic.Size(), 1) << equipRows[i]->Id;
        const EquipRef& piece = User().mEquipInfoDic.begin()->second;
        EXPECT_EQ(piece->equipID, equipRows[i]->Id);
        EXPECT_EQ(piece->quality, quality);
    }
}

TEST_F(GmToolsTest, EachButtonsGrantIsSavedAndShownOnlyOnceItIsOnDisk) {
    // The skill is unlocked first, since its detail dialog is one of the screens opened below.
    User().IncompleteUnlockingSkill("IceSpike");
    User().CompleteUnlockingSkill("IceSpike");
    const std::string skillPieces = Found(StaticDataInterface::Skill().GetSkillData("IceSpike")).ConsumingPropID;
    const int64_t piece = User().GetEquip(StaticDataInterface::Equip().All().front()->Id, "1")->equipUid;
    const std::string gold = StaticDataInterface::Props().GetProps("Gold")->Id;
    // The cell is searched for at the moment of the press. Each case destroys the dialogs and
    // opens its own, so a pointer taken up here would not last.
    const auto goldCell = [this] {
        const auto& rows = StaticDataInterface::Props().GetAllData();
        const auto found = std::ranges::find(rows, std::string("Gold"), [](const auto* row) { return row->Id; });
        return Cells("Tools/Content/PropCells").at(found - rows.begin());
    };
    const std::string carTip = ReplaceAll(StringExtensions::GetTranslation("GM_ADD{0}"), "{0}", "100000");
    // Each case opens a screen, presses its grant button, and names the prop with the exact amount
    // that it must add.
    const struct {
        const char* button;
        std::function<void()> open, press;
        std::string propID;
        int64_t count;
        /// Whether the grant is shown; empty when it shows nothing of its own.
        std::function<bool()> isShown;
    } cases[] = {
        {"the currency bar's diamond",
         [this] { EnterHub(); },
         [] { CallUpwards(Found(World::Find("CurrencyBar")), "GMButtonClick", std::string("diamond")); },
         "Diamond",
         10000,
         {}},
        {"a prop cell of the GM dialog", [this] { Open(Constant::GMPropsListDialog); },
         [&] { CallUpwards(*goldCell(), "GMButtonClick", std::string("addProps")); }, gold, GMPropWidget::kGrantedProps,
         [] { return IsOpen(Constant::ShowRewardDialog); }},
        {"a skill's detail",
         [this] {
             Open(Constant::SkillMsgDialog, {{"skillID", "IceSpike"}});
         },
         [this] { EXPECT_TRUE(Tap("GmPieces")); }, skillPieces, 1000, [] { return Shows("GM get 1000 prop"); }},
        {"the garage", [this] { Open(Constant::CarListDialog); }, [this] { EXPECT_TRUE(Tap("GmParts")); },
         Constant::Car_ID, 100000, [&] { return Shows(carTip); }},
        {"a piece's detail",
         [&] {
             Open(Constant::EqInfoDialog, {{"uid", piece}, {"slotType", 0}});
         },
         [this] { EXPECT_TRUE(Tap("GmStones")); },
         Constant::EquipStrength_ID,
         10'000'000,
         {}},
    };
    for (const auto& grant : cases) {
        // Clears what the case before left behind. A reward dialog still open from the prop cell
        // would otherwise be taken for a later announcement.
        Dialogs().DestroyAllDialog();
        grant.open();
        const int64_t held = Held(grant.propID);
        // Looked at before the frame after the press, which is when the disk has written it.
        grant.press();
        EXPECT_EQ(Held(grant.propID), held + grant.count) << grant.button;
        // The first test asks whether the case has a check at all, as calling an empty
        // `std::function` throws. This look must come before `SavedAmount`, which finishes the
        // pending writes.
        EXPECT_FALSE(grant.isShown && grant.isShown()) << grant.button << ": shown before it was on disk";
        EXPECT_EQ(SavedAmount(grant.propID), held + grant.count) << grant.button << ": not saved";
        // Now that the write is done, two frames are enough for the announcement to appear.
        Frames(2);
        EXPECT_TRUE(!grant.isShown || grant.isShown()) << grant.button;
    }
}

TEST_F(GmToolsTest, SlotsKeepDeepCopiesOfTheRecordAndAskBeforeOverwritingOrClearing) {
    Open(Constant::GMPropsListDialog);
    // Without a description the save is refused with a request to enter one, and no key is
    // written.
    Slot(3, "Save");
    EXPECT_TRUE(Shows("请输入存档描述"));
    EXPECT_FALSE(PlayerPrefsEx::HasKey(SlotKey(3)));

    // The live record goes from 777 to 5 gold after the save. A slot that still holds 777 is a
    // copy and not a view of the live record.
    User().SetProp("Gold", 777);
    Slot(3, "Save", "before the boss");
    EXPECT_TRUE(Shows("存档成功"));
    User().SetProp("Gold", 5);
    ASSERT_TRUE(Stored(3));
    EXPECT_EQ(Stored(3)->mSaveDataDes, "before the boss");
    EXPECT_EQ(Stored(3)->mProps.Get("Gold"), 777);

    struct Case {
        const char* answer;
        const char* description;
    };
    // Both answers follow the same second save. "Cancel" must leave the old description in place,
    // and "OK" must replace it, so the order of the cases matters.
    for (const auto& [answer, description] : {Case{"Cancel", "before the boss"}, Case{"OK", "rich"}}) {
        Slot(3, "Save", "rich");
        EXPECT_TRUE(Shows("确定要覆盖此档位吗?"));
        Press(answer);
        EXPECT_EQ(Stored(3)->mSaveDataDes, description) << answer;
    }
    // The confirmed overwrite took the whole record again and not just its description: the slot
    // now has the live 5 gold instead of 777.
    EXPECT_EQ(Stored(3)->mProps.Get("Gold"), 5);

    Slot(4, "Clear");
    EXPECT_TRUE(Shows("该档位没有数据 ! ! !"));
    Dialogs().DestroyAllDialog();
    RunFor(kSettle);
    // After reopening, the fields can only be filled from the stored slots, not from text typed
    // earlier.
    Open(Constant::GMPropsListDialog);
    EXPECT_EQ(Description(3).Text(), "rich");
    EXPECT_EQ(Description(4).Text(), "");

    Slot(3, "Clear");
    EXPECT_TRUE(Shows("确定要清除当前存档吗?"));
    Press("OK");
    EXPECT_TRUE(Shows("当前存档已清除"));
    EXPECT_FALSE(PlayerPrefsEx::HasKey(SlotKey(3)));
    EXPECT_EQ(Description(3).Text(), "");
    // Clearing a slot removes the stored copy and leaves the live record alone.
    EXPECT_EQ(Held("Gold"), 5);
}

TEST_F(GmToolsTest, TheDialogFlipsTheLevelsLookAndShiftsTheClock) {
    Open(Constant::GMPropsListDialog);
    Press("BattleUI");
    Press("BattleBg");
    EXPECT_FALSE(Running().mIsOpenBattleUI);
    EXPECT_TRUE(Running().mIsOpenBattleGreenBg);
    EXPECT_TRUE(IsShown("BattleUI/Off") && !IsShown("BattleUI/On"));
    EXPECT_TRUE(IsShown("BattleBg/On") && !IsShown("BattleBg/Off"));

    ReflashDataManager::Instance()->SetBool("seen", true);
    Press("Add1d");
    Press("Add1m");
    // One day and one minute add up: 86400 + 60 = 86460 seconds. The label counts the hours on
    // past a day, giving 24:01:00 rather than 00:01:00.
    EXPECT_EQ(WorldTimeManager::Instance()->GetGMOffLineTime(), 86460);
    EXPECT_EQ(TextOf("Shift"), "24:01:00");
    EXPECT_TRUE(ReflashDataManager::Instance()->GetBool("seen")) << "the reset waits for its periodic check";
}

/// The cheat page on a bare area, its widgets found by caption.
class CheatPageTest : public GmToolsTest {
protected:
    // The page is set up without the debugger window around it: an empty canvas carries the page's
    // prefab, and the page fills it through the screen object.
    CheatPageTest() : mArea(Instantiate("Publisher/Debugger/Page.prefab", Template::Parse("<Canvas/>").Instantiate())) {
        mPage.SetupScreen(mScreen);
    }

    Node& Widget(const std::string& caption) {
        Node* found = mArea->FindDeep(caption);
        EXPECT_TRUE(found) << caption;
        return *found;
    }
    // Calls the button's click action directly, so a widget inside a closed group can be used
    // without opening the group.
    void Click(const std::string& caption) { Found(Widget(caption).GetInChildren<Button>()).mOnClick(); }
    // The text has to be in the field before the click, because the click is what applies it.
    void Enter(const std::string& caption, const std::string& text) {
        Found(Widget(caption).GetInChildren<TextInput>()).SetText(text);
        Click(caption);
    }

    // Members are built in the order of declaration, and the screen takes a reference to the area.
    // Moving the area below the screen would hand it a node that doesn't exist yet.
    Ref<Node> mArea;
    Debugger::Screen mScreen{*mArea};
    GameDMDebugScene mPage;
};

TEST_F(CheatPageTest, SixClosedGroupsUnderTheirTitles) {
    std::vector<std::string> titles;
    for (int i = 0; i < mArea->ChildCount(); ++i) titles.push_back(mArea->Child(i)->Name());
    EXPECT_EQ(titles, (std::vector<std::string>{"Time Management", "Level Management", "Item Management",
                                                "Skill Fragment", "Equipment", "Battle Green Bg"}));
    for (int i = 0; i < mArea->ChildCount(); ++i) EXPECT_FALSE(Found(mArea->Child(i)->Find("Group")).IsActiveSelf());
    EXPECT_EQ(mPage.GetTitle(), "Cheat Meau");
}

TEST_F(CheatPageTest, PropToolsSetExactAmountsAndIgnoreOtherText) {
    const std::string gold =
        "Update [" + StringExtensions::GetTranslation(StaticDataInterface::Props().GetProps("Gold")->Name) + "]:";
    // The cases build on one another. "250" and "0" set the amount; "abc" and "99999999999", which
    // is too large for 32 bits, are ignored and leave that 0 standing; "-3" is a valid number and
    // is taken as it is.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, int64_t>>{
             {"250", 250}, {"0", 0}, {"abc", 0}, {"99999999999", 0}, {"-3", -3}}) {
        Enter(gold, text);
        EXPECT_EQ(Held("Gold"), expected) << text;
    }
}

TEST_F(CheatPageTest, AnAmountSetAndAPieceAddedAreSaved) {
    const std::string gold =
        "Update [" + StringExtensions::GetTranslation(StaticDataInterface::Props().GetProps("Gold")->Name) + "]:";
    Enter(gold, "250");
    EXPECT_EQ(SavedAmount("Gold"), 250);

    const auto* row = StaticDataInterface::Equip().GetAllEquipData().front();
    const size_t pieces = User().mEquipInfoDic.Size();
    // The caption is put together from the translated name and the amount, as the page does it, so
    // the widget is found in whatever language the test runs.
    Click(fmt::format("{0} add {1}", StringExtensions::GetTranslation(row->Name), 1));
    ASSERT_EQ(User().mEquipInfoDic.Size(), pieces + 1);
    DiskWriter::Finish();
    const auto saved = PlayerPrefsEx::GetObject<DataModel>(Constant::KEY_USER_SAVE_DATA);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mEquipInfoDic.Size(), pieces + 1);
}

TEST_F(CheatPageTest, PreviousLevelStopsAtTheFirstChapterAndSkipLevelPassesOne) {
    // Chapter 1 is the floor: 3 goes to 2, 2 goes to 1, and 1 stays.
    for (const auto& [chapter, expected] : std::vector<std::pair<int, int>>{{3, 2}, {2, 1}, {1, 1}}) {
        User().mChapterID = chapter;
        Click("Previous Level");
        EXPECT_EQ(User().mChapterID, expected) << chapter;
    }
    // The loop above left the player in chapter 1, so skipping leads to 2. The gold must grow as
    // well, which shows that the skipped level pays out.
    const int64_t gold = Held("Gold");
    Click("Skip level");
    EXPECT_EQ(User().mChapterID, 2);
    EXPECT_GT(Held("Gold"), gold);
}

TEST_F(CheatPageTest, AddingADayResetsTheDayAtOnceAndTheSwitchesReachTheLevel) {
    ReflashDataManager::Instance()->SetBool("seen", true);
    Click("Add 1D");
    EXPECT_EQ(WorldTimeManager::Instance()->GetGMOffLineTime(), 86400);
    // Here the daily flag is gone right after the click, unlike with the GM dialog's day button,
    // where it stays set until a later check.
    EXPECT_FALSE(ReflashDataManager::Instance()->GetBool("seen"));

    mPage.SetMyBool(false);
    mPage.SetMyBool1(true);
    mPage.SetMyBool2(true);
    EXPECT_FALSE(Running().mIsOpenBattleUI);
    EXPECT_TRUE(Running().mIsOpenBattleGreenBg && Running().mIsOpenBattleGM);
}

}  // namespace
}  // namespace keld
