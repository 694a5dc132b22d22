/*
 * Opens small test dialogs and overlays, lets frames or game time pass, and checks what shows,
 * what was answered and whether input is blocked. The dialog cases write an asset for a one-letter
 * name, request it through the dialog manager and read the outcome from its child nodes and from a
 * shared string of answers. The overlay cases drive confirm boxes, tips, the spinner, labels and
 * the GM panel by simulated taps and keys. Time moves when a test asks for it, so an animation can
 * be inspected halfway through.
 */
#include "app/core/Constant.h"
#include "app/dialog/BackKey.h"
#include "app/dialog/LoadingCricleComponent.h"
#include "app/dialog/PopComponent.h"
#include "app/gm/GameConfigComponent.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/text/Translation.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Label.h"
#include "support/AppTest.h"
#include "support/Found.h"

namespace keld {
namespace {

// The class that the test assets name in their markup. Of the actions sent to its ButtonClick,
// "close" alone does anything, so a button ends in the same Close() that the tests call directly.
struct ProbeDialog : BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        fields.Method("ButtonClick", [this](const Value& action) {
            if (action.ToString() == "close") Close();
        });
    }
};
REGISTER_CLASS(ProbeDialog);

class DialogTest : public ScreenTest {
protected:
    static std::string PathOf(char name) { return fmt::format("Dialog/{}/ProbeDialog.prefab", name); }
    static BaseDialog* Dialog(char name) { return Dialogs().GetDialog(PathOf(name)); }
    static bool IsBlocked() { return LoadingCricleComponent::Instance()->IsBlocking(); }

    /// Asks for a dialog; its answer is noted as its name and "+" or "-".
    void Open(char name, const std::string& attributes = "", Bag parameters = {}) {
        WriteAsset(fmt::format("Dialog/{}/ProbeDialog.xml", name),
                   fmt::format(R"(<Dialog class="ProbeDialog" name="{}" {}/>)", name, attributes));
        Dialogs().CreateDialog(PathOf(name), std::move(parameters), [this, name](bool opened) {
            answers += {name, opened ? '+' : '-'};
        });
    }

    /// The names of the dialogs that show, from the bottom up.
    static std::string Showing() {
        std::string names;
        // Child order is the stacking order. A hidden dialog adds an empty string, so it is
        // missing here although it still exists.
        for (const Node* child : Dialogs().GetNode().Children()) names += child->IsActive() ? child->Name() : "";
        return names;
    }

    const std::string fullScreen = R"(mHideLowerDialog="true")";
    std::string answers;
};

TEST_F(DialogTest, RequestsAreServedInOrderAndDuplicatesRefused) {
    // Without synchronous loading, the first request is still pending when the third one asks for
    // the same path.
    Settings().SYNC_LOAD_RES = false;
    Open('A');
    Open('B');
    Open('A');
    EXPECT_TRUE(LoggedError("界面已在创建中"));
    EXPECT_TRUE(IsBlocked());
    Frames(6);
    // The refusal answers before a frame runs, so "A-" precedes the "A+" of the earlier request.
    EXPECT_EQ(answers, "A-A+B+");
    EXPECT_FALSE(IsBlocked());

    // The refused request still has effects: it hands its parameters to the open dialog and brings
    // it to the top, so "AB" turns into "BA".
    Open('A', "", {{"page", 2}});
    EXPECT_TRUE(LoggedError("界面已存在"));
    EXPECT_EQ(answers, "A-A+B+A-");
    EXPECT_EQ(Showing(), "BA");
    EXPECT_EQ(Dialog('A')->GetParameter("page").ToInt(), 2);
}

TEST_F(DialogTest, ACancelledRequestMakesNothingEvenWhenItsPathIsAskedForAgain) {
    Settings().SYNC_LOAD_RES = false;
    Open('A', "", {{"try", 1}});
    Open('B');
    EXPECT_TRUE(Dialogs().DestroyDialog(PathOf('B')));
    EXPECT_TRUE(Dialogs().DestroyDialog(PathOf('A')));
    Open('A', "", {{"try", 2}});
    Frames(6);
    // The cancelled 'A' answers with failure and the cancelled 'B' not at all. The value 2 below
    // shows that the dialog comes from the second request for the path.
    EXPECT_EQ(answers, "A-A+");
    EXPECT_EQ(Showing(), "A");
    EXPECT_EQ(Dialog('A')->GetParameter("try").ToInt(), 2);
}

