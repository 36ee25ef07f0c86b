/*
 * Prepares the snake ribbon of a length: a material shared by the class, a colour from the
 * element's group and a width set by construction or state.
 */
#include "game/elements/skins/vorrel/SkinVorrelLength.h"

#include "game/foundation/drawing/ColorManager.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"

namespace Mirabon::Zovudedu::Skins::Vorrel {

SkinVorrelLength::SkinVorrelLength(ElementBase* elt) : SkinLengthBase(elt)
{
    LoadTex();
    m_Width = 20.0f;
    m_Material = m_MatSnake;
    if (element != nullptr) {
        color = Utilities::ColorManager::GetColorFromGroup(element->m_GroupID);
    }
}

void SkinVorrelLength::LoadTex()
{
    // A material already found is reused; after a failed search the next skin made tries again.
    if (!m_MatSnake) {
        m_MatSnake = Platform::Render::Material::Find("Skin/Vorrel/Snake/MatSnake");
    }
    if (!m_MatSnake) {
        Platform::Core::Log("Erreur de lecture des Material MatVorrel");
    }
    m_PatchLength = -1.0f;
}

std::shared_ptr<SkinEltBase> SkinVorrelLength::Clone() const
{
    auto skin = std::make_shared<SkinVorrelLength>(element);
    // Runs after the constructor, so the source's line values replace the defaults, such as the
    // width of 20.
    skin->CopyLine(*this);
    return skin;
}

void SkinVorrelLength::SetSkinInfoFromState(State state)
{
    m_Width = 10.0f;
    m_Material = m_MatSnake;
    m_State = state;
}

} // namespace Mirabon::Zovudedu::Skins::Vorrel
