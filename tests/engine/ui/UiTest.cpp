/*
 * Builds canvases from XML, finds nodes by name and turns taps and drags into pushed pointer input
 * with frames run in between. A tap is a drag without moves, so both share one path. Reports are
 * joined in a single global transcript, which is read and emptied in one step.
 */
#include "engine/ui/UiTest.h"

#include <fmt/core.h>

#include "engine/core/Value.h"

namespace keld {
namespace {

struct Transcript {
    std::string text;
};

class UiProbe : public Component {
    void Describe(Fields& fields) override {
        fields.Method("ButtonClick", [](const Value& action) { UiTest::Hear(action.ToString()); });
    }
};

}  // namespace

REGISTER_CLASS(UiProbe);

Node& UiTest::Build(const std::string& xml, const std::string& canvasAttributes) {
    const std::string whole = fmt::format("<Canvas class='UiProbe' {}>{}</Canvas>", canvasAttributes, xml);
    return *Ref<Node>(Template::Parse(whole).Instantiate());
}

Node& UiTest::NodeNamed(const std::string& name) {
    for (const Node* root : World::Roots()) {
        if (Node* found = root->FindDeep(name)) return *found;
    }
    // Callers get a reference, so a missing node has to throw.
    throw std::runtime_error("no node is named " + name);
}

std::string UiTest::Place(const std::string& name) {
    const Rect rect = Named<UiRect>(name).WorldRect();
    return fmt::format("{},{},{},{}", RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                       RoundToInt(rect.height));
}

void UiTest::TapAt(Vec2 point) { Drag(point, point, 0); }

void UiTest::Tap(const std::string& name) {
    const std::optional<Vec2> point = PointToTap(NodeNamed(name));
    // A failure returns from Tap before the empty point is read, but the calling test runs on.
    ASSERT_TRUE(point) << name << " is out of reach";
    TapAt(*point);
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames, bool hold) {
    Input::PushPointerDown(from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        // Two frames stop half way and at `to`; zero frames skip the loop.
        Input::PushPointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frames(1);
    }
    // The pointer stays down, and the caller has to push the release.
    if (hold) return;
    Input::PushPointerUp(to);
    Frames(1);
}

std::string UiTest::Heard() { return std::exchange(Global<Transcript>().text, ""); }

void UiTest::Hear(const std::string& what) {
    std::string& text = Global<Transcript>().text;
    text += text.empty() ? what : " " + what;
}

}  // namespace keld
