#include <cstdlib>

#include "engine/core/Value.h"
#include "engine/platform/Screenshot.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTest.h"

namespace keld {
namespace {

/// Shows and hides the children of its node for the showcase's buttons.
class ShowcaseSwitch : public Component {
    void Describe(Fields& fields) override {
        fields.Method("Show", [this](const Value& name) { GetNode().Find(name.ToString())->SetActive(true); });
        fields.Method("Hide", [this](const Value& name) { GetNode().Find(name.ToString())->SetActive(false); });
    }
};
REGISTER_CLASS(ShowcaseSwitch);

class Showcase : public UiTest {
public:
    /// Writes a picture into the folder that KELD_SHOTS names, for a person to look at.
    static void Shoot(const std::string& name) {
        if (const char* folder = std::getenv("KELD_SHOTS")) Screenshot(std::string(folder) + "/" + name + ".png");
    }

    static void ExpectTextsToFit() {
        for (const VisibleNode& visible : VisibleUi()) {
            if (visible.text.empty()) continue;
            const Label& label = *visible.node->Get<Label>();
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
    EXPECT_FALSE(PointToTap(NodeNamed("Pause")));
    Tap("Close");
    Tap("TextInput");
    Input::PushText("Keld");
    Tap("DropDown");
    Shoot("showcase-list");
    EXPECT_TRUE(PointToTap(NodeNamed("Very hard")));
}

}  // namespace
}  // namespace keld
