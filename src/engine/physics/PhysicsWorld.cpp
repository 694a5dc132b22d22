#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/assets/DataAsset.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

constexpr float kSubStepTime = Time::kFixedDelta / Physics2D::kSubSteps;

struct PhysicsSettings {
    Vec2 gravity;
    /// For each layer, those that it passes through.
    OrderedMap<std::string, std::vector<std::string>> ignore;

    void Describe(Fields& fields) { fields("gravity", gravity)("ignore", ignore); }
};

void StepPhysics() { PhysicsWorld::Instance().Step(); }
// Game code sees bodies exactly where the last step left them; only drawing sees them between steps.
void ShowBodiesExact() { PhysicsWorld::Instance().ShowExact(); }
void ShowBodiesBlended() { PhysicsWorld::Instance().ShowBlended(); }

}  // namespace

REGISTER_SYSTEM(Phase::Input, ShowBodiesExact);
REGISTER_SYSTEM(Phase::Physics, StepPhysics);
REGISTER_SYSTEM(Phase::Layout, ShowBodiesBlended);

PhysicsWorld::PhysicsWorld() {
    const b2BodyDef ground;
    mGround = mBox.CreateBody(&ground);
    mBox.SetContactListener(&mContacts);
    mBox.SetContactFilter(this);
    // A force lasts through all sub-steps, and those are too short for anything to tunnel.
    mBox.SetAutoClearForces(false);
    mBox.SetContinuousPhysics(false);

    const auto settings = ReadDataAsset<PhysicsSettings>("Physics.asset");
    if (!settings) return;
    mBox.SetGravity(ToBox(settings->gravity));
    for (const auto& [layer, others] : settings->ignore) {
        for (const std::string& other : others) Ignore(layer, other);
    }
}

int PhysicsWorld::LayerIndex(const std::string& name) {
    const size_t index = std::ranges::find(mLayers, name, &Layer::name) - mLayers.begin();
    if (index == mLayers.size()) mLayers.push_back({name});
    return static_cast<int>(index);
}

void PhysicsWorld::Ignore(const std::string& first, const std::string& second) {
    const int a = LayerIndex(first), b = LayerIndex(second);
    mLayers[a].ignored.push_back(b);
    mLayers[b].ignored.push_back(a);
    for (b2Contact* contact = mBox.GetContactList(); contact; contact = contact->GetNext())
        contact->GetFixtureA()->Refilter();
}

// Colliders without a rigid body stay where they are put, like the level's pits and slabs: a trigger among them has
// nothing there to sense, and the pair would be tested in every step.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D &first = ColliderOf(*a), &second = ColliderOf(*b);
    const bool isFixedPair = !first.mBody->Rigid() && !second.mBody->Rigid();
    if (isFixedPair && (a->IsSensor() || b->IsSensor())) return false;
    return !Ignores(first.mLayer, second.mLayer);
}

void PhysicsWorld::Add(Joint2D& joint) {
    if (joint.mListing == 0) joint.mListing = ++mJointsListed;
    // Back in its old place, so that joints take hold in the same order however often they were switched off.
    const auto place = std::ranges::upper_bound(mJoints, joint.mListing, {}, &ListedJoint::listing);
    mJoints.insert(place, {joint.mListing, joint});
}

void PhysicsWorld::Synchronise() {
    for (const Ref<Collider2D>& collider : std::exchange(mUnattached, {})) {
        if (collider && collider->IsRunning() && !collider->mBody) collider->Attach();
    }
    const bool layersKept = std::exchange(mLayerChanges, Node::LayerChanges()) == Node::LayerChanges();
    for (PhysicsBody* body : mBodies) body->FollowNode(layersKept);
}

void PhysicsWorld::Step() {
    Synchronise();
    // Those of a wall that was switched off would be visited in every step for as long as the level lasts.
    std::erase_if(mJoints, [](const ListedJoint& listed) {
        Joint2D* joint = listed.joint;
        if (joint && joint->IsRunning()) return false;
        if (joint) joint->mListed = false;
        return true;
    });
    for (const ListedJoint& listed : mJoints) {
        if (!listed.joint->mJoint && listed.joint->IsRunning()) listed.joint->TakeHold();
    }
    // One walk over the bodies for both: the step touches each of them once more at its end.
    std::vector<PhysicsBody*>& limited = mLimited;
    limited.clear();
    for (PhysicsBody* body : mBodies) {
        if (body->mReportsStay) mContacts.AddLasting(*body);
        if (body->mSpeedLimit) limited.push_back(body);
    }
    for (int i = 0; i < Physics2D::kSubSteps; ++i) {
        mBox.Step(kSubStepTime, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
        for (PhysicsBody* body : limited) body->KeepSpeedLimit();
    }
    mBox.ClearForces();

    for (PhysicsBody* body : mBodies) body->MoveNode();
    BreakOverloadedJoints();
    mContacts.Deliver();
}

void PhysicsWorld::BreakOverloadedJoints() {
    for (const ListedJoint& listed : mJoints) {
        Joint2D* joint = listed.joint;
        // A joint of infinite strength, such as a nail, needs no measuring.
        if (joint->mJoint && std::isfinite(joint->mBreakForce) &&
            joint->mJoint->GetReactionForce(1 / kSubStepTime).Length() > joint->mBreakForce)
            joint->Break();
    }
}

void PhysicsWorld::ShowBlended() {
    for (PhysicsBody* body : mBodies) body->ShowBlended(Time::FixedBlend());
}

void PhysicsWorld::ShowExact() {
    for (PhysicsBody* body : mBodies) body->ShowExact();
}

}  // namespace keld
