/*
 * Holds a node's turns about x and y as described fields, read as 0 where the component is absent.
 */
#include "engine/scene/Orientation3D.h"

namespace keld {

REGISTER_CLASS(Orientation3D);

float Orientation3D::AboutX(const Node& node) {
    // Looks at this node only; a parent's turn is not added.
    const auto* orientation = node.Get<Orientation3D>();
    return orientation ? orientation->x : 0;
}

float Orientation3D::AboutY(const Node& node) {
    const auto* orientation = node.Get<Orientation3D>();
    return orientation ? orientation->y : 0;
}

void Orientation3D::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("x", x)("y", y);
}

}  // namespace keld
