/*
 * Keeps its triangles in the node's own space; Draw applies the node's world matrix first and
 * worldToScreen second, so moving the node needs no new vertices.
 */
#include "engine/render/MeshRenderer.h"

namespace keld {

REGISTER_CLASS(MeshRenderer);

void MeshRenderer::SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices) {
    mVertices = std::move(vertices);
    mIndices = std::move(indices);
}

void MeshRenderer::Draw(DrawList& list, const Affine& worldToScreen, float alpha) {
    list.DrawMesh(mSprite, mVertices, mIndices, worldToScreen * GetNode().WorldMatrix(), Faded(alpha));
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("vertices", mVertices)("indices", mIndices);
}

}  // namespace keld
