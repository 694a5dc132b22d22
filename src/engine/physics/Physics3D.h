#pragma once

// Plain 3D physics as data: bodies, box and capsule colliders and a navigation agent, which something else moves.
// Contacts are reported to the listeners of both nodes by whoever detects them (`Physics3D::Report...`).

#include "engine/scene/Node.h"

namespace keld {

class Collider3D;

/// A body that 3D colliders belong to. It keeps its values; nothing integrates them.
class RigidBody3D : public Component {
public:
    float mass = 1;
    bool isKinematic = false;
    Vec3 velocity;

    void Describe(Fields& fields) override;
};

/// A 3D shape of a node, around its world position plus `center`. Rotation is not taken into account.
class Collider3D : public Component {
public:
    bool isTrigger = false;
    Vec3 center;

    /// The point of the shape nearest to `point`; `point` itself when it lies inside.
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;
    Vec3 WorldCenter() const { return GetNode().Position() + center; }
    /// The body at or above the node, or null.
    RigidBody3D* AttachedRigidbody() const { return GetNode().GetInParents<RigidBody3D>(); }

    void Describe(Fields& fields) override;
};

class BoxCollider : public Collider3D {
public:
    Vec3 size{1, 1, 1};

    Vec3 ClosestPoint(Vec3 point) const override;
    void Describe(Fields& fields) override;
};

/// A capsule along the y axis: `height` from end to end, ends of `radius`.
class CapsuleCollider : public Collider3D {
public:
    float radius = 0.5f;
    float height = 2;

    Vec3 ClosestPoint(Vec3 point) const override;
    void Describe(Fields& fields) override;
};

/// A second base for components that want their node's 3D contacts.
class ContactListener3D {
public:
    virtual void OnTriggerEnter3D(Collider3D& /*other*/) {}
    virtual void OnTriggerExit3D(Collider3D& /*other*/) {}
    virtual void OnCollisionEnter3D(Collider3D& /*other*/) {}

protected:
    ~ContactListener3D() = default;
};

/// Tells the running listeners of both colliders' nodes, and of their bodies' nodes, of a contact.
namespace Physics3D {

void ReportTriggerEnter(Collider3D& first, Collider3D& second);
void ReportTriggerExit(Collider3D& first, Collider3D& second);
void ReportCollisionEnter(Collider3D& first, Collider3D& second);

}  // namespace Physics3D

/// How hard an agent tries to keep off others.
enum class ObstacleAvoidanceType { NoObstacleAvoidance, LowQualityObstacleAvoidance, HighQualityObstacleAvoidance };
DESCRIBE_ENUM(ObstacleAvoidanceType, NoObstacleAvoidance, LowQualityObstacleAvoidance, HighQualityObstacleAvoidance)

/// A navigation agent as data: what a path finder would read and report. Nothing here finds a path.
class NavMeshAgent : public Component {
public:
    float radius = 0.5f;
    bool isStopped = false;
    Vec3 velocity;
    bool pathPending = false;
    float remainingDistance = 0;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;

    void Describe(Fields& fields) override;
};

}  // namespace keld
