/*
 * Builds node trees from small XML templates and checks what comes out. Two sample components
 * describe their fields by name, and the attributes, binds and events in the XML reach them
 * through those names. The tests follow such trees through instantiation, cloning, the mixing of
 * styles, parts and includes, failing input and the loading of scenes. The tests write the assets
 * they need themselves, as .xml files that are then asked for as .prefab or .scene.
 */
#include "engine/assets/Template.h"

#include "engine/scene/Event.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace keld {
namespace {

struct SampleLamp : Component {
    int watts = 0;
    std::string label;
    Event onSwitch;
    // The names given here are the attribute names a template can use; one that is not among them,
    // such as volts, ends in an unknown field error.
    void Describe(Fields& fields) override { fields("watts", watts)("label", label)("onSwitch", onSwitch); }
};
REGISTER_CLASS(SampleLamp);

struct SampleRoom : Component {
    Ref<SampleLamp> main;
    std::vector<Ref<SampleLamp>> lamps;
    Ref<Node> door;
    int wattsAtCreate = 0, switched = 0;

    // Keeps the watts of the bound lamp as they were at creation, so that a test can tell whether
    // the references were wired by then. A null main leaves 0.
    void OnCreate() override { wattsAtCreate = main ? main->watts : 0; }
    void Describe(Fields& fields) override {
        fields("main", main)("lamps", lamps)("door", door);
        // Lets an event call this by name: onSwitch="Switch(4)" arrives here with the number 4.
        fields.Method("Switch", [this](const Value& number) { switched = number.ToInt(); });
    }
};
REGISTER_CLASS(SampleRoom);

// The door names a node that comes further down, inside an inactive one, so it cannot be resolved
// yet when the root's attributes are read. Binding to main sets one reference, while binding to
// the list lamps appends one in each round of Repeat. $n counts the rounds from 1, which gives
// Small1 and Small2.
constexpr const char* kRoom = R"xml(
<Node class="SampleRoom" door="Door" pos="1,2">
  <SampleLamp name="Big" bind="main" watts="60" onSwitch="Switch(4)"/>
  <Node name="Wall" active="false"><Node name="Door"/></Node>
  <Repeat count="2"><SampleLamp name="Small$n" bind="lamps" watts="$i"/></Repeat>
</Node>)xml";

using Templates = EngineTest;

TEST_F(Templates, FieldsReferencesAndEventsAreWiredBeforeAnythingWakes) {
    Node* root = Template::Parse(kRoom).Instantiate();
    ASSERT_TRUE(root);
    SampleRoom& room = Found(root->Get<SampleRoom>());
    EXPECT_EQ(room.wattsAtCreate, 60);
    EXPECT_EQ(room.door->Path(), "SampleRoom/Wall/Door");
    // Door is not switched off itself; it is inactive because its parent Wall is.
    EXPECT_FALSE(room.door->IsActive());
    EXPECT_EQ(room.door->XY(), Vec2(1, 2));
    ASSERT_EQ(room.lamps.size(), 2u);
    EXPECT_EQ(room.lamps[1]->GetNode().Name(), "Small2");
    room.main->onSwitch.Invoke(room.main->GetNode());
    EXPECT_EQ(room.switched, 4);
}

TEST_F(Templates, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Node& source = *Template::Parse(kRoom).Instantiate();
    Node& outside = Node::Create("Outside");
    Found(source.Get<SampleRoom>()).door = outside;
    Found(source.Get<SampleRoom>()).main->watts = 75;

    Node& copy = Clone(source, &source);
    const SampleRoom& room = Found(copy.Get<SampleRoom>());
    EXPECT_EQ(&room.main->GetNode(), copy.Find("Big"));
    // The source was created with 60 and changed to 75 later, so 75 shows that the copy took over
    // the present fields and had main wired before its own OnCreate ran.
    EXPECT_EQ(room.wattsAtCreate, 75);
    EXPECT_EQ(room.door, &outside);
    EXPECT_EQ(room.main->onSwitch.argument.ToInt(), 4);
    EXPECT_FALSE(Found(copy.Find("Wall")).IsActiveSelf());
}