TEST_F(DialogTest, AFailedCreationOrCompletionHoldsUpNothing) {
    // This asset exists, but its file name differs from its class, and the expected error is the
    // one for a control script that isn't found.
    WriteAsset("Dialog/X/Misnamed.xml", R"(<Dialog class="ProbeDialog"/>)");
    const std::pair<const char*, const char*> failures[] = {{"", "无效的界面"},
                                                            {"Dialog/X/Absent.prefab", "界面预制体加载失败"},
                                                            {"Dialog/X/Misnamed.prefab", "界面控制脚本获取失败"}};
    for (const auto& [path, error] : failures) {
        Dialogs().CreateDialog(path, {}, [this](bool opened) { answers += opened ? '+' : '-'; });
        EXPECT_TRUE(LoggedError(error));
    }
    WriteAsset("Dialog/A/ProbeDialog.xml", R"(<Dialog class="ProbeDialog" name="A"/>)");
    // The completion asks for another dialog and then throws. Since '!' comes before "B+" in the
    // answers, the nested request waits its turn instead of being served inside the completion,
    // and the exception doesn't keep it from being served.
    Dialogs().CreateDialog(PathOf('A'), {}, [this](bool) {
        Open('B');
        answers += '!';
        throw std::runtime_error("broken completion");
    });
    EXPECT_TRUE(LoggedError("broken completion"));
    Frames(2);
    EXPECT_EQ(answers, "---!B+");
    EXPECT_EQ(Showing(), "AB");
    EXPECT_FALSE(IsBlocked());
}

TEST_F(DialogTest, TheFrameThatMakesADialogLeavesNewCharactersToTheFramesAfter) {
    GlyphAtlas& glyphs = GlyphAtlas::Instance();
    glyphs.Trim();
    Open('A');
    Frames(1);
    EXPECT_TRUE(glyphs.IsFrameSpent());
    glyphs.Trim();
    EXPECT_FALSE(glyphs.IsFrameSpent());
}

TEST_F(DialogTest, AFullScreenDialogHidesThoseBelowUntilItCloses) {
    Open('A');
    Open('B', fullScreen);
    Open('K', R"(mHideEnable="false")");
    Open('C');
    Open('D', fullScreen);
    // The dialogs below stay visible for a while after 'D' opens and are hidden between 0.4 and
    // 0.6 seconds. 'K' opted out of hiding and remains.
    RunFor(0.4f);
    EXPECT_EQ(Showing(), "ABKCD");
    RunFor(0.2f);
    EXPECT_EQ(Showing(), "KD");
    // 'B' is full-screen too, so closing 'D' uncovers the stack down to 'B' and leaves 'A' hidden.
    Dialog('D')->Close();
    RunFor(1);
    EXPECT_EQ(Showing(), "BKC");
}

