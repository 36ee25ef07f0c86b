/*
 * Draws a length marker as a ribbon between the two ends of its element. The constructor finds the
 * material and sets a first width and tint, which SetSkinInfoFromState replaces once a state is
 * applied. That method also swaps the texture on the live mesh and asks for a rebuild, while
 * GetLPntShape supplies the points the ribbon follows.
 */
#include "game/elements/skins/night/SkinNightLength.h"

#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/drawing/GameShaders.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

using Platform::Render::Material;

SkinNightLength::SkinNightLength(ElementBase* elt) : SkinLengthBase(elt)
{
    LoadTex();
    m_Width = 20.0f;
    m_Material = m_MatNightSnake;
    if (element != nullptr) {
        color = Utilities::ColorManager::GetColorFromGroup(element->m_GroupID);
    }
}

void SkinNightLength::LoadTex()
{
    Utilities::GameShaders::RegisterAll();
    // The material is static, so one successful lookup serves all these skins; after a failed one,
    // the next call tries again.
    if (!m_MatNightSnake) {
        m_MatNightSnake = Material::Find("Skin/Night/MatLength");
    }
    if (!m_MatNightSnake) {
        Platform::Core::Log("Erreur de lecture des Material MatLength");
    }
    m_PatchLength = -1.0f;
}

void SkinNightLength::Copy(const SkinBase& other)
{
    SkinEltBase::Copy(other);
    // Another kind of skin as the source leaves m_State unchanged.
    if (const auto* length = dynamic_cast<const SkinNightLength*>(&other)) {
        m_State = length->m_State;
    }
}

std::shared_ptr<SkinEltBase> SkinNightLength::Clone() const
{
    auto skin = std::make_shared<SkinNightLength>(element);
    skin->CopyLine(*this);
    return skin;
}

void SkinNightLength::SetSkinInfoFromState(State state)
{
    // Tint, state and width are set before the mesh check, so they hold even when there is no live
    // mesh. The texture and the rebuild flag are reached only with one.
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    m_State = state;
    m_Width = 8.0f;
    const auto mesh = GetMeshBehaviour();
    if (!mesh || mesh->IsDestroyed() || mesh->gameObject() == nullptr) {
        return;
    }
    if (const auto renderer = mesh->GetComponent<Platform::Render::Renderer>();
        renderer && renderer->sharedMaterial()) {
        renderer->material()->SetMainTexture(
            Platform::Render::Texture::Load(state == State::Contextible ? ContextTexture : RibbonTexture));
    }
    m_ForceRecomputeMesh = true;
}

std::vector<Platform::Core::Vector2> SkinNightLength::GetLPntShape()
{
    // An element that is not a length gives an empty list, hence no points.
    if (const auto* length = dynamic_cast<const Core::Elements::ElementLength*>(element)) {
        return Core::Elements::ElementLineSegment::GetPntShapeLL(length->m_P1, length->m_P2);
    }
    return {};
}

} // namespace Mirabon::Zovudedu::Skins::Nigth
