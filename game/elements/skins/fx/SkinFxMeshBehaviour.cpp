/*
 * Builds a ribbon from its skin's outline, width and patch length through the FxTrail on the same
 * object. SetSkin builds it at once; later, visible frames go from Update_LL to UpdateValue, which
 * builds again when the skin asks or a line's shape flag is set. Init settles from the element's
 * kind whether the asking counts.
 */
#include "game/elements/skins/fx/SkinFxMeshBehaviour.h"

#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/foundation/display/FxTrail.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace Mirabon::Zovudedu::Skins::Fx {

using Platform::Render::Renderer;

void SkinFxMeshBehaviour::Awake()
{
    FindParts();
}

void SkinFxMeshBehaviour::FindParts()
{
    // Also on binding: the template may add this component before its parts.
    if (!m_Trail) {
        m_Trail = GetComponent<Display::FxTrail>();
    }
    if (!m_Renderer) {
        m_Renderer = GetComponent<Renderer>();
    }
}

std::shared_ptr<Renderer> SkinFxMeshBehaviour::GetRenderer() const
{
    // m_Renderer keeps the renderer alive after its object is destroyed, so the object is checked
    // before it is handed out.
    return ObjectExists() ? m_Renderer : nullptr;
}

void SkinFxMeshBehaviour::SetSkin(const std::shared_ptr<SkinEltBase>& skin)
{
    if (!skin) {
        return;
    }
    FindParts();
    SkinMeshEltBaseBehaviour::SetSkin(skin);
    ComputeMesh();
}

void SkinFxMeshBehaviour::Update_LL()
{
    SkinMeshEltBaseBehaviour::Update_LL();
    // A hidden skin's shape flag stays set, so ends moved meanwhile are caught up in the next
    // visible frame.
    if (!m_SkinLB || !m_SkinLB->IsVisible()) {
        return;
    }
    // A skin without an element, such as the feedback line, never gets past this test and keeps
    // m_CanRecompute true.
    if (!m_Init && m_SkinLB->element != nullptr) {
        Init();
    }
    UpdateValue();
}

void SkinFxMeshBehaviour::Init()
{
    m_Init = true;
    const auto* element = m_SkinLB ? m_SkinLB->element : nullptr;
    if (dynamic_cast<const Core::Elements::ElementLineBase*>(element) != nullptr ||
        IsKindOf(element, "ElementCircle")) {
        m_CanRecompute = false;
    }
}

void SkinFxMeshBehaviour::UpdateValue()
{
    if (!m_SkinLB) {
        return;
    }
    if (const auto renderer = GetRenderer()) {
        renderer->SetEnabled(m_SkinLB->IsVisible());
    }
    m_SkinLB->Update(gameObject());
    const bool asked = m_CanRecompute && m_SkinLB->UpdateNeedRecomputeLPnt();
    // Moved ends are the one change a line's or circle's ribbon follows.
    const SkinLineBase* line = m_SkinLB->AsSkinLine();
    if (asked || (line != nullptr && line->m_ShapeHasChanged)) {
        ComputeMesh();
    }
}

void SkinFxMeshBehaviour::ComputeMesh()
{
    if (!m_Trail || !m_SkinLB) {
        return;
    }
    m_Trail->m_Width = m_SkinLB->GetWidth() * m_SkinLB->GetWidthMeshFactor();
    m_Trail->m_PatchLength = m_SkinLB->GetPatchLength();
    m_Trail->SetLPnt(m_SkinLB->GetLPntShape());
    m_Trail->CreateRibbonMesh();
    // Cleared after the build only: the early return above leaves the change pending.
    if (SkinLineBase* line = m_SkinLB->AsSkinLine()) {
        line->m_ShapeHasChanged = false;
    }
}

} // namespace Mirabon::Zovudedu::Skins::Fx
