/*
 * Grows a chain of hinged nodes from its own node towards the car's hook node and redraws the line
 * through them in each late update. OnCreate puts the own node first in the list, so ExcuteOnce
 * and CreateNode can rely on `Nodes.back()`.
 */
#include "level/car/RopeScript.h"

#include "engine/physics/Joint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/World.h"
#include "level/car/CarCtr.h"

namespace keld {

REGISTER_CLASS(RopeScript);

void RopeScript::Describe(Fields& fields) {
    FIELD(distance);
    FIELD(nodePrefab);
}

void RopeScript::OnCreate() {
    const Node* car = World::FindWithTag("Player");
    if (const CarCtr* ctr = car ? car->Get<CarCtr>() : nullptr) player = ctr->mStartTran;
    Nodes.emplace_back(GetNode());
}

void RopeScript::RenderLine() {
    std::vector<Vec2> points;
    for (const Node* node : Nodes) {
        if (node) points.push_back(node->XY());
    }
    if (player) points.push_back(player->XY());
    GetNode().GetOrAdd<LineRenderer>().SetPoints(std::move(points));
}

void RopeScript::ExcuteOnce() {
    // A step of 0 would never close the gap, and the loop below would not end.
    if (!player || distance <= 0) return;
    // With a gap of 5 and a distance of 2, nodes are placed at 2 and 4.
    while (Distance(player->XY(), Nodes.back()->XY()) > distance) {
        if (!CreateNode()) return;
    }
    Nodes.back()->GetOrAdd<HingeJoint2D>().Connect(player->Get<RigidBody2D>());
}

bool RopeScript::CreateNode() {
    Node& last = *Nodes.back();
    const Vec2 position = MoveTowards(last.XY(), player->XY(), distance);
    Node* node = nodePrefab ? nodePrefab.Instantiate(&GetNode(), [&](Node& made) { made.SetXY(position); }) : nullptr;
    if (!node) return false;
    auto& hinge = last.GetOrAdd<HingeJoint2D>();
    hinge.mUseLimits = true;
    hinge.Connect(node->Get<RigidBody2D>());
    Nodes.emplace_back(node);
    return true;
}

}  // namespace keld
