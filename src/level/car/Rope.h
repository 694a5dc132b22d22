#pragma once

#include "engine/assets/Template.h"

namespace keld {

class RigidBody2D;

/// Which template each segment of a rope uses.
enum class SegmentSelectionMode { RoundRobin, Random };
DESCRIBE_ENUM(SegmentSelectionMode, RoundRobin, Random)

/// How a span whose length is no whole number of segments is filled.
enum class LineOverflowMode { Round, Shrink, Extend };
DESCRIBE_ENUM(LineOverflowMode, Round, Shrink, Extend)

/// A line of upright sprite segments, which are its node's children, laid along a list of points and, with physics,
/// hinged to each other.
class Rope : public Component {
public:
    /// Builds the segments anew; at least one, however short the line.
    void UpdateRope();
    /// Null without segments or physics.
    RigidBody2D* FirstBody() const;
    RigidBody2D* LastBody() const;
    void Describe(Fields& fields) override;

    /// The first one's height is the length of a segment.
    std::vector<Template> SegmentsPrefabs;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    bool useBendLimit = true;
    int bendLimit = 45;
    /// An end may be hung up, at a point in the rope's space.
    bool HangFirstSegment = false, HangLastSegment = false;
    Vec2 FirstSegmentConnectionAnchor, LastSegmentConnectionAnchor;
    /// Segments overlap (below 0) or gape by this share of their length.
    float overlapFactor = 0;
    /// In the rope's space.
    std::vector<Vec2> nodes{{-3, 0}, {3, 0}};
    bool WithPhysics = true;
    float mRopeGravityScale = 1, mRopeMass = 1;

private:
    void DestroyChildren();
    float SegmentLength() const;
    int SegmentCount(float segments) const;
    /// `bend` is the turn, in degrees, from the segment before.
    void AddSegment(Vec2 center, float angle, float bend, float length);
    void AddJoint(float bend, float length, RigidBody2D& previous, Node& segment) const;
    void UpdateEndsJoints();
    void Hang(RigidBody2D& segment, Vec2 anchor);
    /// The first segment other than `skip` that covers the world point, or null.
    RigidBody2D* GetConnectedObject(Vec2 point, const RigidBody2D& skip) const;
};

}  // namespace keld
