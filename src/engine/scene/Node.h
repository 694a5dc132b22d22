#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace keld {

/// An object of the scene tree: a name, a transform, ordered children and components. Its parent owns it; everyone
/// else keeps a `Ref<Node>`.
class Node final : public Object {
public:
    /// A new active node, last under `parent`, or a root of the current scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    /// The name of the physics layer; "Default" unless set.
    const std::string& Layer() const { return mLayer; }
    void SetLayer(std::string layer) {
        mLayer = std::move(layer);
        ++sLayerChanges;
    }
    /// Grows whenever a node's layer may have changed, so that a check of all layers can be skipped until then.
    static uint64_t LayerChanges() { return sLayerChanges; }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return mActiveSelf; }
    /// Active, under nothing but active nodes.
    bool IsActive() const { return mActive; }
    void SetActive(bool active);

    /// Destroys the node and its children at the end of the frame. Until then it works as before.
    void Destroy();
    /// Destroys the node inside this call. Its memory lasts to the end of the frame, so callers may run on.
    void DestroyNow();
    void DestroyChildren();
    /// This node, or one above it, awaits destruction.
    bool IsDestroying() const;
    /// Lets a root node outlive scene loads.
    void KeepAcrossScenes(bool kept = true) { mKept = kept; }

    // The tree.

    /// Null for a root.
    Node* Parent() const { return mParent && mParent->mParent ? mParent : nullptr; }
    /// Moves the node to the end of `parent` (null: the roots), keeping its local or else its world transform.
    void SetParent(Node* parent, bool keepWorld = false);
    /// Copy the list before doing anything that may change it.
    const std::vector<Node*>& Children() const { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    /// Null past either end.
    Node* Child(int index) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Follows a path of child names such as "Body/Arm", inactive ones too; ".." is the parent. Null when absent.
    Node* Find(std::string_view path) const;
    /// The nearest node of that name anywhere below.
    Node* FindDeep(std::string_view name) const;
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;

    // The transform. Angles are degrees, counter-clockwise; z adds up along the tree and is not scaled.

    Vec3 LocalPosition() const { return mPosition; }
    void SetLocalPosition(Vec3 position);
    /// The plane forms keep z.
    void SetLocalXY(Vec2 position) { SetLocalPosition({position, mPosition.z}); }
    float LocalRotation() const { return mRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return mScale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2::All(scale)); }

    Vec3 Position() const { return {WorldMatrix().origin, mWorldZ}; }
    void SetPosition(Vec3 position);
    Vec2 XY() const { return WorldMatrix().origin; }
    void SetXY(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the root down.
    Vec2 WorldScale() const;
    const Affine& WorldMatrix() const {
        if (mWorldStale) UpdateWorld();
        return mWorld;
    }
    Vec2 ToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    /// Changes whenever the world transform may have; compare it to learn that somebody moved the node.
    uint32_t TransformVersion() const {
        WorldMatrix();
        return mTransformVersion;
    }

    // Components. `T` may be any base class or interface of one.

    /// Adds a component; on an active node its `OnCreate` and `OnEnable` run inside this call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T())));
    }
    /// Null, with an error in the log, for an unknown class.
    Component* Add(std::string_view className);
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<Component*>& Components() const { return mComponents; }

    template <class T>
    T* Get() const {
        for (Component* component : mComponents) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    Component* Get(std::string_view className) const;
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this node or the nearest one above that has it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }
    /// On this node or below, depth first.
    template <class T>
    T* GetInChildren(bool inactiveToo = true) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < mChildren.size(); ++i) {
            if (inactiveToo || mChildren[i]->mActiveSelf) found = mChildren[i]->GetInChildren<T>(inactiveToo);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool inactiveToo = true) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInChildren(inactiveToo)) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    std::vector<Component*> ComponentsInChildren(bool inactiveToo = true) const;

    /// The attributes that every element of a template has.
    void Describe(Fields& fields) override;

private:
    friend class Component;
    friend class NodeAssembly;
    friend class World;

    explicit Node(std::string name);
    void Link(Node& parent);
    void Unlink();
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void NotifyChildrenChanged();
    void RetireTree();
    void RemoveNow(Component& component);
    void MarkMoved();
    void UpdateWorld() const;

    // What a moved, turned, shown or hidden node reads and writes comes first, within the node's first 64 bytes, so
    // that it touches few cache lines: a crowd moves thousands of nodes a frame. The children and the world
    // transform come next.
    Vec3 mPosition;
    float mRotation = 0;
    Vec2 mScale{1, 1};
    mutable bool mWorldStale = true;
    bool mActiveSelf = true;
    bool mActive = false;
    /// Still being put together from a template: inactive whatever its flag says.
    bool mAssembling = false;
    bool mDoomed = false;
    bool mKept = false;
    Node* mParent = nullptr;
    mutable float mWorldZ = 0;
    mutable uint32_t mTransformVersion = 0;
    std::vector<Node*> mChildren;
    mutable Affine mWorld;
    std::vector<Component*> mComponents;
    std::string mName, mTag, mLayer = "Default";
    static inline uint64_t sLayerChanges = 0;
};

template <class T>
T* Component::Sibling() const {
    return mNode->Get<T>();
}

/// Base of a component of which the scene has one: `class Foo : public SceneSingleton<Foo, SomeComponent>`.
template <class T, class Base = Component>
class SceneSingleton : public Base {
public:
    /// The newest living one, or null.
    static T* Instance() {
        auto& all = Global<Holder>().all;
        while (!all.empty() && !all.back()) all.pop_back();
        return all.empty() ? nullptr : static_cast<T*>(all.back().Get());
    }

protected:
    SceneSingleton() {
        auto& all = Global<Holder>().all;
        std::erase(all, nullptr);
        all.emplace_back(static_cast<Component*>(this));
    }

private:
    struct Holder {
        std::vector<Ref<Component>> all;
    };
};

/// Finds what a reference field names while scene objects are read.
class ReferenceResolver {
public:
    /// Null for an empty reference; throws `DataError` for one that names nothing.
    virtual Object* Resolve(const Data& reference) = 0;

protected:
    ~ReferenceResolver() = default;
};

namespace codec {
Data WriteReference(ObjectId id);
Object* ReadReference(const Data& data, ReadContext& context);
}  // namespace codec

/// The class of a described reference must be complete where `Describe` is defined.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Data& data, ReadContext& context) {
        Object* object = codec::ReadReference(data, context);
        ref = dynamic_cast<T*>(object);
        if (!object || ref) return;
        Node* node = dynamic_cast<Node*>(object);
        if (!node || !Bind(ref, *node)) data.Fail("that object lacks the component which this field needs");
    }
    static Data Write(const Ref<T>& ref) { return codec::WriteReference(ref.Id()); }
    static bool Bind(Ref<T>& ref, Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            ref = &node;
        } else {
            ref = node.Get<T>();
        }
        return ref.Get() != nullptr;
    }
};

}  // namespace keld
