/*
 * Builds a rope of segments along the points in `nodes`, in place of the children it had before.
 * UpdateRope measures a segment, works out how many go into each span and adds them in order,
 * which makes the last child the one to join the next segment to. With physics on, neighbours are
 * hinged together, and the ends are hung from their anchors once all segments exist.
 */
#include "level/car/Rope.h"

#include "app/util/RandomHelper.h"
#include "engine/core/Logging.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/SpriteRenderer.h"

namespace keld {
namespace {

/// Segments are drawn upright.
constexpr float kUpright = 90;

// Passes null on, so that the first segment finds no previous body and gets no joint.
RigidBody2D* BodyOf(const Node* segment) { return segment ? segment->Get<RigidBody2D>() : nullptr; }

}  // namespace

REGISTER_CLASS(Rope);

void Rope::Describe(Fields& fields) {
    FIELD(SegmentsPrefabs);
    FIELD(SegmentsMode);
    FIELD(OverflowMode);
    FIELD(useBendLimit);
    FIELD(bendLimit);
    FIELD(HangFirstSegment);
    FIELD(FirstSegmentConnectionAnchor);
    FIELD(HangLastSegment);
    FIELD(LastSegmentConnectionAnchor);
    FIELD(overlapFactor);
    FIELD(nodes);
    FIELD(WithPhysics);
    FIELD(mRopeGravityScale);
    FIELD(mRopeMass);
}

RigidBody2D* Rope::FirstBody() const { return BodyOf(GetNode().Child(0)); }
RigidBody2D* Rope::LastBody() const { return BodyOf(GetNode().Child(GetNode().ChildCount() - 1)); }

// The loop ends only because DestroyNow takes the segment out of the children at once.
void Rope::DestroyChildren() {
    while (Node* segment = GetNode().Child(0)) segment->DestroyNow();
}

// Measures a throwaway instance of the first prefab, and gives 0 without a prefab or sprite. A
// negative overlapFactor moves segments closer together: a height of 0.5 with -0.2 gives 0.4.
float Rope::SegmentLength() const {
    Node* sample = SegmentsPrefabs.empty() ? nullptr : SegmentsPrefabs.front().Instantiate();
    if (!sample) return 0;
    const auto* sprite = sample->Get<SpriteRenderer>();
    const float height = sprite ? sprite->Bounds().height : 0;
    sample->DestroyNow();
    return height * (1 + overlapFactor);
}

// For 2.3 segments Round gives 2, Extend 3 and the remaining mode 2; for 2.7 they give 3, 3 and 2.
int Rope::SegmentCount(float segments) const {
    if (OverflowMode == LineOverflowMode::Round) return RoundToInt(segments);
    return OverflowMode == LineOverflowMode::Extend ? CeilToInt(segments) : TruncToInt(segments);
}

void Rope::UpdateRope() {
    DestroyChildren();
    const float length = SegmentLength();
    // Stops before the division by the length below. The old segments are already gone by then.
    if (length <= 0) return LogError("Rope Segments Prefabs is Empty");

    float lastAngle = 0;
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Vec2 span = nodes[i + 1] - nodes[i];
        // If the rope is still empty at the last span, that span gets one segment however short it
        // is.
        const bool isLastChance = i + 2 == nodes.size() && GetNode().ChildCount() == 0;
        const int count = std::max(SegmentCount(span.Length() / length), isLastChance ? 1 : 0);
        for (int k = 0; k < count; ++k) {
            // Centres lie half a segment in: with a length of 0.4 they are at 0.2, 0.6 and 1.0
            // along the span.
            AddSegment(nodes[i] + span.Normalized() * length * (k + 0.5f), span.Angle(),
                       DeltaAngle(lastAngle, span.Angle()), length);
            // Only the first segment of a span carries the bend at the corner; for those after it
            // the difference is 0.
            lastAngle = span.Angle();
        }
    }
    UpdateEndsJoints();
}

void Rope::AddSegment(Vec2 center, float angle, float bend, float length) {
    const int number = GetNode().ChildCount();
    const int kinds = static_cast<int>(SegmentsPrefabs.size());
    // Outside the random mode the prefabs take turns, beginning with the second: of 3 kinds, the
    // segments use 1, 2, 0, 1 and so on.
    const int kind =
        SegmentsMode == SegmentSelectionMode::Random ? RandomHelper::RandomRange(0, kinds) : (number + 1) % kinds;
    // Read before the new segment is made, because that one then becomes the last child.
    RigidBody2D* previous = LastBody();
    Node* segment = SegmentsPrefabs[kind].Instantiate(&GetNode(), [&](Node& node) {
        node.SetName(fmt::format("Segment_{}", number));
        node.SetLocalXY(center);
        node.SetLocalRotation(angle - kUpright);
    });
    if (!segment || !WithPhysics) return;
    auto& body = segment->GetOrAdd<RigidBody2D>();
    body.SetGravityScale(mRopeGravityScale);
    body.SetMass(mRopeMass);
    body.SetFreezeRotation(true);
    if (previous) AddJoint(bend, length, *previous, *segment);
}

void Rope::AddJoint(float bend, float length, RigidBody2D& previous, Node& segment) const {
    auto& hinge = segment.Add<HingeJoint2D>();
    hinge.mAutoConnectedAnchor = false;
    // Segments run along their own y axis, so the lower end of the new one meets the upper end of
    // the previous one, each half a length from its centre.
    hinge.mAnchor = {0, -length / 2};
    hinge.mConnectedAnchor = {0, length / 2};
    hinge.mUseLimits = useBendLimit;
    // The limits are centred on the bend at which the rope was laid: a bend of 30 with a limit of
    // 45 allows -15 to 75.
    hinge.mLowerAngle = bend - bendLimit;
    hinge.mUpperAngle = bend + bendLimit;
    hinge.Connect(&previous);
}

void Rope::UpdateEndsJoints() {
    if (!WithPhysics || !FirstBody()) return;
    if (HangFirstSegment) Hang(*FirstBody(), FirstSegmentConnectionAnchor);
    // In a rope of one segment the first and last body are the same, and it can be hung by both
    // anchors.
    if (HangLastSegment) Hang(*LastBody(), LastSegmentConnectionAnchor);
}

void Rope::Hang(RigidBody2D& segment, Vec2 anchor) {
    // The anchor is given in the rope's space, but the hinge needs it in the segment's, so it goes
    // through world space.
    const Vec2 point = GetNode().ToWorld(anchor);
    auto& hinge = segment.GetNode().Add<HingeJoint2D>();
    hinge.mAnchor = segment.GetNode().ToLocal(point);
    hinge.mHoldsWorld = true;
    hinge.Connect(GetConnectedObject(point, segment));
}

// Takes the first body under the rope whose sprite covers the point, and null if there is none.
// `skip` keeps a segment from being connected to itself.
RigidBody2D* Rope::GetConnectedObject(Vec2 point, const RigidBody2D& skip) const {
    for (RigidBody2D* body : GetNode().GetAllInChildren<RigidBody2D>()) {
        const auto* sprite = body->Sibling<SpriteRenderer>();
        if (body != &skip && sprite && sprite->Bounds().Contains(point)) return body;
    }
    return nullptr;
}

}  // namespace keld
