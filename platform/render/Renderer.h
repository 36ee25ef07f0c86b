#pragma once
// Base of the components that draw a scene object through a material. Cameras
// draw every enabled renderer of an active object on a layer they see, ordered by
// the material's render queue, then the sorting order, then farthest first.

#include "platform/engine/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Matrix4.h"

#include <memory>

namespace Platform::Engine {
class Transform;
}

namespace Platform::Render {

class Renderer : public Engine::Component {
public:
    // The renderer's own material: the first call makes a private copy of the
    // shared one, so that changing it touches no other object.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m)
    {
        m_Material = std::move(m);
        m_OwnsMaterial = true;
    }

    std::shared_ptr<Material> sharedMaterial() const { return m_Material; }
    // Whether the material is the renderer's own (set by SetMaterial or material()).
    bool ownsMaterial() const { return m_OwnsMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> m)
    {
        m_Material = std::move(m);
        m_OwnsMaterial = false;
    }

    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Draws into the bound target with the camera's view and projection.
    virtual void Render(const Matrix4& /*viewProjection*/) {}
    // World-space box of what is drawn.
    virtual Bounds bounds() const;

private:
    std::shared_ptr<Material> m_Material;
    bool m_OwnsMaterial = false;
    int m_SortingOrder = 0;
};

// Local-to-world matrix of a transform through its parents.
Matrix4 LocalToWorldMatrix(const Engine::Transform& t);
// The box around a local box moved to the world.
Bounds TransformBounds(const Matrix4& localToWorld, const Bounds& local);

} // namespace Platform::Render
