#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace keld {

/// The points of a frame at which an engine system can run, in order. Between them components get their hooks:
/// Input, (fixed update, Physics)*, update, routines, Tweens, Animation, late update, Layout, destruction.
enum class Phase { Input, Physics, Tweens, Animation, Layout };

/// The scene tree and the frame that drives it.
class World {
public:
    /// Runs one frame that lasted `seconds`. Draws nothing.
    static void Tick(float seconds);

    static const std::vector<Node*>& Roots();
    /// The first active node with this name anywhere, or at a path "A/B" whose first name is found that way.
    static Node* Find(std::string_view path);
    static Node* FindWithTag(std::string_view tag);
    template <class T>
    static T* FindComponent(bool inactiveToo = false) {
        return Top().GetInChildren<T>(inactiveToo);
    }

    /// Destroys every root that is not kept across scenes, and names the scene that follows. See `LoadScene`.
    static void BeginScene(std::string name);
    static const std::string& SceneName();
    /// How many scenes have begun, which tells a scene from the next one of the same name.
    static int SceneCount();

    /// Stops scaled time, physics and every update and routine outside `overlay`, until `Resume` or its end.
    static void SuspendExcept(Node& overlay);
    static void Resume();
    static bool IsSuspended();
    /// Whether a suspension holds this node or component back. Input, tweens and clips ask.
    static bool IsSuspended(const Object* object);
    /// The same for a component, which the update lists ask of each one they run, without finding out what it is.
    static bool IsSuspended(const Component& component);

    /// Tells the components of active nodes; nothing when the focus is as it was.
    static void SetFocus(bool focused);
    /// Asks the main loop to end, with this exit status.
    static void RequestQuit(int status = 0);
    static bool IsQuitRequested();
    static int ExitStatus();
    /// Tells the components that the program ends, once. The main loop calls it before `Reset`.
    static void Quit();
    /// Destroys every node and every `Global`.
    static void Reset();

    /// Use `REGISTER_SYSTEM`.
    static bool AddSystem(Phase phase, void (*run)());

private:
    friend class Component;
    friend class Node;

    /// The hidden parent of the roots.
    static Node& Top();
    static void Doom(Object& object);
    static void Bury(Object& object);
    static void DestroyDoomed();
};

/// Has `function` called in every frame's `phase` (`Physics`: once a fixed step). Write it at namespace scope.
#define REGISTER_SYSTEM(phase, function) \
    [[maybe_unused]] static const bool kRegistered##function = ::keld::World::AddSystem(phase, &function)

}  // namespace keld
