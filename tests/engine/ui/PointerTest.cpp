/*
 * Plays taps and drags on small canvases built from XML and compares what the nodes report with an
 * expected transcript. Buttons report through the probe on their canvas and spies through their
 * own handlers, both into one shared string that Heard() returns and empties. A check of Heard()
 * therefore covers what happened since the previous one, so the order of gestures and checks
 * matters.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

namespace keld {
namespace {

// Nodes built without an `at` land here, so siblings stack up under this one point.
constexpr Vec2 kCenter{480, 960};

class PointerSpy : public Component, public PressHandler, public HoverHandler, public DragHandler, public DropHandler {
    void Say(const char* what) const { UiTest::Hear(GetNode().Name() + "." + what); }
    void OnPointerEnter(const PointerEvent&) override { Say("enter"); }
    void OnPointerExit(const PointerEvent&) override { Say("exit"); }
    void OnPointerDown(const PointerEvent&) override { Say("down"); }
    void OnPointerUp(const PointerEvent&) override { Say("up"); }
    void OnPointerClick(const PointerEvent&) override { Say("click"); }
    void OnBeginDrag(const PointerEvent&) override { Say("begin"); }
    void OnDrag(const PointerEvent&) override { Say("drag"); }
    void OnEndDrag(const PointerEvent&) override { Say("end"); }
    void OnDrop(const PointerEvent&) override { Say("drop"); }
};
REGISTER_CLASS(PointerSpy);

class RightHalfOnly : public Component, public HitFilter {
    // The comparison is strict, so a tap at kCenter itself is refused, and with it the button
    // inside the box.
    bool AcceptsHit(Vec2 point) const override { return point.x > kCenter.x; }
};
REGISTER_CLASS(RightHalfOnly);

using UiPointer = UiTest;

TEST_F(UiPointer, WhatLiesOverAButtonDecidesWhoGetsTheClick) {
    // Each pair holds what lies over the button and who hears the tap; an empty string means that
    // it is swallowed. The rotated strip covers the tap because its centre is about 283 away along
    // its own diagonal and half its length is 300. The clip spans 75 to 125 beside the tap and
    // cuts its button off there, but a SubCanvas escapes it.
    const std::pair<const char*, const char*> cases[] = {
        {"<Label text='Words' size='300'/><Icon size='300'/>", "under"},
        {"<Image size='300'/>", ""},
        {"<Image size='300' scale='0'/><Image size='300' active='false'/>", "under"},
        {"<Image size='600,10' at='200,200' rot='45'/>", ""},
        {"<Box class='Button' action='over' at='300,0'><Image size='700'/></Box>", "over"},
        {"<Button action='over' interactable='false'/>", ""},
        {"<CanvasGroup interactable='false'><Button action='over'/></CanvasGroup>", ""},
        {"<CanvasGroup passThrough='true'><Button action='over'/></CanvasGroup>", "under"},
        {"<Clip size='50' at='100,0'><Button action='over'/></Clip>", "under"},
        {"<Clip size='50' at='100,0'><SubCanvas><Button action='over'/></SubCanvas></Clip>", "over"},
        {"<SubCanvas order='-1'><Button action='over'/></SubCanvas>", "under"},
        {"<Box class='RightHalfOnly'><Button action='over'/></Box>", "under"},
    };
    for (const auto& [xml, heard] : cases) {
        Node& canvas = Build(std::string("<Button action='under'/>") + xml);
        TapAt(kCenter);
        EXPECT_EQ(Heard(), heard) << xml;
        // Otherwise the nodes of this case would still lie under the next tap.
        canvas.DestroyNow();
    }
}

TEST_F(UiPointer, HitsComeTopFirstAcrossCanvasesAndCanBePassedOn) {
    Build("<Box name='Top' class='PointerSpy' size='99'/>", "order='5'");
    Build("<Image name='Back' size='99'/><Button name='Middle' action='passed'/>");
    const std::vector<Node*> hits = Pointer::HitsAt(kCenter);
    ASSERT_EQ(hits, (std::vector{&NodeNamed("Top"), &NodeNamed("Middle"), &NodeNamed("Back")}));
    // Goes straight to the second hit, so being covered by Top does not stop it.
    Pointer::Send(hits[1], PointerAction::Click, {});
    EXPECT_EQ(Heard(), "passed");
    // Top reaches 49.5 to each side, so a free point on Middle is more than 49 away, while Back
    // has none.
    EXPECT_FALSE(PointToTap(NodeNamed("Back")));
    EXPECT_GT(Distance(PointToTap(NodeNamed("Middle")).value(), kCenter), 49);
}

TEST_F(UiPointer, ADragRunsFromPressToDrop) {
    Build("<Box name='A' class='PointerSpy' size='100'/><Box name='B' class='PointerSpy' size='100' at='200,0'/>");
    // A move of 5 is too short for a drag, so the release still clicks.
    Drag(kCenter, kCenter + Vec2(5, 0), 1);
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.click");
    // The two frames put the pointer at 100 and 200. A ends at 50, so the first step leaves it and
    // begins the drag, and the second enters B. A keeps the drag events and gets its end after B's
    // drop, with no click.
    Drag(kCenter, kCenter + Vec2(200, 0), 2);
    EXPECT_EQ(Heard(), "A.down A.exit A.begin A.drag B.enter A.drag A.up B.drop A.end");
}

TEST_F(UiPointer, AButtonDipsWhileHeldAndClicksOnlyWhenReleasedOverIt) {
    Build("<Button name='A' action='click' onDown='ButtonClick(down)' onUp='ButtonClick(up)'/>");
    Button::SetClickHook([] { Hear("sound"); });
    // With scaled time stopped, the dip and the return must run without it.
    Time::SetScale(0);
    Drag(kCenter, kCenter + Vec2(170, 0), 10, true);
    EXPECT_LT(Named<Button>("A").DrawnScale(), 0.95f);
    Input::PushPointerUp(kCenter + Vec2(170, 0));
    Frames(20);
    EXPECT_EQ(Heard(), "down up sound click");
    EXPECT_EQ(Named<Button>("A").DrawnScale(), 1);
    Drag(kCenter, kCenter + Vec2(400, 0));
    EXPECT_EQ(Heard(), "down up");
}

TEST_F(UiPointer, ObjectsMayDieInsideTheirOwnClickOrWhileHeld) {
    Node& canvas = Build("<Button name='A' class='PointerSpy'/>");
    // The callback destroys its own button and then reads its capture, so it must outlive that
    // button. Forty characters exceed the usual small string buffer and therefore lie on the heap.
    Named<Button>("A").mOnClick = [&canvas, word = std::string(40, 'x')] {
        canvas.DestroyNow();
        Hear(word.substr(0, 1));
    };
    TapAt(kCenter);
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.click x");
    EXPECT_TRUE(Pointer::PressBeganOverUi());
    EXPECT_FALSE(Pointer::IsOverUi());

    Node& second = Build("<Box name='B' class='PointerSpy' size='500'/>");
    Drag(kCenter, kCenter + Vec2(50, 0), 1, true);
    // The pointer is still held here. The bare Heard() drops earlier entries, so the tap after it
    // must reach nothing.
    second.Destroy();
    Frames(1);
    Heard();
    TapAt(kCenter);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(Pointer::PressBeganOverUi());
}

TEST_F(UiPointer, ASuspensionLeavesOnlyItsOverlayAlive) {
    Node& overlay = Build("<Button action='overlay' at='0,300'/>");
    Build("<Button action='game' anchor='stretch'/>");
    // The stretched button also fills the overlay's spot; while suspended it neither takes the
    // first tap nor blocks the second.
    World::SuspendExcept(overlay);
    TapAt(kCenter);
    TapAt(kCenter + Vec2(0, 300));
    World::Resume();
    TapAt(kCenter);
    EXPECT_EQ(Heard(), "overlay game");
}

}  // namespace
}  // namespace keld
