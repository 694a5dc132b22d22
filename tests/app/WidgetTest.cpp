/*
 * Runs the app's widgets on a simulated screen: tests build nodes from markup, let frames or
 * seconds pass, push pointer input, and check what is visible, where it lies and which callbacks
 * ran. WidgetTest supplies the canvas, whose EventNotes component writes down the events that
 * widgets send. ListTest is also the data source of the recycling list: it creates the cells and
 * names each after its data, so a cell can be found by index and compared with its computed place.
 */
#include "app/core/Constant.h"
#include "app/sdk/PlatformHelper.h"
#include "app/util/ViewHelper.h"
#include "app/widgets/AnimatorHelper.h"
#include "app/widgets/ButtonLongPress.h"
#include "app/widgets/FrameAnimation.h"
#include "app/widgets/LoadingComponent.h"
#include "app/widgets/NumberComponent.h"
#include "app/widgets/ReuseScrollRectCtrl.h"
#include "app/widgets/ShowFinishedEffectComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "support/AppTest.h"
#include "support/Found.h"

namespace keld {
namespace {

/// Notes the events that widgets send it.
struct EventNotes : Component {
    void Describe(Fields& fields) override {
        fields.Method("Note", [this](const Value& what) { notes += what.ToString() + " "; });
    }
    std::string notes;
};
// Lets markup name the class, as Make does for its canvas.
REGISTER_CLASS(EventNotes);

class WidgetTest : public ScreenTest {
protected:
    /// Puts the element on a canvas and answers its node.
    static Node& Make(const std::string& xml) {
        // The canvas is the root, so the markup should hold one element: only the first child is
        // returned.
        return *Template::Parse(R"(<Canvas class="EventNotes">)" + xml + "</Canvas>").Instantiate()->Child(0);
    }
    // Counts visible nodes with exactly this name.
    static int CountShown(const std::string& name) {
        return static_cast<int>(
            std::ranges::count_if(VisibleUi(), [&](const VisibleNode& shown) { return shown.node->Name() == name; }));
    }
};

/// Owns a list of 100 x 100 cells, each named after its data.
class ListTest : public WidgetTest, public IReuseScrollRect {
protected:
    // Size and gap make a pitch of 100 in both directions, on which the places in ExpectCompleteAt
    // rest.
    Vec2 GetItemSize() override { return {90, 90}; }
    Vec2 GetItemGap() override { return {10, 10}; }
    int GetAllDataCount() override { return count; }
    int GetEachLineCount() override { return 3; }
    int GetTopSpace() override { return 150; }
    void UpdateItem(int itemIndex, int dataIndex) override {
        // The new name replaces that of the data shown before, so a search for an index finds the
        // cell that shows it now. This relies on item indexes following the order of creation.
        cells.at(itemIndex)->SetName(std::to_string(dataIndex));
        ++fills;
    }
    // May be called more than once: new cells join the end of cells, and only those are returned.
    // The cells go into the list's content, so list must be set before this runs.
    std::vector<Ref<Node>> CreateUIItems(int wanted) override {
        const Template cell = Template::Parse(R"(<Box size="90"/>)");
        for (int made = 0; made < wanted; ++made) cells.emplace_back(cell.Instantiate(&list->Content()));
        return {cells.end() - wanted, cells.end()};
    }

    void Bind(bool horizontal, int dataCount) {
        // Count and list are set before InitComponent, as the list can call back into this fixture
        // from then on.
        count = dataCount;
        list = Make(fmt::format(R"(<ScrollList class="ReuseScrollRectCtrl" size="300,250" layout="" horizontal="{}"/>)",
                                horizontal))
                   .Get<ReuseScrollRectCtrl>();
        list->InitComponent(this);
    }

