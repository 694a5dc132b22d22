/*
 * Builds canvases from markup and compares the resulting rectangles, texts and font faces with
 * exact expectations. Rectangles are written as left, bottom, width and height on a screen of 960
 * by 1920 with the origin at the bottom left. The tests then change sizes, parents, texts,
 * languages or typefaces and check what follows at once, what needs a frame and what must stay as
 * it was.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"
#include "support/Found.h"

namespace keld {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AttributesPlaceRectangles) {
    // Margins and padding go left, top, right, bottom: a stretched box with 10,20,30,40 starts at
    // 10,40 and is 920 by 1860. The pivot follows the anchor unless given. In the growing row, 960
    // less 40 and two gaps of 10 leaves 900, shared 2 to 1, so A gets 600. The 320 wide grid fits
    // three cells of 100 with gaps, so A, the fifth, is centred in the second cell of the second
    // row: 110 + 25 = 135.
    const std::pair<const char*, const char*> cases[] = {
        {"<Box name='A' size='100,50' at='10,20'/>", "440,955,100,50"},
        {"<Box name='A' anchor='top-left' at='20,-30' size='100,50'/>", "20,1840,100,50"},
        {"<Box name='A' anchor='bottom-right' pivot='0.5' size='100'/>", "910,-50,100,100"},
        {"<Box name='A' anchor='stretch' margin='10,20,30,40' size='5'/>", "10,40,920,1860"},
        {"<Box name='A' anchor='stretch-top' margin='30' height='100' at='0,-8'/>", "30,1812,900,100"},
        {"<Image name='A' anchor='bottom-left' picture='Common/Kit/lock.png'/>", "0,0,72,84"},
        {"<Icon name='A' anchor='bottom-left' picture='Common/Kit/lock.png' height='42'/>", "0,0,36,42"},
        // A row or column takes the size of its shown children, backgrounds and strays aside.
        {"<Row name='A' anchor='bottom-left' gap='10' padding='1,2,3,4'><Box anchor='stretch'/><Box size='50,20'/>"
         "<Box size='99' active='false'/><Box size='99' ignoreLayout='true'/><Box size='30,40'/></Row>",
         "0,0,94,46"},
        {"<Row anchor='stretch-bottom' gap='10'><Box size='40'/><Box name='A' grow='2' height='10'/>"
         "<Box grow='1'/></Row>",
         "50,15,600,10"},
        {"<Column anchor='stretch' align='top-right' gap='5' padding='10'><Box size='20'/><Box name='A' size='30'/>"
         "</Column>",
         "920,1855,30,30"},
        {"<Column anchor='stretch-bottom' padding='10'><Row anchor='stretch-x' align='right'>"
         "<Box name='A' size='30'/></Row></Column>",
         "920,10,30,30"},
        {"<Grid anchor='top-left' width='320' gap='10'><Repeat count='4'><Box size='100'/></Repeat>"
         "<Box name='A' size='50'/></Grid>",
         "135,1735,50,50"},
        {"<Grid anchor='top-left' columns='3' centerRows='true'><Repeat count='3'><Box size='100'/></Repeat>"
         "<Box name='A' size='100'/></Grid>",
         "100,1720,100,100"},
    };
    for (const auto& [xml, place] : cases) {
        Node& canvas = Build(xml);
        EXPECT_EQ(Place("A"), place) << xml;
        // Removed so that the name A stands for one node only in the next case.
        canvas.DestroyNow();
    }
}

TEST_F(UiLayout, BadAttributesNameTheirLine) {
    for (const char* xml : {"<Box anchor='middle'/>", "<Box margin='1,2,3'/>", "<Image fill='up'/>", "<ScrollView/>",
                            "<Box width='wide'/>", "<Label class='Image'/>"}) {
        EXPECT_FALSE(Template::Parse(std::string("<Canvas>\n") + xml + "</Canvas>", "Bad.xml").Instantiate()) << xml;
        EXPECT_TRUE(LoggedError("Bad.xml:2")) << xml;
    }
}

TEST_F(UiLayout, MovedNodesKeepFollowingTheirAnchorsEvenWhileHidden) {
    Build("<Box name='Outer' size='200'><Box name='A' anchor='top-right' size='10' active='false'/></Box>");
    EXPECT_EQ(NodeNamed("A").LocalPosition().XY(), Vec2(100, 100));
    NodeNamed("A").SetLocalXY({90, 80});
    // The corner of the 200 box is at (100, 100), so a node moved to (90, 80) is (-10, -20) from
    // its anchor.
    EXPECT_EQ(Named<UiRect>("A").AnchoredPosition(), Vec2(-10, -20));
    Named<UiRect>("Outer").SetSize({400, 600});
    // The new corner is at (200, 300), and the offset of (-10, -20) is kept.
    EXPECT_EQ(NodeNamed("A").LocalPosition().XY(), Vec2(190, 280));
}

TEST_F(UiLayout, ANewParentKeepsTheAnchoredOrElseTheWorldPosition) {
    Node& canvas = Build("<Box name='Small' size='200'/><Box name='A' anchor='top-left' at='5,-5' size='10'/>");
    NodeNamed("A").SetParent(&NodeNamed("Small"));
    // The small box has its top left corner at (380, 1060); the kept offset of (5, -5) puts the
    // top of A at 1055 and its bottom at 1045.
    EXPECT_EQ(Place("A"), "385,1045,10,10");
    NodeNamed("A").SetParent(&canvas, true);
    EXPECT_EQ(Place("A"), "385,1045,10,10");
    // With the flag the place on the screen stays and the offset is worked out anew: 1055 - 1920 =
    // -865.
    EXPECT_EQ(Named<UiRect>("A").AnchoredPosition(), Vec2(385, -865));
}

TEST_F(UiLayout, OffsetsAndTheReferenceResolutionMakeRoomForANotch) {
    Node& canvas = Build("<Box name='A' anchor='stretch' pivot='0.2'/>");
    UiRect& rect = Named<UiRect>("A");
    // Offsets are measured from the edges of the parent, so the uneven pivot of 0.2 must not
    // matter.
    rect.SetOffsets(rect.OffsetMin() + Vec2(0, 20), rect.OffsetMax() - Vec2(0, 100));
    EXPECT_EQ(Place("A"), "0,20,960,1800");
    Found(canvas.Get<Canvas>()).SetReferenceResolution({960, 3840});
    // The canvas is now 3840 units high on 1920 pixels, so a unit is half a pixel and the width
    // becomes 1920 units. The height is 3840 less the 120 of offsets; on the screen everything
    // halves.
    EXPECT_EQ(rect.Size(), Vec2(1920, 3720));
    EXPECT_EQ(Place("A"), "0,10,960,1860");
}

TEST_F(UiLayout, ChangesReachTheOutermostLayoutAndClonesTakePart) {
    Build(
        "<Column name='Outer' anchor='top-left'><Column name='Inner'><Box name='A' size='50'/></Column>"
        "<Box name='Last' size='10'/></Column>");
    Frames(1);
    Node& copy = Clone(NodeNamed("A"), &NodeNamed("Inner"));
    // No frame has run since the cloning. The inner column is now 100 high, so the last box sits
    // at 1920 - 100 - 10, centred in a width of 50.
    EXPECT_EQ(Place("Last"), "20,1810,10,10");
    Found(copy.Get<UiRect>()).SetHeight(100);
    EXPECT_EQ(Place("Outer"), "0,1760,50,160");
    NodeNamed("A").SetActive(false);
    copy.Destroy();
    // The copy leaves only at the end of a frame; after that the outer column shrinks to the last
    // box alone.
    Frames(1);
    EXPECT_EQ(NodeNamed("Last").XY(), Vec2(5, 1915));
}

TEST_F(UiLayout, ASettledLayoutLeavesMovedChildrenAlone) {
    Build("<Row><Box size='50'/><Box name='A' size='50'><Label name='Count' size='40'/></Box></Row>");
    Frames(1);
    NodeNamed("A").SetLocalXY({300, 0});
    // The label has a fixed size, so its new text gives the row no reason to place A again.
    Named<Label>("Count").SetText("7");
    Frames(2);
    EXPECT_EQ(NodeNamed("A").LocalPosition().x, 300);
}

TEST_F(UiLayout, TweensMoveAndResizeFromWhereTheLayoutPutThings) {
    Build(
        "<Row anchor='bottom-left'><Box name='A' size='100'/><Box name='B' size='100'/></Row>"
        "<Box name='C' anchor='top' size='10'/>");
    Tweens::Resize(Named<UiRect>("A"), {300, 100}, 1).SetEase(Ease::Linear);
    Tweens::AnchoredMoveY(Named<UiRect>("C"), -100, 1).SetEase(Ease::Linear);
    Frames(30);
    // After 30 frames, half a second, A is 200 wide and the row has pushed B along. C has moved 50
    // of its 100 down from the top: 1920 - 50 - 10 = 1860.
    EXPECT_EQ(Place("B"), "200,0,100,100");
    EXPECT_EQ(Place("C"), "475,1860,10,10");
}

TEST_F(UiLayout, TextsWrapWhereRoomRunsOutAndTheirPanelGrows) {
    Build(
        "<Column name='Panel' width='300' padding='10'><Label name='A' text='Short'/></Column>"
        "<Row width='300'><Box size='100'/><Label name='B' text='Far too many words for one line'/></Row>");
    const float oneLine = Named<UiRect>("A").Height();
    EXPECT_LT(Named<UiRect>("A").Width(), 200);
    Named<Label>("A").SetText("Far too many words for one line");
    // The panel's 300 less the padding of 10 on both sides. The text wraps at that width and keeps
    // its font size of 40 instead of shrinking.
    EXPECT_FLOAT_EQ(Named<UiRect>("A").Width(), 280);
    EXPECT_GT(Named<UiRect>("A").Height(), 1.8f * oneLine);
    EXPECT_FLOAT_EQ(Named<UiRect>("Panel").Height(), Named<Label>("A").PreferredHeight() + 20);
    EXPECT_EQ(Named<Label>("A").Lines().FontSize(), 40);
    EXPECT_NEAR(Named<UiRect>("B").Width(), 200, 0.01f);
}

TEST_F(UiLayout, KeysFollowTheLanguageAndLiteralTextsDoNot) {
    std::string language = "de:";
    // The prefix is read through a reference, so changing the variable acts as a change of
    // language, seen at the next translation.
    Label::SetTranslator([&](const std::string& key) { return language + key; });
    Node& canvas = Build(
        "<Label name='Key' text='Go' active='false'/><Label name='Number' text='12' literal='true'/>"
        "<Label name='Set' text='Go'/>");
    EXPECT_EQ(Named<Label>("Key").Text(), "de:Go");
    Named<Label>("Set").SetText("5 s");
    // A clone carries the key with it, not just the translated text, and so follows the language
    // too.
    const Label& copy = Found(Clone(NodeNamed("Key"), &canvas).Get<Label>());
    language = "fr:";
    Label::TranslateAll();
    EXPECT_EQ(Named<Label>("Key").Text(), "fr:Go");
    EXPECT_EQ(copy.Text(), "fr:Go");
    EXPECT_EQ(Named<Label>("Number").Text(), "12");
    EXPECT_EQ(Named<Label>("Set").Text(), "5 s");

    Named<Label>("Set").SetTextID("Stop");
    // A new text ID alone leaves the shown text as it is until the next translation.
    EXPECT_EQ(Named<Label>("Set").Text(), "5 s");
    Label::TranslateAll();
    EXPECT_EQ(Named<Label>("Set").Text(), "fr:Stop");

    // A key with a figure in it is translated again around the figure; a text set later drops the figure.
    Named<Label>("Set").SetKey("<name>: wave <number> of <total>",
                               {{"<number>", "3"}, {"<total>", "10"}, {"<name>", "Camp", true}});
    // The pattern is translated first, which gives the outer prefix. The name is marked true and
    // is translated by itself before it is put in, which gives the inner one; the numbers go in as
    // they are.
    EXPECT_EQ(Named<Label>("Set").Text(), "fr:fr:Camp: wave 3 of 10");
    language = "es:";
    Label::TranslateAll();
    EXPECT_EQ(Named<Label>("Set").Text(), "es:es:Camp: wave 3 of 10");
    Named<Label>("Set").SetTextID("Go <number>");
    Label::TranslateAll();
    EXPECT_EQ(Named<Label>("Set").Text(), "es:Go <number>");

    // A figure, alone or in a key, is written anew at each translation, as the language now writes it; a text set
    // later stops the writing.
    std::string mark = ",";
    const Label::Writer figure = [&] { return "1" + mark + "5"; };
    // The writer runs at once, and again at each translation.
    Named<Label>("Number").SetWritten(figure);
    Named<Label>("Set").SetKey("Range <number>", {{"<number>", {}, false, figure}});
    EXPECT_EQ(Named<Label>("Number").Text(), "1,5");
    EXPECT_EQ(Named<Label>("Set").Text(), "es:Range 1,5");
    mark = ".";
    Label::TranslateAll();
    EXPECT_EQ(Named<Label>("Number").Text(), "1.5");
    EXPECT_EQ(Named<Label>("Set").Text(), "es:Range 1.5");
    Named<Label>("Number").SetText("12");
    // Were the writer still attached, the next translation would bring back \"1,5\".
    mark = ",";
    Label::TranslateAll();
    EXPECT_EQ(Named<Label>("Number").Text(), "12");
}

TEST_F(UiLayout, AForcedTypefaceTakesHoldAtTheNextInit) {
    // Reads the face of the first glyph; at throws if the label has laid out none.
    const auto faceOf = [](const std::string& name) { return Named<Label>(name).Lines().Glyphs().at(0).face; };
    Fonts& fonts = Fonts::Instance();
    Fonts::SetCurrent(Typeface::SimplifiedChinese);
    Build(
        "<Label name='Once' text='骨' literal='true'/><Label name='Each' text='骨' literal='true' initOnEnable='true'"
        " font='Japanese'/>");
    EXPECT_EQ(faceOf("Once"), fonts.FaceOf(U'骨', Typeface::SimplifiedChinese));
    EXPECT_EQ(faceOf("Each"), fonts.FaceOf(U'骨', Typeface::Japanese));

    for (const char* name : {"Once", "Each"}) Named<Label>(name).SetFont(Typeface::TraditionalChinese);
    // SetFont alone changes nothing on screen. The label set to initialize on enabling picks it up
    // when switched off and on, the other one only through Init.
    EXPECT_EQ(faceOf("Once"), fonts.FaceOf(U'骨', Typeface::SimplifiedChinese));
    NodeNamed("Each").SetActive(false);
    NodeNamed("Each").SetActive(true);
    EXPECT_EQ(faceOf("Each"), fonts.FaceOf(U'骨', Typeface::TraditionalChinese));
    Named<Label>("Once").Init();
    EXPECT_EQ(faceOf("Once"), fonts.FaceOf(U'骨', Typeface::TraditionalChinese));

    Fonts::SetCurrent(Typeface::Japanese);
    // Current gives up the forced typeface, so the next Init follows the global choice made just
    // before.
    Named<Label>("Once").SetFont(Typeface::Current);
    Named<Label>("Once").Init();
    EXPECT_EQ(faceOf("Once"), fonts.FaceOf(U'骨', Typeface::Japanese));
}

}  // namespace
}  // namespace keld
