/*
 * Gives tests a player's reach: a tap goes through the input queue, and text counts when a visible
 * node has it.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "support/EngineTest.h"

namespace keld {

/// Taps and reads the services' own windows.
class PublisherTest : public EngineTest {
public:
    void Tap(const std::string& path) {
        Frames(1);
        const Node* node = World::Find(path);
        ASSERT_TRUE(node) << path;
        const auto point = PointToTap(*node);
        ASSERT_TRUE(point) << path << " is covered";
        Input::PushPointerDown(*point);
        Input::PushPointerUp(*point);
        Frames(1);
    }

    // Compares a visible node's whole text, so "is 1" does not match "is 10".
    static bool Shows(const std::string& text) { return std::ranges::count(VisibleUi(), text, &VisibleNode::text) > 0; }
};

}  // namespace keld
