#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Logging.h"
#include "engine/scene/UpdateLists.h"
#include "engine/scene/World.h"

namespace keld {

Node::Node(std::string name) : mName(std::move(name)) {}

Node::~Node() {
    for (Node* child : mChildren) delete child;
    for (Component* component : mComponents) delete component;
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = *new Node(std::move(name));
    node.Link(parent ? *parent : World::Top());
    node.mActive = node.mParent->mActive;
    if (node.mParent->IsAlive()) {
        node.mParent->NotifyChildrenChanged();
    } else {
        node.Retire();
    }
    return node;
}

void Node::Describe(Fields& fields) {
    fields("name", mName)("tag", mTag)("layer", mLayer)("active", mActiveSelf);
    fields("pos", mPosition)("rot", mRotation)("scale", mScale);
    MarkMoved();
    // The fields may have been written.
    ++sLayerChanges;
}

void Node::SetActive(bool active) {
    if (std::exchange(mActiveSelf, active) == active) return;
    if (mParent) mParent->NotifyChildrenChanged();
    RefreshActive();
}

namespace {

/// The components whose node has just been shown or hidden, kept from call to call so that pooled bullets and effects
/// coming and going allocate nothing. A hook that shows or hides another node adds its own past the end of the
/// caller's and takes them off again before it returns.
struct ActiveChanges {
    std::vector<Ref<Component>> affected;
};

}  // namespace

// All flags are set before any hook runs, so that a hook sees a consistent tree and may change it.
void Node::RefreshActive() {
    std::vector<Ref<Component>>& affected = Global<ActiveChanges>().affected;
    const size_t first = affected.size();
    SpreadActive(affected);
    for (size_t i = first; i < affected.size(); ++i) {
        // A copy: the hook may grow the list.
        if (const Ref<Component> component = affected[i]) component->Refresh();
    }
    affected.resize(first);
}

void Node::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = mActiveSelf && !mAssembling && mParent && mParent->mActive;
    if (std::exchange(mActive, active) == active) return;
    affected.insert(affected.end(), mComponents.begin(), mComponents.end());
    for (Node* child : mChildren) child->SpreadActive(affected);
}

void Node::NotifyChildrenChanged() {
    for (size_t i = 0; i < mComponents.size(); ++i) UpdateLists::Call(*mComponents[i], &Component::OnChildrenChanged);
}

void Node::Destroy() {
    if (!std::exchange(mDoomed, true)) World::Doom(*this);
}

void Node::DestroyChildren() {
    for (Node* child : mChildren) child->Destroy();
}

bool Node::IsDestroying() const { return mDoomed || (mParent && mParent->IsDestroying()); }

void Node::DestroyNow() {
    if (!IsAlive()) return;
    mDoomed = true;
    mAssembling = true;
    RefreshActive();
    for (Component* component : ComponentsInChildren()) component->Finish();
    // A hook may have destroyed this node, or one above it, in the meantime.
    if (!IsAlive()) return;
    Node* parent = mParent;
    Unlink();
    RetireTree();
    World::Bury(*this);
    parent->NotifyChildrenChanged();
}

void Node::RetireTree() {
    for (Component* component : mComponents) component->Retire();
    for (Node* child : mChildren) child->RetireTree();
    Retire();
}

Component* Node::Add(std::string_view className) {
    std::unique_ptr<Record> record = Classes::Create(className);
    if (!dynamic_cast<Component*>(record.get())) {
        LogError("\"{}\" is not a component class", className);
        return nullptr;
    }
    return &Attach(std::unique_ptr<Component>(static_cast<Component*>(record.release())));
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *mComponents.emplace_back(owned.release());
    component.mNode = this;
    component.OnAttach();
    if (!IsAlive()) component.Retire();
    component.Refresh();
    return component;
}

void Node::RemoveNow(Component& component) {
    component.Finish();
    if (!component.IsAlive()) return;
    std::erase(mComponents, &component);
    component.Retire();
    World::Bury(component);
}

Component* Node::Get(std::string_view className) const {
    for (Component* component : mComponents) {
        if (Classes::NameOf(*component) == className) return component;
    }
    return nullptr;
}

std::vector<Component*> Node::ComponentsInChildren(bool inactiveToo) const {
    std::vector<Component*> all;
    const auto collect = [&](const Node& node, const auto& self) -> void {
        all.insert(all.end(), node.mComponents.begin(), node.mComponents.end());
        for (const Node* child : node.mChildren) {
            if (inactiveToo || child->mActiveSelf) self(*child, self);
        }
    };
    collect(*this, collect);
    return all;
}

Data codec::WriteReference(ObjectId id) {
    return id.IsAlive() ? Data::OfInt(static_cast<int64_t>(uint64_t{id.slot} << 32 | id.generation)) : Data();
}

Object* codec::ReadReference(const Data& data, ReadContext& context) {
    if (data.IsNull()) return nullptr;
    if (!context.references) data.Fail("only a template can refer to a scene object");
    return context.references->Resolve(data);
}

}  // namespace keld
