/*
 * Pushes events between frames and checks in which frame the queries of Input show them.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace keld {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenOnce) {
    Input::PushPointerDown({1, 2});
    Input::PushPointerUp({3, 4});
    Input::PushKeyPress(Key::Escape);
    // Events wait for the next frame, so nothing shows yet.
    EXPECT_FALSE(Input::WasPointerPressed());
    Frames(1);
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && Input::WasKeyPressed(Key::Escape));
    EXPECT_FALSE(Input::IsPointerHeld());

    // A repeated key-down is no new press, and the click has lasted one frame.
    Input::Push({.type = InputEvent::Type::KeyDown, .key = Key::Escape, .repeat = true});
    Frames(1);
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasKeyPressed(Key::Escape));
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 4));
}

}  // namespace
}  // namespace keld
