#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace keld {

/// Triangles around its node, in plain colours or with a picture.
class MeshRenderer : public Renderer {
public:
    void SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices);

    void Draw(DrawList& list, const Affine& worldToScreen, float alpha) override;
    void Describe(Fields& fields) override;

private:
    std::vector<MeshVertex> mVertices;
    std::vector<int> mIndices;
};

}  // namespace keld