TEST_F(Templates, PartsStylesAndIncludesCombine) {
    WriteAsset("Styles/Sample.xml", R"(<Styles><Style name="dim" watts="5" label="dim"/>
        <Style name="reading" style="dim" watts="25"/><Style name="tall" for="SampleShelf" top="High"/></Styles>)");
    WriteAsset("Kit/SampleShelf.xml", R"(<Part top="Low" note="">
        <Node><Node name="${top}Board"><Slot/></Node><SampleLamp if="$note" label="$note"/></Node></Part>)");
    WriteAsset("Room.xml", kRoom);
    Node* root = Template::Parse(R"(
        <Include path="Room.prefab" name="Study">
          <Override target="Big" style="reading"/>
          <SampleShelf name="A" style="tall" rot="90"><SampleLamp bind="lamps" style="dim" watts="7"/></SampleShelf>
          <SampleShelf name="B" note="$$5"/>
        </Include>)")
                     .Instantiate();
    ASSERT_TRUE(root) << TakeErrors();
    const SampleRoom& room = Found(root->Get<SampleRoom>());
    // The room gives Big 60 watts, dim has 5, and reading, built on dim, has 25. The style of the
    // override wins over the room's own attribute, and the label is inherited from dim.
    EXPECT_EQ(room.main->watts, 25);
    EXPECT_EQ(room.main->label, "dim");
    // Places 0 and 1 hold the repeated lamps of the room. This lamp was written inside shelf A and
    // so lands in the Slot of the part, below a board whose name starts with High because the
    // style tall replaces the default Low. Its own 7 watts win over the 5 of its style.
    EXPECT_EQ(room.lamps.at(2)->GetNode().Path(), "Study/A/HighBoard/SampleLamp");
    EXPECT_EQ(room.lamps.at(2)->watts, 7);
    EXPECT_EQ(Found(root->Find("A")).LocalRotation(), 90);
    EXPECT_EQ(Found(root->Find("A")).ChildCount(), 1);
    // $$ yields a single dollar sign, and the result is not expanded again when the part hands it
    // on to the label.
    EXPECT_EQ(Found(Found(root->Find("B")).GetInChildren<SampleLamp>()).label, "$5");
}

TEST_F(Templates, AMistakeNamesFileAndLineAndLeavesNothingBehind) {
    WriteAsset("Loop.xml", "<Include path='Loop.prefab'/>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Lantern/>", "unknown element <Lantern>"},
        {"<Node class='Lantern'/>", "unknown component class"},
        {"<SampleLamp volts='1'/>", "volts: unknown field"},
        {"<SampleLamp watts='many'/>", "watts: \"many\""},
        {"<SampleLamp style='gaudy'/>", "style: unknown style"},
        {"<SampleLamp label='$what'/>", "label: unknown parameter"},
        {"<Node bind='roof'/>", "nothing here or above has a field \"roof\""},
        {"<Node bind='main'/>", "the field \"main\" does not fit"},
        {"<SampleRoom door='Gate'/>", "door: there is no node"},
        {"<Include path='Gone.prefab'/>", "missing asset"},
        {"<Node", ""},
    };
    for (const auto& [line, error] : cases) {
        const auto xml = fmt::format("<SampleRoom>\n{}</SampleRoom>", line);
        EXPECT_FALSE(Template::Parse(xml, "Bad.xml").Instantiate()) << line;
        EXPECT_TRUE(LoggedError(std::string("Bad.xml:2: ") + error));
    }
    for (const char* empty : {"<!DOCTYPE Node [<!ENTITY lamp '<SampleLamp/>'>]>", "<!-- nothing -->", ""}) {
        EXPECT_FALSE(Template::Parse(std::string("\n") + empty, "Empty.xml").Instantiate()) << empty;
        EXPECT_TRUE(LoggedError("Empty.xml:")) << empty;
    }
    EXPECT_FALSE(Instantiate("Loop.prefab"));
    EXPECT_TRUE(LoggedError("Loop.xml:1: this template includes itself"));
    EXPECT_TRUE(World::Roots().empty());
}

TEST_F(Templates, ASceneReplacesAllButKeptRootsAndABrokenOneReplacesNothing) {
    WriteAsset("Scenes/Good.xml", "<Node><SampleRoom main='Lamp'/><SampleLamp name='Lamp' watts='9'/></Node>");
    WriteAsset("Scenes/Bad.xml", "<Node><SampleLamp volts='9'/></Node>");
    const Ref<Node> kept = Node::Create("Kept"), old = Node::Create("Old");
    kept->KeepAcrossScenes();

    EXPECT_FALSE(LoadScene("Scenes/Bad.scene"));
    EXPECT_TRUE(LoggedError("volts"));
    EXPECT_TRUE(old);

    ASSERT_TRUE(LoadScene("Scenes/Good.scene"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
    EXPECT_EQ(World::SceneName(), "Good");
    // These are Kept and the two elements inside the outer Node of the scene, which does not
    // become a root itself.
    EXPECT_EQ(World::Roots().size(), 3u);
    EXPECT_EQ(World::FindComponent<SampleRoom>()->wattsAtCreate, 9);
}

}  // namespace
}  // namespace keld
