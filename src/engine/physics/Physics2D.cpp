/*
 * Answers overlap and sweep questions about the Box2D world, and passes gravity and layer settings
 * through to `PhysicsWorld`. A query builds a shape in world coordinates for `OverlapQuery::Run`,
 * which collects the colliders and sorts them by distance; a sweep is one long overlap. The hits
 * live in a shared list that the next query overwrites, so the public functions copy them out.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace keld::Physics2D {
namespace {

/// Farther than any scene reaches, yet near enough for a float to keep the box's width.
constexpr float kCastDistance = 500;

/// Finds the colliders that overlap a shape given in world coordinates.
class OverlapQuery : public b2QueryCallback {
public:
    static const std::vector<Hit2D>& Run(const b2Shape& shape, Vec2 center) {
        OverlapQuery& query = Global<OverlapQuery>();
        query.mShape = &shape;
        query.mHits.clear();
        b2AABB bounds;
        shape.ComputeAABB(&bounds, query.mIdentity, 0);
        // Waiting colliders are attached and bodies moved to their nodes first, or a node moved
        // since the last step would be found at its old place.
        PhysicsWorld::Instance().Synchronise();
        PhysicsWorld::Instance().Box().QueryAABB(&query, bounds);
        for (Hit2D& hit : query.mHits) hit.point = hit.collider->ClosestPoint(center);
        std::ranges::stable_sort(query.mHits, {}, [center](const Hit2D& hit) { return Distance(hit.point, center); });
        return query.mHits;
    }

private:
    bool ReportFixture(b2Fixture* fixture) override {
        // `QueryAABB` offers whatever has a box near the bounds, so the exact shapes decide here.
        if (b2TestOverlap(mShape, 0, fixture->GetShape(), 0, mIdentity, fixture->GetBody()->GetTransform())) {
            mHits.push_back({ColliderOf(*fixture)});
        }
        return true;
    }

    const b2Transform mIdentity{{0, 0}, b2Rot(0)};
    const b2Shape* mShape = nullptr;
    std::vector<Hit2D> mHits;
};

const std::vector<Hit2D>& HitsInCircle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox(center);
    circle.m_radius = std::max(radius, 0.0f);
    return OverlapQuery::Run(circle, center);
}

std::vector<Ref<Collider2D>> CollidersOf(const std::vector<Hit2D>& hits) {
    std::vector<Ref<Collider2D>> colliders;
    for (const Hit2D& hit : hits) colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius) {
    return CollidersOf(HitsInCircle(center, radius));
}

int OverlapCircle(Vec2 center, float radius, std::span<Hit2D> hits) {
    const std::vector<Hit2D>& found = HitsInCircle(center, radius);
    // The list is sorted, so a short span gets the nearest: of 5 hits, a span of 3 takes the first
    // 3.
    const size_t count = std::min(found.size(), hits.size());
    std::copy_n(found.begin(), count, hits.begin());
    return static_cast<int>(count);
}

std::vector<Ref<Collider2D>> BoxCast(Vec2 center, Vec2 size, Vec2 direction) {
    constexpr float kThinnest = 4 * b2_linearSlop;
    const Vec2 half = Vec2(std::max(size.x, kThinnest), std::max(size.y, kThinnest)) / 2;
    std::vector<b2Vec2> corners;
    // The hull around the box at both ends covers the whole way: from (0, 0) with size (2, 2)
    // along (1, 0) it spans x from -1 to 501 and y from -1 to 1.
    for (Vec2 end : {center, center + direction.Normalized() * kCastDistance}) {
        for (Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            corners.push_back(ToBox(end + half * side));
    }
    b2PolygonShape swept;
    swept.Set(corners.data(), static_cast<int>(corners.size()));
    return CollidersOf(OverlapQuery::Run(swept, center));
}

Vec2 Gravity() { return FromBox(PhysicsWorld::Instance().Box().GetGravity()); }

void IgnoreLayerCollision(const std::string& first, const std::string& second) {
    PhysicsWorld::Instance().Ignore(first, second);
}

bool GetIgnoreLayerCollision(const std::string& first, const std::string& second) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    // `LayerIndex` lists a name it does not find, so even asking adds the layer.
    return world.Ignores(world.LayerIndex(first), world.LayerIndex(second));
}

}  // namespace keld::Physics2D
