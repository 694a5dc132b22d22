#pragma once

#include <ostream>

#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

namespace keld {

/// Builds UI from text and plays the pointer on it.
class UiTest : public EngineTest {
public:
    /// Puts `xml` on a new canvas, whose `UiProbe` records the actions of buttons.
    Node& Build(const std::string& xml, const std::string& canvasAttributes = "");
    /// Hidden ones too.
    static Node& NodeNamed(const std::string& name);
    template <class T>
    static T& Named(const std::string& name) {
        return *Ref<T>(NodeNamed(name).Get<T>());
    }
    /// "x,y,width,height" on the screen, rounded.
    static std::string Place(const std::string& name);

    void TapAt(Vec2 point);
    /// Fails when the node is hidden or covered.
    void Tap(const std::string& name);
    /// Moves over `frames` frames, and lets go at once unless `hold`.
    void Drag(Vec2 from, Vec2 to, int frames = 10, bool hold = false);

    /// What the probes have heard since the last call, separated by spaces.
    static std::string Heard();
    static void Hear(const std::string& what);
};

}  // namespace keld
