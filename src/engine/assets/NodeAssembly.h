#pragma once

#include <vector>

#include "engine/assets/NodeRecipe.h"
#include "engine/scene/Node.h"

namespace keld {

/// A tree of nodes while it is put together: asleep until `Wake`, and destroyed if that never comes.
class NodeAssembly final : private ReferenceResolver {
public:
    explicit NodeAssembly(Node* parent);
    ~NodeAssembly();
    NodeAssembly(const NodeAssembly&) = delete;
    NodeAssembly& operator=(const NodeAssembly&) = delete;

    /// Use one of these, once. Both throw `DataError`.
    void Build(const NodeRecipe& recipe);
    void Copy(const Node& source);

    Node& Root() const { return *mRoot; }
    /// Lets the components' `OnCreate` and `OnEnable` run.
    Node& Wake();
    /// Makes the root's children roots of the scene, wakes them together and drops the root.
    void WakeAsScene();

private:
    /// A node with the recipe it came from, and the components that stand for the recipe's extras.
    struct Made {
        Node* node;
        const NodeRecipe* recipe;
        std::vector<Component*> extras;
    };

    void CreateNodes(Node& node, const NodeRecipe& recipe);
    void ReadFields(const Made& made);
    void Bind(Node& node, const Data& bind) const;
    void CopyShape(Node& node, const Node& source);
    Object* Resolve(const Data& reference) override;
    Node* FindFromHere(const std::string& path) const;

    Node* mRoot;
    bool mAwake = false;
    std::vector<Made> mMade;
    /// The node whose fields are being read.
    Node* mReading = nullptr;
    /// While copying: each source object with its copy.
    std::vector<std::pair<const Object*, Object*>> mCopies;
};

}  // namespace keld
