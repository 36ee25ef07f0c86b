#pragma once
// Base of the components that draw a scene object through a material.

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

#include <memory>

namespace Platform::Render {

class Renderer : public Engine::Component {
public:
    // The renderer's own material: the first call makes a private copy of the
    // shared one, so that changing it touches no other object.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m) { m_Material = std::move(m); m_OwnsMaterial = true; }

    std::shared_ptr<Material> sharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> m) { m_Material = std::move(m); m_OwnsMaterial = false; }

    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

private:
    std::shared_ptr<Material> m_Material;
    bool m_OwnsMaterial = false;
    int m_SortingOrder = 0;
};

} // namespace Platform::Render
