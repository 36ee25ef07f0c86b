#pragma once
// Holds the mesh of a scene object; its mesh renderer draws it.

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace Platform::Render {

class MeshFilter : public Engine::Component {
public:
    // The object's mesh; an empty one is made on first use.
    std::shared_ptr<Mesh> mesh()
    {
        if (!m_Mesh) {
            m_Mesh = std::make_shared<Mesh>();
        }
        return m_Mesh;
    }
    void SetMesh(std::shared_ptr<Mesh> m) { m_Mesh = std::move(m); }
    std::shared_ptr<Mesh> sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { m_Mesh = std::move(m); }

private:
    std::shared_ptr<Mesh> m_Mesh;
};

} // namespace Platform::Render
