#pragma once

#include "engine/assets/Template.h"

namespace keld {

/// A plain rope: a line drawn through hinged nodes, grown from its own node to the car's hook point.
class RopeScript : public Component {
public:
    /// Adds nodes until the last is within `distance` of the car, and hinges that one to it.
    void ExcuteOnce();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override { RenderLine(); }
    void RenderLine();
    /// False when no node can be made.
    bool CreateNode();

    float distance = 2;
    /// A node with a body and a hinge.
    Template nodePrefab;
    Ref<Node> player;
    std::vector<Ref<Node>> Nodes;
};

}  // namespace keld