TEST_F(DialogTest, ClosingTwoFullScreenDialogsAtOnceUncoversTheOneBelow) {
    Open('A');
    Open('B', fullScreen);
    Open('C', fullScreen);
    RunFor(1);
    const MessageProbe changes{CommonEventType::COMMON_DIALOG_CHANGED};
    // The list names the dialogs to keep. The count drops at once, while input stays blocked until
    // the closings have played.
    Dialogs().DestroyAllDialog({PathOf('A')});
    EXPECT_EQ(Dialogs().DialogCount(), 1);
    EXPECT_TRUE(IsBlocked());
    RunFor(0.4f);
    EXPECT_EQ(Showing(), "A");
    EXPECT_EQ(changes.routes.size(), 2u);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(DialogTest, EscClosesTheTopDialogThroughItsCloseButtonAndLeavesOneWithoutAlone) {
    Node::Create("Keys").Add<BackKey>();
    const auto escape = [this] {
        Input::PushKeyPress(Key::Escape);
        RunFor(1);
    };
    Open('A');
    Open('B');
    // An empty close attribute gives a dialog without a close button. Esc then does nothing and
    // doesn't pass on to 'B'.
    Open('N', R"(close="")");
    RunFor(1);
    escape();
    EXPECT_EQ(Showing(), "ABN") << "nothing closes the dialog without a close button, nor what lies below it";
    Dialog('N')->Close();
    RunFor(1);
    escape();
    EXPECT_EQ(Showing(), "A");
    escape();
    EXPECT_EQ(Showing(), "");
    escape();
    EXPECT_EQ(Showing(), "");
}

TEST_F(DialogTest, ACloseThatIsCutShortReleasesTheInput) {
    Open('A');
    BaseDialog* dialog = Dialog('A');
    dialog->Close();
    // Destroys the node before a frame has run, so the closing never reaches its end and the block
    // must be lifted by the destruction.
    dialog->GetNode().DestroyNow();
    EXPECT_FALSE(IsBlocked());
}

using OverlayTest = ScreenTest;

TEST_F(OverlayTest, TheConfirmBoxRunsTheCallbackOfTheTappedButton) {
    std::string calls;
    const auto ok = [&] { calls += "ok "; };
    const auto cancel = [&] { calls += "cancel "; };
    // This box has the callbacks the other way round, so "ok " would be noted if it survived the
    // next call. Replacing it runs neither callback.
    Dialogs().AddPopDialog("Replaced", cancel, ok);
    Dialogs().AddPopDialog("Sure?", ok, cancel);
    RunFor(0.5f);
    EXPECT_TRUE(Shows("Sure?"));
    EXPECT_TRUE(Tap("Cancel"));

    // With a cancel callback but no ok callback, the OK button runs the cancel callback. That is
    // the second "cancel " in the expected string.
    Dialogs().AddPopDialog("Only cancel", {}, cancel);
    EXPECT_TRUE(Tap("OK"));
    // The callback opens a new box while the first is being answered, and closing the first must
    // not take the second with it. The first has no cancel callback, so there is no Cancel to tap.
    Dialogs().AddPopDialog("First", [&] { Dialogs().AddPopDialog("Second", ok); });
    EXPECT_FALSE(Tap("Cancel"));
    EXPECT_TRUE(Tap("OK"));
    EXPECT_TRUE(Tap("OK"));
    EXPECT_EQ(calls, "cancel cancel ok ");
    EXPECT_FALSE(PopComponent::Instance()->IsOpen());
}

/// Each way out of a box that can be declined runs the cancel callback once and nothing else; Esc leaves a box that
/// only informs alone, since only its OK may answer it.
TEST_F(OverlayTest, AConfirmBoxThatCanBeDeclinedIsLeftByCancelByCloseAndByEsc) {
    const std::vector<std::pair<const char*, std::function<void()>>> declines{
        {"Cancel", [this] { EXPECT_TRUE(Tap("Cancel")); }},
        {"Close", [this] { EXPECT_TRUE(Tap("Close")); }},
        {"Esc", [] { Input::PushKeyPress(Key::Escape); }},
    };
    for (const auto& [way, decline] : declines) {
        std::string calls;
        Dialogs().AddPopDialog(
            "Spend?", [&] { calls += "ok "; }, [&] { calls += "cancel "; });
        RunFor(0.5f);
        decline();
        RunFor(0.5f);
        EXPECT_EQ(calls, "cancel ") << way;
        EXPECT_FALSE(PopComponent::Instance()->IsOpen()) << way;
    }
    Dialogs().AddPopDialog("Only OK", [] {});
    RunFor(0.5f);
    EXPECT_FALSE(Tap("Close"));
    Input::PushKeyPress(Key::Escape);
    RunFor(0.5f);
    EXPECT_TRUE(PopComponent::Instance()->IsOpen());
}

TEST_F(OverlayTest, TheSpinnerBlocksAtOnceShowsLateAndIsNotCounted) {
    Dialogs().AddPopDialog("Behind");
    // The second call doesn't add to a count, since a single removal ends the block, and its delay
    // of 0 doesn't bring the circle forward: nothing shows at 0.4 seconds, and the circle is there
    // at 0.6.
    Dialogs().AddLoadingCricle(0.5f);
    Dialogs().AddLoadingCricle(0);
    RunFor(0.4f);
    EXPECT_FALSE(Tap("OK"));
    EXPECT_EQ(World::Find("Circle"), nullptr);
    RunFor(0.2f);
    EXPECT_NE(World::Find("Circle"), nullptr);
    Dialogs().RemoveLoadingCricle();
    EXPECT_TRUE(Tap("OK"));
}

TEST_F(OverlayTest, WithoutOverlaysDialogsStillOpenAndMessagesAreDropped) {
    for (const char* canvas : {"Messages", "Spinner"}) Found(World::Find(canvas)).DestroyNow();
    Dialogs().AddTipDialog("Lost");
    Dialogs().ShowTip("Lost");
    Dialogs().AddPopDialog("Lost");
    Dialogs().CreateDialog(Constant::SuitableAgeDialog);
    Frames(1);
    EXPECT_FALSE(Shows("Lost"));
    EXPECT_EQ(Dialogs().DialogCount(), 1);
}

TEST_F(OverlayTest, TipsStackWithoutOverlapAndVanish) {
    Dialogs().AddTipDialog("one");
    Dialogs().AddTipDialog("two");
    Dialogs().ShowTip("replaced");
    Dialogs().ShowTip("toast");
    RunFor(0.5f);
    std::vector<Rect> tips;
    for (const VisibleNode& shown : VisibleUi()) {
        if (shown.node->Name() == "Tip") tips.push_back(shown.rect);
    }
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_NEAR(tips[0].y, tips[1].y + tips[1].height, 0.1f);
    EXPECT_TRUE(Shows("toast") && !Shows("replaced"));
    RunFor(2);
    EXPECT_FALSE(Shows("one") || Shows("two") || Shows("toast"));
}

TEST_F(OverlayTest, KeysAreTranslatedAtOnceAndFinalTextOnlyByAChangeOfLanguage) {
    struct Shouting : TranslationSource {
        std::string Translate(const std::string& key) override { return key + "!"; }
    };
    Label& key = Node::Create("Key").Add<Label>();
    Label& final = Node::Create("Final").Add<Label>();
    TextExtensions::SetTextValue(&key, "Go");
    TranslationSource::Install(std::make_unique<Shouting>());
    TextExtensions::SetTextValue(&final, "12", true);
    // The key was set before the source was installed and is translated nonetheless; the final
    // text stays as given until TranslateAll. There the key gives "Go!" again and not "Go!!", so
    // translation starts from the key and not from the shown text.
    EXPECT_EQ(key.Text() + final.Text() + StringExtensions::GetTranslation("Stop"), "Go!12Stop!");
    Label::TranslateAll();
    EXPECT_EQ(key.Text() + final.Text(), "Go!12!");
    TextExtensions::SetTextValue(nullptr, "Go");
    EXPECT_TRUE(LoggedError("Text 组件为 null"));
}

TEST_F(OverlayTest, OnlySixQuickTapsCopyTheUserId) {
    Template::Parse(R"(<Canvas><Box name="Hidden" class="GameConfigSwitchComponent" size="100"/></Canvas>)")
        .Instantiate();
    for (int taps : {5, 7, 8, 6}) {
        Device::SetClipboard("");
        for (int tap = 0; tap < taps; ++tap) ASSERT_TRUE(Tap("Hidden"));
        // The pause ends the run of taps, so the counts of two rounds don't add up. Seven and
        // eight taps contain a run of six and still copy nothing.
        RunFor(3);
        EXPECT_EQ(Device::Clipboard(), taps == 6 ? Sdk().GetUserID() : "") << taps;
    }
}

TEST_F(OverlayTest, TheGmPanelSavesAndAppliesItsChoicesOnClosing) {
    PlayerPrefsEx::SetInt(GameConfigComponent::GAME_CONFIG_GMENABLE, 1);
    GameConfigComponent::Instance()->ShowGameConfig();
    Found(Found(World::Find("mAdDropDown")).Get<DropDown>()).SetChosen(0);
    Found(Found(World::Find("mFPSDropDown")).Get<DropDown>()).SetChosen(1);
    EXPECT_FALSE(Settings().GM_TOOL_ENBALE);
    ASSERT_TRUE(Tap("Close"));
    EXPECT_TRUE(Settings().GM_TOOL_ENBALE);
    EXPECT_EQ(Settings().AdShowType, AD_SHOW_TYPE::Pass);
    // The default of -1 differs from the saved choice 0, so a key that was never written would
    // fail here.
    EXPECT_EQ(PlayerPrefsEx::GetInt(GameConfigComponent::GAME_CONFIG_ADTYPE, -1), 0);
    RunFor(1);
    EXPECT_TRUE(Shows("FPS: 60.00"));
}

}  // namespace
}  // namespace keld
