/*
 * Checks the 3D helpers by their plain results: closest points on colliders, the spreading of
 * contact reports, angles about X and Y, and named floats of a material. No simulation decides the
 * contacts here; the test reports them by hand and reads the trail that each listener has written.
 */
#include "engine/physics/Physics3D.h"

#include "engine/render/MaterialFloats.h"
#include "engine/scene/Orientation3D.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

/// Writes down the 3D contacts of its node.
struct Contacts : Component, ContactListener3D {
    // Each call adds a mark and the other node's name, so one string shows what came and in which
    // order.
    std::string trail;
    void OnTriggerEnter3D(Collider3D& other) override { trail += "+" + other.GetNode().Name(); }
    void OnTriggerExit3D(Collider3D& other) override { trail += "-" + other.GetNode().Name(); }
    void OnCollisionEnter3D(Collider3D& other) override { trail += "!" + other.GetNode().Name(); }
};

struct Physics3DTest : EngineTest {};

TEST_F(Physics3DTest, ClosestPointsOfABoxAndACapsule) {
    Node& boxNode = Node::Create("box");
    boxNode.SetPosition({2, 0, 0});
    auto& box = boxNode.Add<BoxCollider>();
    box.size = {2, 2, 2};
    // The box spans x from 1 to 3 and y and z from -1 to 1, and each coordinate is clamped to
    // that. A point inside comes back unchanged.
    EXPECT_EQ(box.ClosestPoint({10, 0.5f, -5}), (Vec3{3, 0.5f, -1}));
    EXPECT_EQ(box.ClosestPoint({2.5f, 0, 0}), (Vec3{2.5f, 0, 0}));

    auto& capsule = Node::Create("capsule").Add<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 3;
    EXPECT_EQ(capsule.ClosestPoint({2, 0.5f, 0}), (Vec3{0.5f, 0.5f, 0}));
    // The height includes the round ends, so a capsule of height 3 tops out at 1.5.
    EXPECT_EQ(capsule.ClosestPoint({0, 5, 0}), (Vec3{0, 1.5f, 0}));
    EXPECT_EQ(capsule.ClosestPoint({0.1f, 0, 0}), (Vec3{0.1f, 0, 0}));
}

TEST_F(Physics3DTest, ContactsReachBothNodesAndTheBodyAbove) {
    Node& body = Node::Create("body");
    body.Add<RigidBody3D>();
    auto& bodyContacts = body.Add<Contacts>();
    Node& part = Node::Create("part", &body);
    // This collider's node has no body of its own; the body sits on the parent, which must hear of
    // the contact as well.
    auto& own = part.Add<BoxCollider>();
    auto& partContacts = part.Add<Contacts>();
    Node& wall = Node::Create("wall");
    auto& other = wall.Add<BoxCollider>();
    auto& wallContacts = wall.Add<Contacts>();
    Frames(1);

    Physics3D::ReportTriggerEnter(own, other);
    Physics3D::ReportCollisionEnter(own, other);
    Physics3D::ReportTriggerExit(own, other);
    EXPECT_EQ(partContacts.trail, "+wall!wall-wall");
    EXPECT_EQ(bodyContacts.trail, "+wall!wall-wall");
    // The wall is told of the node that carries the collider, not of the body above it.
    EXPECT_EQ(wallContacts.trail, "+part!part-part");
}

TEST_F(Physics3DTest, TurnsAboutXAndYAndMaterialFloatsAreData) {
    Node& node = Node::Create("thing");
    // A node whose turn has not been set reads as 0.
    EXPECT_EQ(Orientation3D::AboutY(node), 0);
    Orientation3D::Of(node).x = 90;
    Orientation3D::Of(node).y = 45;
    EXPECT_EQ(Orientation3D::AboutX(node), 90);
    EXPECT_EQ(Orientation3D::AboutY(node), 45);

    auto& material = node.Add<MaterialFloats>();
    // A float that was not set gives the fallback.
    EXPECT_EQ(material.GetFloat("_Arc1", -1), -1);
    material.SetFloat("_Arc1", 270);
    material.SetFloat("_Angle", 45);
    EXPECT_EQ(material.GetFloat("_Arc1"), 270);
    EXPECT_TRUE(material.HasFloat("_Angle"));
}

}  // namespace
}  // namespace keld
