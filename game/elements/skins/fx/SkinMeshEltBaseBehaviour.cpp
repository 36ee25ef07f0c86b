/*
 * Ties a mesh object's renderer to a skin. SetSkin links the two in both directions, then Update
 * calls the virtual Update_LL, which takes over the skin's visibility and material. GetRenderer
 * gives none once the object is destroyed, and the colour methods rely on that to do nothing or
 * return 0.
 */
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"

#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/SkinManager.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Mirabon::Zovudedu::Skins::Fx {

using Platform::Render::Renderer;

void SkinMeshEltBaseBehaviour::Start()
{
    m_Ratio = Display::ScreenManager::m_Ratio;
    m_SkinStylePrec = SkinManager::Instance().GetStyle();
    m_ObjectIsCreated = true;
}

void SkinMeshEltBaseBehaviour::Update()
{
    Update_LL();
}

bool SkinMeshEltBaseBehaviour::ObjectExists() const
{
    // A shared_ptr can keep this component alive after its object was destroyed, so both are
    // asked.
    return !IsDestroyed() && gameObject() != nullptr && !gameObject()->IsDestroyed();
}

std::shared_ptr<Renderer> SkinMeshEltBaseBehaviour::GetRenderer() const
{
    return ObjectExists() ? GetComponent<Renderer>() : nullptr;
}

std::shared_ptr<Platform::Render::Material> SkinMeshEltBaseBehaviour::GetMeshMaterial() const
{
    const auto renderer = GetRenderer();
    return renderer ? renderer->material() : nullptr;
}

void SkinMeshEltBaseBehaviour::Update_LL()
{
    // A mesh made without a skin has nothing to follow.
    if (!m_SkinLB) {
        return;
    }
    const bool visible = m_SkinLB->IsVisible();
    const auto renderer = GetRenderer();
    if (renderer && renderer->enabled() != visible) {
        renderer->SetEnabled(visible);
    }
    m_SkinLB->Update(gameObject());
    if (visible && renderer) {
        auto material = m_SkinLB->GetMaterial();
        // Compared with the skin's last material, not the renderer's present one, so a colour set
        // on this mesh alone survives. A change made while hidden is not recorded and is taken in
        // the first visible frame.
        if (material != m_MatPrec) {
            renderer->SetSharedMaterial(material);
            m_MatPrec = std::move(material);
        }
    }
}

void SkinMeshEltBaseBehaviour::SetSkin(const std::shared_ptr<SkinEltBase>& skin)
{
    if (!skin) {
        return;
    }
    m_SkinLB = skin;
    if (const auto renderer = GetRenderer()) {
        renderer->SetEnabled(skin->IsVisible());
    }
    // Binding the skin to another mesh overwrites this link, while the earlier mesh still holds
    // the skin in m_SkinLB.
    skin->m_SkinFxMeshBehaviour = std::static_pointer_cast<SkinMeshEltBaseBehaviour>(shared_from_this());
    m_ColorPrec = Color(0.0f, 1.0f, 1.0f, 1.0f);
}

void SkinMeshEltBaseBehaviour::SetColor(Color colour)
{
    // Asking sharedMaterial first leaves a renderer without a material alone.
    if (const auto renderer = GetRenderer(); renderer && renderer->sharedMaterial()) {
        renderer->material()->SetColor("_Color", colour);
    }
}

void SkinMeshEltBaseBehaviour::SetColorAlpha(float alpha)
{
    if (const auto renderer = GetRenderer(); renderer && renderer->sharedMaterial()) {
        auto material = renderer->material();
        Color c = material->GetColor("_Color");
        // Red, green and blue are read back first, so a fade keeps the mesh's tint.
        c.a = alpha;
        material->SetColor("_Color", c);
    }
}

float SkinMeshEltBaseBehaviour::GetColorAlpha() const
{
    const auto renderer = GetRenderer();
    if (!renderer || !renderer->sharedMaterial()) {
        return 0.0f;
    }
    // Reading through sharedMaterial avoids giving the mesh a material of its own just for a
    // query.
    return renderer->sharedMaterial()->GetColor("_Color").a;
}

} // namespace Mirabon::Zovudedu::Skins::Fx
