#pragma once

#include <vector>

#include "engine/physics/PhysicsBody.h"

// Private to the physics sources.

namespace keld {

/// Collects the contacts of a step, during which the world may not change, and hands them to the listeners after it.
class ContactQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Notes the contacts that a body has before a step.
    void AddLasting(PhysicsBody& body);
    void Deliver();

private:
    enum class Kind { CollisionEnter, CollisionStay, TriggerEnter, TriggerExit };
    struct Report {
        Kind kind;
        Ref<Collider2D> own, other;
    };

    void AddBothWays(Kind kind, b2Contact& contact);
    /// True when a listener of the node still wants lasting contacts.
    static bool Tell(Node& node, const Report& report);

    std::vector<Report> mReports;
};

}  // namespace keld
