/*
 * Gives each renderer its material, private on demand, and supplies the matrix and box helpers for
 * placing objects in the world.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Platform::Render {

std::shared_ptr<Material> Renderer::material()
{
    if (!m_Material) {
        m_Material = std::make_shared<Material>();
        m_OwnsMaterial = true;
    } else if (!m_OwnsMaterial) {
        // From here sharedMaterial() returns the copy too.
        m_Material = m_Material->Instantiate();
        m_OwnsMaterial = true;
    }
    return m_Material;
}

Bounds Renderer::bounds() const
{
    return gameObject() ? Bounds(transform().position(), Core::Vector3::zero()) : Bounds{};
}

Matrix4 LocalToWorldMatrix(const Engine::Transform& t)
{
    const Matrix4 local = Matrix4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    // Column vectors: the local matrix applies first, then each ancestor's.
    return t.parent() ? LocalToWorldMatrix(*t.parent()) * local : local;
}

Bounds TransformBounds(const Matrix4& m, const Bounds& local)
{
    const Core::Vector3 lo = local.min();
    const Core::Vector3 hi = local.max();
    Bounds out(m.MultiplyPoint3x4(lo), Core::Vector3::zero());
    // Bits of i pick the corner: 5 takes hi.x, lo.y, hi.z. Rotation can make any corner the
    // extreme.
    for (int i = 1; i < 8; ++i) {
        out.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    }
    return out;
}

} // namespace Platform::Render
