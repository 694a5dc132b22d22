/*
 * Keeps a scene node and its Box2D body in agreement, in both directions. `FollowNode` carries the
 * game's changes to the body before a step, and `MoveNode` carries the result back after it;
 * `ShowBlended` and `ShowExact` shift the node for drawing and undo that. `mVersion` tells the two
 * directions apart: it holds the node's transform version as this class last saw or wrote it, so a
 * different version means that something else moved the node. Each collider has one fixture, which
 * is rebuilt when the node's scale changes.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>

#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace keld {
namespace {

/// Box2D wraps polygons in a skin. Shrunk by this much, boxes laid edge to edge touch without pushing each other apart.
constexpr float kBoxInset = b2_polygonRadius - b2_linearSlop / 3;
constexpr float kSmallestExtent = 0.01f;
constexpr float kSmallestMass = 0.0001f;
/// The turning inertia of a unit mass that has no solid shape.
constexpr float kShapelessInertia = 0.1f;
/// Differences below these are the rounding of a trip through the node's transform.
constexpr float kSamePosition = 1e-4f, kSameAngle = 1e-2f;

b2BodyType BoxType(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

void SetMass(b2Body& body, float mass) {
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // Scales the inertia that Box2D found for the fixtures along with the mass: if they weigh 2
    // and the body is to weigh 6, it triples. Without a solid fixture there is nothing to scale.
    data.I = data.mass > 0 ? data.I * mass / data.mass : mass * kShapelessInertia;
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace

PhysicsBody::PhysicsBody(Node& node, RigidBody2D* rigid)
    : mNode(node),
      mRigid(rigid),
      mCurrent{node.XY(), node.Rotation()},
      mVersion(node.TransformVersion()),
      mScale(node.WorldScale()) {
    mPrevious = mCurrent;
    b2BodyDef definition;
    definition.position = ToBox(mCurrent.position);
    definition.angle = mCurrent.degrees * kDegToRad;
    mBox = PhysicsWorld::Instance().Box().CreateBody(&definition);
    PhysicsWorld::Instance().Add(*this);
    ApplySettings();
}

PhysicsBody::~PhysicsBody() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    // `DestroyBody` destroys the attached joints too, so their components must drop the pointers
    // first. An empty `mJoint` also lets a later step take hold again.
    for (b2JointEdge* edge = mBox->GetJointList(); edge; edge = edge->next) {
        reinterpret_cast<Joint2D*>(edge->joint->GetUserData().pointer)->mJoint = nullptr;
    }
    world.Box().DestroyBody(mBox);
    world.Remove(*this);
    // The fixtures went with the body. `Synchronise` attaches only colliders whose `mBody` is
    // null, so it is cleared before they are handed over.
    for (Collider2D* collider : mColliders) {
        collider->mBody = nullptr;
        collider->mFixture = nullptr;
        world.AttachLater(*collider);
    }
}

void PhysicsBody::Add(Collider2D& collider) {
    // The fixture is placed relative to the node, so the body must be where the node is. The new
    // collider joins the list only afterwards, because a change of scale makes `Teleport` destroy
    // the fixture of each one listed.
    FollowNode();
    mColliders.push_back(&collider);
    collider.mBody = this;
    CreateFixture(collider);
    ApplySettings();
}

void PhysicsBody::Remove(Collider2D& collider) {
    std::erase(mColliders, &collider);
    mBox->DestroyFixture(std::exchange(collider.mFixture, nullptr));
    collider.mBody = nullptr;
    ApplySettings();
}

void PhysicsBody::CreateFixture(Collider2D& collider) {
    const Node& node = collider.GetNode();
    const Vec2 scale(std::abs(node.WorldScale().x), std::abs(node.WorldScale().y));
    // From the world into the body's frame: one unit above a node turned by 90 degrees becomes (1,
    // 0).
    const b2Vec2 center = ToBox((node.ToWorld(collider.mOffset) - mNode.XY()).Rotated(-mNode.Rotation()));
    // Box2D bodies have no scale, so it goes into the size. With Box2D's default settings a half
    // width of 0.5 shrinks to about 0.4917, and the skin of 0.01 brings it back to about 0.5017;
    // the slight overlap of neighbours stays within the slop that the solver tolerates.
    const Vec2 half = collider.mShape.size * scale / 2 - Vec2::All(kBoxInset);

    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = std::max(collider.mShape.radius * std::max(scale.x, scale.y), kSmallestExtent);
    b2PolygonShape box;
    box.SetAsBox(std::max(half.x, kSmallestExtent), std::max(half.y, kSmallestExtent), center,
                 (node.Rotation() - mNode.Rotation()) * kDegToRad);

    b2FixtureDef definition;
    definition.shape = collider.mShape.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
    definition.isSensor = collider.mIsTrigger;
    definition.density = collider.mIsTrigger ? 0 : 1;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.mLayerName = node.Layer();
    collider.mLayer = PhysicsWorld::Instance().LayerIndex(node.Layer());
    collider.mFixture = mBox->CreateFixture(&definition);
}

void PhysicsBody::ApplySettings() {
    const BodyType type = mRigid ? mRigid->mType : BodyType::Static;
    // Box2D tests only pairs with a dynamic body, one of them awake, so a pure trigger is a weightless dynamic one. It
    // may sleep where it stands: whatever comes into it is awake, and a trigger that is moved wakes up.
    const bool onlySenses =
        type != BodyType::Dynamic && !mColliders.empty() && std::ranges::all_of(mColliders, &Collider2D::IsTrigger);
    mBox->SetType(onlySenses ? b2_dynamicBody : BoxType(type));
    mBox->SetGravityScale(type == BodyType::Dynamic ? mRigid->mGravityScale : 0);
    if (mRigid) {
        mBox->SetLinearDamping(mRigid->mLinearDamping);
        mBox->SetAngularDamping(mRigid->mAngularDamping);
        mBox->SetFixedRotation(mRigid->mFreezeRotation);
    }
    // Comes after the type and the fixed rotation, since changing either makes Box2D work out the
    // mass from the fixtures again.
    SetMass(*mBox, mRigid ? std::max(mRigid->mMass, kSmallestMass) : 1);
    for (Collider2D* collider : mColliders) {
        const PhysicsMaterial2D& material = mRigid ? mRigid->mMaterial : collider->mMaterial;
        collider->mFixture->SetFriction(material.friction);
        collider->mFixture->SetRestitution(material.bounciness);
    }
    // A contact keeps the friction and restitution mixed when it began, so those that exist must
    // be told to mix them anew.
    for (b2ContactEdge* edge = mBox->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
    mBox->SetAwake(true);
}

void PhysicsBody::FollowNode(bool layersKept) {
    if (WasMoved()) Teleport();
    if (layersKept) return;
    for (Collider2D* collider : mColliders) {
        const std::string& layer = collider->GetNode().Layer();
        if (layer == collider->mLayerName) continue;
        collider->mLayerName = layer;
        collider->mLayer = PhysicsWorld::Instance().LayerIndex(layer);
        // Makes Box2D ask `ShouldCollide` again, which reads `mLayer`; the new index must be in
        // place by then.
        collider->mFixture->Refilter();
        mBox->SetAwake(true);
    }
}

void PhysicsBody::Teleport() {
    mVersion = mNode.TransformVersion();
    // Otherwise `ShowExact` would put the node back where the last step left it, over the game's
    // own placing.
    mBlended = false;
    const Placement placed{mNode.XY(), mNode.Rotation()};
    if (Distance(placed.position, mCurrent.position) > kSamePosition ||
        std::abs(DeltaAngle(placed.degrees, mCurrent.degrees)) > kSameAngle) {
        // Both are set, so that drawing does not blend across the jump.
        mPrevious = mCurrent = placed;
        mBox->SetTransform(ToBox(placed.position), placed.degrees * kDegToRad);
        mBox->SetAwake(true);
    }
    if (mScale == mNode.WorldScale()) return;
    mScale = mNode.WorldScale();
    for (Collider2D* collider : mColliders) {
        mBox->DestroyFixture(collider->mFixture);
        CreateFixture(*collider);
    }
    ApplySettings();
}

void PhysicsBody::MoveTo(Vec2 position) {
    FollowNode();
    mBox->SetTransform(ToBox(position), mBox->GetAngle());
    mBox->SetAwake(true);
    // `mPrevious` and `mCurrent` stay as they are, unlike in `Teleport`, so for a body that is not
    // static the next `MoveNode` counts the jump as movement.
    Place({position, mCurrent.degrees});
}

// As SetXY and SetRotation do it, with the same sums.
void PhysicsBody::Place(Placement placement) {
    if (const Node* parent = mNode.Parent()) {
        const ParentFrame& frame = FrameOf(*parent);
        mNode.SetLocalXY(frame.inverse.Apply(placement.position));
        // Under a mirrored parent at 30 degrees, a world angle of 50 becomes (50 - 30) * -1 = -20
        // locally, and 30 + -20 * -1 gives 50 again.
        if (placement.degrees != frame.degrees + mNode.LocalRotation() * frame.direction)
            mNode.SetLocalRotation((placement.degrees - frame.degrees) * frame.direction);
    } else {
        mNode.SetXY(placement.position);
        if (placement.degrees != mNode.Rotation()) mNode.SetRotation(placement.degrees);
    }
    // Without this, the class would take its own write for a move by the game.
    mVersion = mNode.TransformVersion();
}

const PhysicsBody::ParentFrame& PhysicsBody::FrameOf(const Node& parent) {
    // The version moves whenever the parent or one above it has moved.
    const uint32_t version = parent.TransformVersion();
    if (mParentFrame.parent == parent.Id() && mParentFrame.version == version) return mParentFrame;
    const Affine& world = parent.WorldMatrix();
    mParentFrame = {parent.Id(), version, parent.Rotation(), world.Determinant() < 0 ? -1.0f : 1.0f, world.Inverse()};
    return mParentFrame;
}

void PhysicsBody::KeepSpeedLimit() {
    if (!mSpeedLimit) return;
    const b2Vec2 most(*mSpeedLimit, *mSpeedLimit);
    // Limits each axis by itself: with a limit of 5, (8, -3) becomes (5, -3).
    mBox->SetLinearVelocity(b2Clamp(mBox->GetLinearVelocity(), -most, most));
}

void PhysicsBody::MoveNode() {
    mSpeedLimit.reset();
    // Done before the early returns, so that a body at rest has a `LastMove` of zero and is no
    // longer blended.
    mPrevious = mCurrent;
    if (mBox->GetType() == b2_staticBody) return;
    const Placement stepped{FromBox(mBox->GetPosition()), mBox->GetAngle() * kRadToDeg};
    if (stepped == mCurrent) return;
    mCurrent = stepped;
    Place(stepped);
}

void PhysicsBody::ShowBlended(float blend) {
    if (mPrevious == mCurrent || WasMoved()) return;
    // From x = 2 to x = 3, a blend of 0.25 shows 2.25. Box2D does not wrap its angles, so degrees
    // need no shortest way round.
    Place({Lerp(mPrevious.position, mCurrent.position, blend), Lerp(mPrevious.degrees, mCurrent.degrees, blend)});
    mBlended = true;
}

void PhysicsBody::ShowExact() {
    // The mark is cleared in either case, but a node that the game has moved since drawing keeps
    // its new place for `FollowNode` to pick up.
    if (std::exchange(mBlended, false) && !WasMoved()) Place(mCurrent);
}

}  // namespace keld
