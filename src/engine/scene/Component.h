#pragma once

#include "engine/scene/Object.h"

namespace keld {

/// One behaviour or look of a node. Override the `On...` hooks that you need; what a hook throws is logged.
class Component : public Object {
public:
    Node& GetNode() const { return *mNode; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return mRunning; }
    /// Takes this component off its node at the end of the frame.
    void Remove();

    /// What the walks over every node ask of each component every frame, answered without a cast.
    enum class Role : uint8_t { Other, Renderer, UiRect, Material };
    Role GetRole() const { return mRole; }

    /// A component of the same node, or null.
    template <class T>
    T* Sibling() const;

    /// Adds the components that this one cannot do without (`GetNode().GetOrAdd<...>()`). Runs as it is attached,
    /// before any field is read.
    virtual void OnAttach() {}
    /// A template or a clone has set all fields of the whole tree. Runs on inactive nodes too, before any `OnCreate`.
    /// A `DataError` thrown here fails the template, with the place of this node.
    virtual void OnFieldsRead() {}

protected:
    /// For the base classes of those with another role.
    explicit Component(Role role = Role::Other) : mRole(role) {}

    /// Once, when the node is first active in the hierarchy. Fields and references are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update; never inside the call that made or enabled the component.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to this object and its children still work here.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// The node got a new parent, keeping its world or else its local transform.
    virtual void OnParentChanged(bool /*keptWorld*/) {}
    /// A child of the node was added, removed, moved among its siblings, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class World;
    friend class UpdateLists;

    enum Pass { kFixedPass, kUpdatePass, kLatePass, kPassCount };

    // A component that does not override one of these is dropped from that pass when it first runs.
    virtual void OnFixedUpdate() { mSkips[kFixedPass] = true; }
    virtual void OnUpdate() { mSkips[kUpdatePass] = true; }
    virtual void OnLateUpdate() { mSkips[kLatePass] = true; }

    /// Calls the hooks that a change of the node's or the component's state asks for.
    void Refresh();
    void Finish();

    Node* mNode = nullptr;
    const Role mRole;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mFinished = false;
    bool mSkips[kPassCount] = {};
    bool mListed[kPassCount] = {};
};

}  // namespace keld

#include "engine/scene/Node.h"
