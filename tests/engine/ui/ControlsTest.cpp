/*
 * Plays pointer, wheel, key and text input to the controls and checks what they show, where they
 * scroll and what they report. Markup builds the controls, button actions and callbacks are
 * gathered as words, and Heard returns them for comparison. Input that is pushed takes effect when
 * frames run, so a test steps the engine before it looks.
 */
#include <algorithm>

#include "engine/ui/DropDown.h"
#include "engine/ui/LogConsole.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiTest.h"

namespace keld {
namespace {

constexpr Vec2 kCenter{480, 960};

class UiControls : public UiTest {
public:
    /// A view 400 high on twenty rows of 100.
    ScrollView& BuildList() {
        Build(
            "<ScrollList name='List' size='400'><Repeat count='20'>"
            "<Button name='Row$i' height='100' action='row$i'/></Repeat></ScrollList>");
        return Named<ScrollView>("List");
    }
    static float Scrolled(const ScrollView& view) { return view.Content().AnchoredPosition().y; }
    // Compares whole texts, so a longer text that merely contains the wanted one does not count.
    static bool Shows(const std::string& text) {
        return std::ranges::any_of(VisibleUi(), [&](const VisibleNode& node) { return node.text == text; });
    }
};

TEST_F(UiControls, AListFollowsTheFingerWithoutClickingAndCoastsToRest) {
    ScrollView& view = BuildList();
    Vec2 reported;
    view.mOnValueChanged = [&](Vec2 position) { reported = position; };
    Drag(kCenter, kCenter + Vec2(0, 160), 10, true);
    EXPECT_FLOAT_EQ(Scrolled(view), 160);
    // The content is 2000 high in a view of 400, which leaves 1600 to scroll. 160 of that is a
    // tenth, and the normalized position runs from 1 at the top to 0 at the bottom.
    EXPECT_FLOAT_EQ(reported.y, 0.9f);
    Input::PushPointerUp(kCenter + Vec2(0, 160));
    RunFor(4);
    const float rest = Scrolled(view);
    EXPECT_GT(rest, 400);
    Frames(1);
    // Equality without tolerance: the list must have stopped, not just slowed down.
    EXPECT_EQ(Scrolled(view), rest);
    EXPECT_EQ(Heard(), "");

    EXPECT_FALSE(PointToTap(NodeNamed("Row19")));
    view.SetNormalizedPosition({0, 0});
    Tap("Row19");
    EXPECT_EQ(Heard(), "row19");
}

TEST_F(UiControls, AListSpringsBackFromItsEndsAndTheWheelStopsAtThem) {
    ScrollView& view = BuildList();
    Drag(kCenter, kCenter - Vec2(0, 300), 10, true);
    EXPECT_LT(Scrolled(view), -50);
    // Pulled 300 past its start, the content follows by less than 200, so it resists the finger
    // beyond the end.
    EXPECT_GT(Scrolled(view), -200);
    Input::PushPointerUp(kCenter - Vec2(0, 300));
    RunFor(1.5f);
    EXPECT_EQ(Scrolled(view), 0);

    Input::PushWheel(kCenter, -2);
    RunFor(1);
    // Two notches move 320, so one is 160. The 50 notches below would make 8000 and are held at
    // the end, 1600.
    EXPECT_NEAR(Scrolled(view), 320, 0.1f);
    Input::PushWheel(kCenter, -50);
    RunFor(1);
    EXPECT_EQ(Scrolled(view), 1600);

    // Two rows of 100 remain, less than the view's 400, so there is nothing left to scroll and the
    // content must return to 0.
    for (int i = 2; i < 20; ++i) view.Content().GetNode().Child(i)->SetActive(false);
    RunFor(1.5f);
    EXPECT_EQ(Scrolled(view), 0);
}

TEST_F(UiControls, NestedListsShareDragsByDirection) {
    Build(
        "<ScrollList name='Page' size='400'><ScrollList name='Strip' horizontal='true' size='400'>"
        "<Box size='2000,400'/></ScrollList><Box height='2000'/></ScrollList>");
    const UiRect &page = Named<ScrollView>("Page").Content(), &strip = Named<ScrollView>("Strip").Content();
    // Both drags begin on the inner strip. The larger component of the movement decides which list
    // takes the drag, and the other one ignores the small sideways part.
    Drag(kCenter, kCenter + Vec2(-100, 20), 4, true);
    EXPECT_EQ(strip.AnchoredPosition().x, -100);
    EXPECT_EQ(page.AnchoredPosition().y, 0);
    Drag(kCenter, kCenter + Vec2(20, 100), 4, true);
    EXPECT_EQ(page.AnchoredPosition().y, 100);
}

TEST_F(UiControls, AToggleFlipsItsLookAndReportsOnlyThePlayer) {
    Build("<Toggle name='A' action='flip'/>");
    Toggle& toggle = Named<Toggle>("A");
    toggle.mOnChanged = [](bool on) { Hear(on ? "on" : "off"); };
    Tap("A");
    EXPECT_TRUE(NodeNamed("On").IsActive() && !NodeNamed("Off").IsActive());
    // Setting the state from code changes the look but calls nothing, so no \"off\" is heard
    // below.
    toggle.SetOn(false);
    EXPECT_TRUE(NodeNamed("Off").IsActive() && !NodeNamed("On").IsActive());
    EXPECT_EQ(Heard(), "on flip");
}

TEST_F(UiControls, ADropDownOpensOverEverythingAndStaysOnTheScreen) {
    Build(
        "<Clip anchor='bottom' size='400,100'><DropDown name='A' options='Red Green Blue'/></Clip>"
        "<Button action='covered' anchor='stretch' margin='0,0,0,100'/>");
    DropDown& dropDown = Named<DropDown>("A");
    dropDown.mOnChanged = [](int index) { Hear(std::to_string(index)); };
    Tap("A");
    Tap("Blue");
    EXPECT_TRUE(Shows("Blue") && !Shows("Red"));
    Tap("A");
    // Lands on the button that fills the screen above the control. The open list takes the tap to
    // close itself, so \"covered\" is never heard and the choice stays at 2.
    TapAt(kCenter);
    EXPECT_FALSE(Shows("Red"));
    EXPECT_EQ(dropDown.Chosen(), 2);
    EXPECT_EQ(Heard(), "2");
}

TEST_F(UiControls, ATextInputEditsWholeCharactersWhileFocused) {
    Build("<TextInput name='A' maxLength='3' hint='Name'/><TextInput name='B' integer='true' at='0,200'/>");
    TextInput& name = Named<TextInput>("A");
    name.mOnEndEdit = [](const std::string& text) { Hear(text); };
    Input::PushText("ignored");
    Frames(1);
    EXPECT_TRUE(Shows("Name"));
    Tap("A");
    // The line break is dropped, a, é and 砖 fill the three places and z is refused. Backspace then
    // removes 砖 as one character, though it has three bytes in UTF-8.
    Input::PushText("a\né砖z");
    Input::PushKeyPress(Key::Backspace);
    Frames(1);
    EXPECT_TRUE(Shows("aé") && !Shows("Name"));
    Tap("B");
    Input::PushText("-1x-2");
    Frames(1);
    EXPECT_EQ(Heard(), "aé");
    // The x is refused, and so is the second minus, since it would not stand at the front.
    EXPECT_EQ(Named<TextInput>("B").Text(), "-12");
}

TEST_F(UiControls, ATextInputDeclinesCharactersThatNoFontDraws) {
    Build("<TextInput name='A' multiline='true'/>");
    Tap("A");
    Input::PushText("a\U0001F69A\u00E9\n\u7816\U0001F600!\uE000");
    Frames(1);
    EXPECT_EQ(Named<TextInput>("A").Text(), "a\u00E9\n\u7816!");
}

TEST_F(UiControls, TheLogConsoleShowsTheLatestLinesOnItsKey) {
    LogConsole::Start();
    for (int i = 0; i < 300; ++i) LogInfo("line {}", i);
    // The console has to outlive the change of scene, as it is opened only afterwards.
    World::BeginScene("Next");
    Frames(1);
    EXPECT_TRUE(VisibleUi().size() <= 1);
    Input::PushKeyPress(Key::F1);
    Frames(2);
    EXPECT_TRUE(Shows("line 299") && !Shows("line 100"));
    Tap("Clear");
    EXPECT_FALSE(Shows("line 299"));
    Tap("Close");
    EXPECT_FALSE(Shows("Log"));
}

}  // namespace
}  // namespace keld
