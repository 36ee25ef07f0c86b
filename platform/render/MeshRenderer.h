#pragma once
// Draws the mesh of the object's mesh filter through the renderer's material.

#include "platform/render/Renderer.h"

namespace Platform::Render {

class MeshRenderer : public Renderer {
public:
    void Render(const Matrix4& viewProjection) override;
    Bounds bounds() const override;
};

} // namespace Platform::Render