    /// Scrolls, and checks that all data in view has a cell in its own place and that no other cell strays.
    void ExpectCompleteAt(float position) {
        ScrollView& view = Found(list->Sibling<ScrollView>());
        // Vertically 1 is the top, so the flipped value lets 0 mean the start of the list and 1
        // its end in either direction.
        view.SetNormalizedPosition({position, 1 - position});
        Frames(1);
        const Rect content = view.Content().WorldRect();
        // Looks 20 indexes past the data to catch cells that keep an old name after the data has
        // shrunk.
        for (int index = 0; index < count + 20; ++index) {
            // Centre of a cell, measured from the content's top left corner. In a vertical list
            // index 4 is in column 1 and row 1, at 155 and -295: 10 + 45 + 100 across, 150 + 45 +
            // 100 down. A horizontal list has no top space.
            const Vec2 fromTopLeft = view.mHorizontal ? Vec2(45 + 100 * index, -125)
                                                      : Vec2(55 + 100 * (index % 3), -195 - 100 * (index / 3));
            const Vec2 place = Vec2(content.x, content.Max().y) + fromTopLeft;
            const Node* cell = World::Find(std::to_string(index));
            const bool inView = Rect::Around(place, {90, 90}).Overlaps(view.GetRect().WorldRect());
            // Data out of view may or may not have a cell, so only data in view and indexes past
            // the end are decided here. A cell that does exist is still checked for its place
            // below.
            if (index >= count || inView) {
                ASSERT_EQ(cell != nullptr, index < count) << index << " at " << position;
            }
            if (cell) {
                ASSERT_LT(Distance(cell->XY(), place), 0.1f) << index << " at " << position;
            }
        }
    }

