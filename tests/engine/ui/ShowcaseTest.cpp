/*
 * Loads the showcase scene and works it as a player would. One test checks that texts fit, that
 * the dialog covers the page and that the drop-down list can be reached; the other builds a
 * jointed brick wall, pulls one brick out and waits until everything rests. Pictures are taken at
 * the key moments of both.
 */
#include <cstdlib>

#include "engine/core/Value.h"
#include "engine/physics/Joint2D.h"
#include "engine/platform/Screenshot.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTest.h"
#include "support/Found.h"

namespace keld {
namespace {

/// Shows and hides the children of its node for the showcase's buttons.
class ShowcaseSwitch : public Component {
    void Describe(Fields& fields) override {
        fields.Method("Show", [this](const Value& name) { Found(GetNode().Find(name.ToString())).SetActive(true); });
        fields.Method("Hide", [this](const Value& name) { Found(GetNode().Find(name.ToString())).SetActive(false); });
    }
};
REGISTER_CLASS(ShowcaseSwitch);

class Showcase : public UiTest {
public:
    /// Writes a picture into the folder that KELD_SHOTS names, for a person to look at.
    static void Shoot(const std::string& name) {
        // Does nothing while the variable is unset.
        if (const char* folder = std::getenv("KELD_SHOTS")) Screenshot(std::string(folder) + "/" + name + ".png");
    }

    /// Lays bricks in half bond, each tied to those that it touches, and gives them from the bottom left.
    static std::vector<RigidBody2D*> BuildWall(int columns, int rows) {
        const Template brick =
            Template::Parse(R"(<Sprite class="RigidBody2D BoxCollider2D" size="0.8,0.5" friction="0.45"
            linearDamping="1.2" angularDamping="3" picture="Common/ImageRes/Wall/brick_1.png"/>)");
        std::vector<RigidBody2D*> bricks;
        for (int i = 0; i < columns * rows; ++i) {
            // Bricks are laid row by row, so the result can be indexed as row * columns + column,
            // which the pull test relies on.
            const int row = i / columns;
            Node& node = *brick.Instantiate(World::Find("Wall"));
            // With 8 columns, brick 9 is column 1 of row 1, at x 0.8 + 0.3 = 1.1 and y 0.5 + 0.25
            // = 0.75.
            node.SetLocalXY({i % columns * 0.8f + row % 2 * 0.3f, row * 0.5f + 0.25f});
            for (RigidBody2D* other : bricks) {
                // Lets in the left neighbour at 0.8 and the two bricks below at about 0.58 and
                // 0.71, but not the one two rows down at 1. Since it looks at earlier bricks
                // alone, no pair is joined twice.
                if (Distance(other->GetNode().LocalPosition(), node.LocalPosition()) > 0.81f) continue;
                auto& joint = node.Add<DistanceJoint2D>();
                joint.mBreakForce = 100;
                joint.mFrequency = 10;
                // A distance joint leaves its bodies free to swing, so joined bricks must still
                // collide.
                joint.mEnableCollision = true;
                joint.Connect(other);
            }
            bricks.push_back(node.Get<RigidBody2D>());
        }
        return bricks;
    }

    static void ExpectTextsToFit() {
        for (const VisibleNode& visible : VisibleUi()) {
            if (visible.text.empty()) continue;
            const Label& label = Found(visible.node->Get<Label>());
            EXPECT_LE(label.Lines().Size().x, label.GetRect().Width()) << visible.text;
            EXPECT_LE(label.Lines().Size().y, label.GetRect().Height()) << visible.text;
        }
    }
};

TEST_F(Showcase, EveryPartFitsItsTextAndTheDialogCoversThePage) {
    ASSERT_TRUE(LoadScene("Showcase.scene"));
    Frames(1);
    Shoot("showcase");
    Tap("Pause");
    Shoot("showcase-dialog");
    ExpectTextsToFit();
    // The dialog leaves no free point on the button that opened it.
    EXPECT_FALSE(PointToTap(NodeNamed("Pause")));
    Tap("Close");
    Tap("TextInput");
    Input::PushText("Keld");
    Tap("DropDown");
    Shoot("showcase-list");
    EXPECT_TRUE(PointToTap(NodeNamed("Very hard")));
}

TEST_F(Showcase, AJointedWallStandsLosesBricksToAPullAndComesToRest) {
    ASSERT_TRUE(LoadScene("Showcase.scene"));
    const std::vector<RigidBody2D*> bricks = BuildWall(8, 15);
    std::map<RigidBody2D*, Vec2> built;
    // Noted before any frame runs, as movedBy measures from these places.
    for (RigidBody2D* brick : bricks) built[brick] = brick->GetNode().XY();
    const auto movedBy = [&](float distance) {
        return std::ranges::count_if(
            bricks, [&](RigidBody2D* brick) { return Distance(brick->GetNode().XY(), built[brick]) > distance; });
    };
    const auto rests = [&] { return std::ranges::all_of(bricks, &RigidBody2D::IsSleeping); };

    RunFor(10);
    Shoot("showcase-wall");
    EXPECT_EQ(movedBy(0.1f), 0);
    EXPECT_TRUE(rests());

    // Column 3 of row 11, which is brick 91 of 120.
    RigidBody2D& hooked = *bricks[8 * 11 + 3];
    // This condition also does the pulling: whenever RunUntil asks it, it caps the speed and
    // pushes left, so the force ends with the wait.
    const auto isPulledOut = [&] {
        hooked.LimitSpeed(5);
        hooked.AddForce({-800, 0});
        return hooked.GetNode().XY().x < -2.5f;
    };
    ASSERT_TRUE(RunUntil(isPulledOut, 4));
    Shoot("showcase-pull");
    EXPECT_TRUE(RunUntil(rests, 8));
    Shoot("showcase-rest");
    // Four or more means that the pull took other bricks along with the hooked one.
    EXPECT_GE(movedBy(2), 4);
}

}  // namespace
}  // namespace keld
