/*
 * Changes and searches the node tree. `Link` and `Unlink` keep a node's parent pointer and its
 * parent's child list in step, and `SetParent` builds on them, then tells components and refreshes
 * the active state. Lookups walk the same pointers; the hidden top node is the parent of all roots
 * and stays out of paths.
 */
#include <algorithm>

#include "engine/core/Logging.h"
#include "engine/scene/Node.h"
#include "engine/scene/UpdateLists.h"
#include "engine/scene/World.h"

namespace keld {

void Node::Link(Node& parent) {
    mParent = &parent;
    parent.mChildren.push_back(this);
    MarkMoved();
}

// Needs a parent, and must run before `Link` overwrites `mParent`.
void Node::Unlink() {
    std::erase(mParent->mChildren, this);
    mParent = nullptr;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    Node& next = parent ? *parent : World::Top();
    if (!IsAlive() || &next == mParent) return;
    // `IsUnder` is true for the node itself too, so this rules out every cycle.
    if (!next.IsAlive() || next.IsUnder(*this)) return LogError("{} cannot be put under {}", Path(), next.Path());

    // Read before the move, while the old parents still determine these values.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    Node& previous = *mParent;
    Unlink();
    Link(next);
    if (keepWorld) {
        const Vec2 outer = next.WorldScale();
        // A world scale of 6 under an outer 2 becomes a local 3; a zero outer scale gives 0
        // instead of dividing by it.
        SetLocalScale({outer.x == 0 ? 0 : scale.x / outer.x, outer.y == 0 ? 0 : scale.y / outer.y});
        SetRotation(rotation);
        SetPosition(position);
    }
    previous.NotifyChildrenChanged();
    next.NotifyChildrenChanged();
    for (size_t i = 0; i < mComponents.size(); ++i)
        UpdateLists::Call(*mComponents[i], &Component::OnParentChanged, keepWorld);
    RefreshActive();
}

Node* Node::Child(int index) const { return index >= 0 && index < ChildCount() ? mChildren[index] : nullptr; }

int Node::SiblingIndex() const {
    if (!mParent) return 0;
    return static_cast<int>(std::ranges::find(mParent->mChildren, this) - mParent->mChildren.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    std::erase(siblings, this);
    // The node is already out of the list, so the count is that of the others: with three
    // siblings, index 9 clamps to 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, mParent->ChildCount()), this);
    mParent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto follow = [&](const Node* node) {
        return !node || slash == path.npos ? const_cast<Node*>(node) : node->Find(path.substr(slash + 1));
    };
    if (step == ".") return follow(this);
    if (step == "..") return follow(Parent());
    for (const Node* child : mChildren) {
        // Siblings may share a name: if "Body/Arm" fails under the first "Body", the next one is
        // tried.
        if (Node* found = child->mName == step ? follow(child) : nullptr) return found;
    }
    return nullptr;
}

// Searches level by level, so a shallower match wins over a deeper one.
Node* Node::FindDeep(std::string_view name) const {
    std::vector<Node*> queue = mChildren;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node& node = *queue[i];
        if (node.mName == name) return queue[i];
        queue.insert(queue.end(), node.mChildren.begin(), node.mChildren.end());
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (mParent && mParent->IsUnder(ancestor)); }

std::string Node::Path() const { return Parent() ? mParent->Path() + "/" + mName : mName; }

}  // namespace keld
