/*
 * Passes reported 3D contacts on to listeners and works out nearest points on upright boxes and
 * capsules. A report goes both ways: `Report` calls `Tell` for each side, and `TellNode` then
 * calls the listeners on the collider's node and on its body's. Listeners may destroy or switch
 * off what is involved, so this is checked again between calls.
 */
#include "engine/physics/Physics3D.h"

#include <algorithm>

#include "engine/core/Logging.h"

namespace keld {
namespace {

REGISTER_CLASS(RigidBody3D);
REGISTER_CLASS(BoxCollider);
REGISTER_CLASS(CapsuleCollider);
REGISTER_CLASS(NavMeshAgent);

enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };

void TellNode(Node& node, Collider3D& other, Kind kind) {
    const std::vector<Component*> components = node.Components();
    for (Component* component : components) {
        auto* listener = dynamic_cast<ContactListener3D*>(component);
        // Asked anew for each listener, as an earlier one may have switched off either side; that
        // silences the rest, for exits too.
        if (!listener || !component->IsRunning() || !other.IsRunning()) continue;
        Guarded("contact", [&] {
            switch (kind) {
                case Kind::TriggerEnter: return listener->OnTriggerEnter3D(other);
                case Kind::TriggerExit: return listener->OnTriggerExit3D(other);
                case Kind::CollisionEnter: return listener->OnCollisionEnter3D(other);
            }
        });
    }
}

void Tell(Collider3D& own, Collider3D& other, Kind kind) {
    const Ref<Node> node = &own.GetNode();
    TellNode(own.GetNode(), other, kind);
    // Once a listener has destroyed the node, `own` must not be read. A body on the collider's own
    // node is left out, or its listeners would hear of the contact twice.
    RigidBody3D* body = node ? own.AttachedRigidbody() : nullptr;
    if (node && body && &body->GetNode() != node.Get()) TellNode(body->GetNode(), other, kind);
}

void Report(Collider3D& first, Collider3D& second, Kind kind) {
    const Ref<Collider3D> a = &first, b = &second;
    Tell(first, second, kind);
    if (a && b) Tell(second, first, kind);
}

}  // namespace

void RigidBody3D::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("mass", mass)("isKinematic", isKinematic)("velocity", velocity);
}

void Collider3D::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isTrigger", isTrigger)("center", center);
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
    const Vec3 middle = WorldCenter(), half = size * 0.5f;
    return {std::clamp(point.x, middle.x - half.x, middle.x + half.x),
            std::clamp(point.y, middle.y - half.y, middle.y + half.y),
            std::clamp(point.z, middle.z - half.z, middle.z + half.z)};
}

void BoxCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields("size", size);
}

Vec3 CapsuleCollider::ClosestPoint(Vec3 point) const {
    const Vec3 middle = WorldCenter();
    // Half the straight part, or 0 for a capsule no higher than its two ends, which makes it a
    // sphere. Radius 0.5 and height 2 give 0.5, and a point 3 to the right of the middle comes out
    // 0.5 to the right.
    const float reach = std::max(0.f, height / 2 - radius);
    const Vec3 axisPoint{middle.x, std::clamp(point.y, middle.y - reach, middle.y + reach), middle.z};
    const Vec3 away = point - axisPoint;
    const float distance = away.Length();
    return distance <= radius ? point : axisPoint + away * (radius / distance);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields("radius", radius)("height", height);
}

void NavMeshAgent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("radius", radius)("isStopped", isStopped)("obstacleAvoidanceType", obstacleAvoidanceType);
}

namespace Physics3D {

void ReportTriggerEnter(Collider3D& first, Collider3D& second) { Report(first, second, Kind::TriggerEnter); }
void ReportTriggerExit(Collider3D& first, Collider3D& second) { Report(first, second, Kind::TriggerExit); }
void ReportCollisionEnter(Collider3D& first, Collider3D& second) { Report(first, second, Kind::CollisionEnter); }

}  // namespace Physics3D
}  // namespace keld
