/*
 * Looks up the mesh filter and the material afresh on each call, so a swapped mesh shows at the
 * next draw, and places drawing and bounds with the same local-to-world matrix.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshFilter.h"

namespace Platform::Render {

void MeshRenderer::Render(const Matrix4& viewProjection)
{
    const auto filter = GetComponent<MeshFilter>();
    const auto mat = sharedMaterial();
    // Reads sharedMesh() because mesh() would create an empty mesh for a filter that has none.
    if (!filter || !filter->sharedMesh() || !mat) {
        return;
    }
    Graphics::DrawMesh(*filter->sharedMesh(), viewProjection * LocalToWorldMatrix(transform()), *mat);
}

Bounds MeshRenderer::bounds() const
{
    const auto filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) {
        return Renderer::bounds();
    }
    return TransformBounds(LocalToWorldMatrix(transform()), filter->sharedMesh()->bounds());
}

} // namespace Platform::Render
