#pragma once

#include "engine/scene/Node.h"

namespace keld {

/// The turns of a node about the x and the y axis, in degrees, for things that stand in a 3D scene. The node's own
/// rotation stays its turn about z; nothing is drawn from these two.
class Orientation3D : public Component {
public:
    float x = 0;
    float y = 0;

    /// The node's component, added when missing.
    static Orientation3D& Of(Node& node) { return node.GetOrAdd<Orientation3D>(); }
    /// 0 and 0 for a node without one.
    static float AboutX(const Node& node);
    static float AboutY(const Node& node);

    void Describe(Fields& fields) override;
};

}  // namespace keld
