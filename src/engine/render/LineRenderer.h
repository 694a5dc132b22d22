#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace keld {

/// A band through a list of points. A picture runs along it from left to right, repeated in its own proportions
/// (a chain) or stretched once (a beam).
class LineRenderer : public Renderer {
public:
    /// In the world or, when the line is not in world space, around its node.
    const std::vector<Vec2>& Points() const { return mPoints; }
    void SetPoints(std::vector<Vec2> points) { mPoints = std::move(points); }
    void SetWidth(float width) { mWidth = width; }
    void SetWorldSpace(bool worldSpace) { mWorldSpace = worldSpace; }

    void Draw(DrawList& list, const Affine& worldToScreen, float alpha) override;
    void Describe(Fields& fields) override;

private:
    std::vector<Vec2> mPoints;
    float mWidth = 0.1f;
    bool mWorldSpace = true;
    bool mTiled = true;
};

}  // namespace keld