    ReuseScrollRectCtrl* list = nullptr;
    std::vector<Ref<Node>> cells;
    int count = 0, fills = 0;
};

TEST_F(ListTest, AVerticalListRecyclesRowsAndFollowsItsData) {
    Bind(false, 0);
    // No count divides by three, so the last row is always partly filled, and the counts both grow
    // and shrink.
    for (int dataCount : {7, 40, 62, 20, 4, 100}) {
        count = dataCount;
        list->RefreshScroll(-1);
        for (float position : {1.0f, 0.0f, 0.1f, 0.13f, 0.5f, 0.47f, 0.99f, 1.0f}) ExpectCompleteAt(position);
    }
    // Five rows of three serve every count, 100 included, so cells are reused and not added.
    EXPECT_EQ(cells.size(), 15u);

    ExpectCompleteAt(0.51f);
    fills = 0;
    // The scroll range is 3300, so this moves from 1683 to 1782 and passes 1695, where one row
    // leaves. Its three cells are refilled at the other end, and no others.
    ExpectCompleteAt(0.54f);
    EXPECT_EQ(fills, 3);
    // Index 52 is in row 17, which has a cell here, so it is filled again; index 0 has none, so
    // refreshing it does nothing.
    list->RefreshOneItem(52);
    list->RefreshOneItem(0);
    EXPECT_EQ(fills, 4);
}

TEST_F(ListTest, ARowMovesOnlyOnceItIsAWholeRowAndGapAboveTheView) {
    Bind(false, 100);
    ScrollView& view = Found(list->Sibling<ScrollView>());
    // The first row's middle lies 150 + 45 below the top of the content; it leaves at 100 more than that.
    for (const auto& [offset, kept] : {std::pair{130.0f, true}, {290.0f, true}, {300.0f, false}}) {
        // 34 rows of 100 and the top space of 150 make 3550; less the view's 250, that leaves 3300
        // to scroll.
        view.SetNormalizedPosition({0, 1 - offset / 3300});
        Frames(1);
        EXPECT_EQ(World::Find("0") != nullptr, kept) << offset;
    }
}

TEST_F(ListTest, AHorizontalListRecyclesAndTakesItsCellsWithIt) {
    Bind(true, 30);
    for (float position : {0.0f, 0.3f, 1.0f, 0.6f, 0.0f}) ExpectCompleteAt(position);
    EXPECT_EQ(cells.size(), 5u);
    list->Remove();
    Frames(2);
    // The cells belong to the content, so they go with the list, and the reference then reads as
    // empty.
    EXPECT_FALSE(cells[0]);
}

TEST_F(WidgetTest, RewardsFlyToTheirCountersAndVanish) {
    ShowRewardComponent& rewards = *ShowRewardComponent::Instance();
    rewards.ShowRewardEffect(Constant::Gold_ID, 500, ShowRewardEffectType::Fly);
    rewards.ShowRewardEffect(Constant::Gold_ID, 500, ShowRewardEffectType::Slip);
    rewards.ShowRewardEffect(Constant::Diamond_ID, 99, ShowRewardEffectType::Fly);
    const Ref<Node> coin = World::Find("FlyingGold");
    const Vec2 start = coin->XY();
    RunFor(0.2f);
    EXPECT_GT(coin->XY().y, start.y + 100);
    // Both gold rewards share this name, so the count covers the two together.
    EXPECT_EQ(CountShown("FlyingGold"), 10);
    EXPECT_EQ(CountShown("FlyingDiamond"), 4);
    Vec2 last;
    // The comma expression notes the position on every pass and yields false, so last holds the
    // place where the coin was just before it vanished.
    ASSERT_TRUE(RunUntil([&] { return !coin || (last = coin->XY(), false); }));
    EXPECT_LT(Distance(last, Found(World::Find("GoldEnd")).XY()), 2);
    RunFor(1);
    EXPECT_EQ(CountShown("FlyingGold") + CountShown("FlyingDiamond"), 0);
}

TEST_F(WidgetTest, TheFightPowerBadgeCountsAndHides) {
    for (const auto& [change, frames] : {std::pair(30, 60), {3, 3}, {-30, 30}}) {
        ShowRewardComponent::Instance()->ShowEffectByFightPower(100, 100.0f + change);
        const std::string result = std::to_string(100 + change) + "%";
        // Stops one frame short to show that the final number appears on exactly the given frame,
        // not earlier.
        Frames(frames - 1);
        EXPECT_FALSE(Shows(result)) << change;
        Frames(1);
        EXPECT_TRUE(Shows(result)) << change;
        EXPECT_TRUE(World::Find(change > 0 ? "FightPower/Up" : "FightPower/Down"));
        // The badge must be gone before the next round, which looks for the same name.
        RunFor(1.1f);
        EXPECT_FALSE(World::Find("FightPower"));
    }
}

TEST_F(WidgetTest, TheLoadingBarClampsAndGivesWayToTheEntryButton) {
    LoadingComponent& loading = *LoadingComponent::Instance();
    loading.Show();
    loading.SetProgress(0.456f);
    // The percentage is cut, not rounded: 0.456 shows 45, not 46.
    EXPECT_TRUE(Shows("45%"));
    EXPECT_FALSE(Tap("Enter"));
    // The sum is 1.256, but the bar stops at 100%.
    loading.AddProgress(0.8f);
    EXPECT_TRUE(Shows("100%"));
    loading.LoadFinish([&] { loading.Hide(); });
    ASSERT_TRUE(Tap("Age"));
    // Gives the dialog time to open; the wait after OK lets it close before Enter is tapped.
    RunFor(0.5f);
    ASSERT_TRUE(Tap("OK"));
    RunFor(0.5f);
    EXPECT_TRUE(Tap("Enter"));
    EXPECT_FALSE(loading.IsShown());
}

TEST_F(WidgetTest, FrameClipsEndOnTheirFirstPictureOrTheOneAskedFor) {
    Node& node = Make(R"(<Sprite class="SpriteFrameAnimationComponent" defaultName="spin" loop="false"><animations>
        <Item name="spin" sprites="Common/Shell/FlyGold.png Common/Shell/FlyWood.png Common/Shell/FlyFood.png"/>
        </animations></Sprite>)");
    const auto showing = [&] { return Found(node.Get<SpriteRenderer>()).Sprite().Name(); };
    // The three pictures take about a tenth of a second each, so the last one shows now, and the
    // clip is over by 0.35 seconds.
    RunFor(0.25f);
    EXPECT_EQ(showing(), "FlyFood");
    RunFor(0.1f);
    EXPECT_EQ(showing(), "FlyGold");
    // A clip that does not loop also switches its node off at the end.
    EXPECT_FALSE(node.IsActive());
    Found(node.Get<FrameAnimationComponent>()).Play("spin", true);
    // Frames count from 0, so 1 is the second picture.
    Found(node.Get<FrameAnimationComponent>()).StopAndSetFrame(1);
    EXPECT_EQ(showing(), "FlyWood");
}

TEST_F(WidgetTest, ATapIsNeverAlsoALongPress) {
    // The raw string needs its own delimiter because the markup contains a bracket followed by a
    // quote, which would end a plain one.
    Node& node = Make(
        R"-(<Box class="ButtonLongPress" size="200" onClick="Note(tap)" onLongPress="Note(hold)" onUpPress="Note(up)"/>)-");
    Found(node.Get<ButtonLongPress>()).SetHoldTime(0.5f);
    // One press is shorter than the hold time of 0.5 and one longer. The short one gives only tap;
    // the long one gives hold and, on release, up, but no tap.
    for (float seconds : {0.1f, 0.7f}) {
        Input::PushPointerDown(node.XY());
        RunFor(seconds);
        Input::PushPointerUp(node.XY());
        RunFor(1);
    }
    EXPECT_EQ(Found(node.GetInParents<EventNotes>()).notes, "tap hold up ");
}

TEST_F(WidgetTest, AShakeStaysAroundItsPlaceAndReturnsToIt) {
    Node& node = Make(R"(<Node class="ShakeComponent" pos="3,4" shakeTime="2"/>)");
    Frames(1);
    MessageManager::Instance().EmitMessage(Constant::MSG_SHAKE_SCREEN);
    float farthest = 0;
    // Runs past the end of the shake, so the node must be back at its exact place afterwards.
    for (int frame = 0; frame < 130; ++frame) {
        Frames(1);
        farthest = std::max(farthest, Distance(node.LocalPosition().XY(), {3, 4}));
    }
    EXPECT_NEAR(farthest, 0.6f, 0.1f);
    EXPECT_EQ(node.LocalPosition().XY(), Vec2(3, 4));
}

TEST_F(WidgetTest, ANumberRollsAndEndsExactly) {
    Node& node = Make(R"(<Label class="NumberComponent"/>)");
    Found(node.Get<NumberComponent>()).SetNumber(500);
    RunFor(0.5f);
    // Partway through, the label shows a number between the start and the goal; the tolerance
    // leaves room for the easing.
    EXPECT_NEAR(std::stoi(Found(node.Get<Label>()).Text()), 300, 50);
    RunFor(3);
    EXPECT_EQ(Found(node.Get<Label>()).Text(), "500");
}

TEST_F(WidgetTest, ALayerHidesOnlyUnderAFullScreenDialogThatStays) {
    Make(R"(<Box class="HideRender CanvasGroup"><Label text="Layer"/></Box>)");
    // The layer is still visible after 0.3 seconds under the dialog and hidden after 0.7, so a
    // dialog that closes quickly does not make it flicker.
    for (float seconds : {0.3f, 0.7f}) {
        Dialogs().CreateDialog(Constant::SuitableAgeDialog);
        Found(Dialogs().GetDialog(Constant::SuitableAgeDialog)).mHideLowerDialog = true;
        RunFor(seconds);
        EXPECT_EQ(Shows("Layer"), seconds < 0.5f);
        Dialogs().DestroyAllDialog();
        RunFor(1);
        EXPECT_TRUE(Shows("Layer"));
    }
}

TEST_F(WidgetTest, ClipsReportTheirProgressAndTheBannerGoesByItself) {
    Node& node = Make(R"(<Rig class="AnimatorHelper"><clips>clip Jump 1
        Body y 0 1</clips><Node name="Body"/></Rig>)");
    std::string calls;
    Found(node.Get<AnimatorHelper>())
        .PlayProgress(
            "Jump", 0.5f, [&] { calls += "half "; }, [&] { calls += "end"; });
    ShowFinishedEffectComponent::Instance()->ShowEffect("Done");
    RunFor(0.7f);
    // The clip lasts 1 second, so at 0.7 the callback for progress 0.5 has run and the one for the
    // end has not.
    EXPECT_EQ(calls, "half ");
    EXPECT_TRUE(Shows("Done"));
    RunFor(1);
    EXPECT_EQ(calls, "half end");
    EXPECT_FALSE(Shows("Done"));
}

TEST_F(WidgetTest, AnUpwardDragLiftsACellOutAndASidewaysOneScrolls) {
    Node& list = Make(R"(<ScrollList size="400,200" horizontal="true" layout="Row"><Box name="Home" size="900,200">
        <Box name="Card" class="IDragableScrollViewItem" size="900,200" DragParent="../../../.." OriginParent=".."/></Box></ScrollList>)");
    Node& card = Found(list.FindDeep("Card"));
    // The upward drag makes the card follow the pointer and leaves the list where it is; the
    // sideways one scrolls the list instead.
    for (const Vec2 way : {Vec2(10, 300), Vec2(-150, 10)}) {
        Input::PushPointerDown(list.XY());
        Input::PushPointerMove(list.XY() + way / 2);
        Input::PushPointerMove(list.XY() + way);
        Frames(1);
        EXPECT_EQ(card.XY() == list.XY() + way, way.y > 100);
        EXPECT_EQ(Found(list.Get<ScrollView>()).NormalizedPosition().x > 0, way.y < 100);
        Input::PushPointerUp(list.XY() + way);
        Frames(1);
        // After either drag the card is back at its home, which may itself have moved with the
        // scrolled list.
        EXPECT_EQ(card.XY(), Found(list.FindDeep("Home")).XY());
    }
}

TEST_F(WidgetTest, AFadeCallsBackOnceForEveryWidget) {
    Node& node = Make(R"(<Image><Image/><Label text="Gone"/></Image>)");
    int calls = 0;
    ViewHelper::SetObjectFadeOut(node, 0.2f, [&] { ++calls; });
    RunFor(0.3f);
    // One call comes from each of the two images and the label, so a callback that may run only
    // once has to guard itself.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Found(node.Child(1)->Get<Label>()).Alpha(), 0);
}

TEST_F(WidgetTest, ANotchDrawsContentInEvenWhenReportedLateAndPushesBackdropsOut) {
    const UiRect& content =
        Found(Make(R"(<Box class="SafeAreaFitter" anchor="stretch" mDelayCheck="true"/>)").Get<UiRect>());
    // No notch is known yet, so the content fills its parent.
    EXPECT_EQ(content.OffsetMax(), Vec2());
    PlatformHelper::SimulateNotch(true);
    // Waits long enough for the delayed check to pick up the notch reported after the widget was
    // made.
    RunFor(1.1f);
    EXPECT_EQ(content.OffsetMin(), Vec2(0, 20));
    // A negative upper offset lowers the top edge and a positive lower one raises the bottom edge.
    // The backdrop below has the opposite signs, so it reaches beyond its parent.
    EXPECT_EQ(content.OffsetMax(), Vec2(0, -100));

    Dialogs().CreateDialog(Constant::SuitableAgeDialog);
    const UiRect& backdrop = Found(Found(Dialogs().GetNode().FindDeep("Backdrop")).Get<UiRect>());
    EXPECT_EQ(backdrop.OffsetMin(), Vec2(0, -50));
    EXPECT_EQ(backdrop.OffsetMax(), Vec2(0, 70));
}

TEST_F(WidgetTest, APassedEventReachesOnlyTheWidgetBehindTheOneHit) {
    Node& stack = Make(R"xml(<Box class="EventNotes"><Button onClick="Note(back)"/><Button onClick="Note(middle)"/>
        <Button onClick="Note(front)"/></Box>)xml");
    // The buttons lie on top of each other, later ones in front. With the front one given as hit,
    // the click goes to the next one behind and stops there, so the back one hears nothing.
    ViewHelper::PassEvent({.position = stack.XY(), .hit = stack.Child(2)}, PointerAction::Click);
    EXPECT_EQ(Found(stack.Get<EventNotes>()).notes, "middle ");
}

}  // namespace
}  // namespace keld
