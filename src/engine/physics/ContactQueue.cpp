/*
 * Turns Box2D's contact callbacks into reports and plays them to the listeners once the step is
 * over. `AddLasting` queues the touches that exist before a step, the callbacks add those that
 * begin or end in it, and `Deliver` works through the queue in that order. Reports refer to
 * colliders by `Ref`, tested again before use because an earlier handler may have destroyed one.
 */
#include "engine/physics/ContactQueue.h"

#include <typeinfo>

#include "engine/core/Logging.h"

namespace keld {
namespace {

bool IsTriggered(b2Contact& contact) { return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor(); }

/// The component as a listener, or null. Whether a class listens is kept for each class seen, as a wall's first step
/// asks it of every component of hundreds of bricks, and a cast that fails walks the whole class tree.
ContactListener* AsListener(Component& component) {
    static std::vector<std::pair<const std::type_info*, bool>> listens;
    const std::type_info& type = typeid(component);
    auto known = std::ranges::find_if(listens, [&](const auto& entry) { return *entry.first == type; });
    if (known == listens.end()) {
        known = listens.emplace(listens.end(), &type, dynamic_cast<ContactListener*>(&component) != nullptr);
    }
    // A class known not to listen costs no cast. For one that does, the cast is still needed to
    // find the listener base within this object.
    return known->second ? dynamic_cast<ContactListener*>(&component) : nullptr;
}

}  // namespace

void ContactQueue::BeginContact(b2Contact* contact) {
    AddBothWays(IsTriggered(*contact) ? Kind::TriggerEnter : Kind::CollisionEnter, *contact);
}

void ContactQueue::EndContact(b2Contact* contact) {
    // The end of a solid contact is dropped, as listeners have no call for it.
    if (IsTriggered(*contact)) AddBothWays(Kind::TriggerExit, *contact);
}

void ContactQueue::AddBothWays(Kind kind, b2Contact& contact) {
    Collider2D& a = ColliderOf(*contact.GetFixtureA());
    Collider2D& b = ColliderOf(*contact.GetFixtureB());
    // Each collider is `own` once, so both sides hear of the other.
    mReports.push_back({kind, a, b});
    mReports.push_back({kind, b, a});
}

void ContactQueue::AddLasting(PhysicsBody& body) {
    for (b2ContactEdge* edge = body.Box().GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (!contact.IsTouching() || IsTriggered(contact) || !(body.Box().IsAwake() || edge->other->IsAwake()))
            continue;
        b2Fixture* own = contact.GetFixtureA();
        b2Fixture* other = contact.GetFixtureB();
        // Box2D puts the two fixtures in no order that tells whose they are. Only this body's side
        // is reported; the other body needs a call of its own.
        if (own->GetBody() == edge->other) std::swap(own, other);
        mReports.push_back({Kind::CollisionStay, ColliderOf(*own), ColliderOf(*other)});
    }
}

void ContactQueue::Deliver() {
    // By index and by value: a handler that removes a body adds reports.
    for (size_t i = 0; i < mReports.size(); ++i) {
        const Report report = mReports[i];
        if (!report.own) continue;
        Node& node = report.own->GetNode();
        // Held as a `Ref` because the first `Tell` may destroy the body. A collider on a child
        // node is told there first, then at the body's node; when both are one node, it is told
        // once.
        const Ref<RigidBody2D> rigid = report.own->AttachedBody();
        bool hearsStay = Tell(node, report);
        if (rigid && &rigid->GetNode() != &node) hearsStay |= Tell(rigid->GetNode(), report);
        // Relies on the order of `Kind`: the two collision kinds come before the trigger kinds,
        // which say nothing about lasting contacts.
        if (report.kind <= Kind::CollisionStay && report.own && report.other && report.own->mBody) {
            report.own->mBody->mReportsStay = hearsStay;
        }
    }
    mReports.clear();
}

bool ContactQueue::Tell(Node& node, const Report& report) {
    bool hearsStay = false;
    for (size_t i = 0; node.IsAlive() && i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        auto* listener = AsListener(component);
        if (!listener) continue;
        if (component.IsRunning() && report.own && report.own->IsRunning() && report.other &&
            report.other->IsRunning()) {
            Guarded("contact", [&] {
                switch (report.kind) {
                    case Kind::CollisionEnter: return listener->OnCollisionEnter(*report.other);
                    case Kind::CollisionStay: return listener->OnCollisionStay(*report.other);
                    case Kind::TriggerEnter: return listener->OnTriggerEnter(*report.other);
                    case Kind::TriggerExit: return listener->OnTriggerExit(*report.other);
                }
            });
        }
        // A listener that is not running still counts. The flag starts true, so the base
        // `OnCollisionStay` has to be called once before it can clear it.
        hearsStay |= listener->mHearsStay;
    }
    return hearsStay;
}

}  // namespace keld
