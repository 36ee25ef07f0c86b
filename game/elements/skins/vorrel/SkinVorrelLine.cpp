#include "game/elements/skins/vorrel/SkinVorrelLine.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Vorrel {

using Platform::Render::Material;

SkinVorrelLine::SkinVorrelLine(ElementBase* elt) : SkinLineBase(elt)
{
    LoadTex();
    m_Width = 7.0f;
    m_Material = m_MatBrancheMorte;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
}

void SkinVorrelLine::LoadTex()
{
    if (!m_MatBrancheMorte) {
        m_MatBrancheMorte = Material::Find("Skin/Vorrel/EltLine/MatBrancheMorte");
        m_MatBrancheVivanteFeuilles = Material::Find("Skin/Vorrel/EltLine/MatBrancheVivanteFeuilles");
        m_MatBrancheVivante = m_MatBrancheVivanteFeuilles;
        m_MatSnake = Material::Find("Skin/Vorrel/EltLine/MatSnake");
    }
    if (!m_MatBrancheMorte || !m_MatBrancheVivante || !m_MatBrancheVivanteFeuilles || !m_MatSnake) {
        Platform::Core::Log("Erreur de lecture des Material MatVorrel");
    }
    m_PatchLength = QuarterTextureWidth(m_MatBrancheMorte);
}

std::shared_ptr<SkinEltBase> SkinVorrelLine::Clone() const
{
    auto skin = std::make_shared<SkinVorrelLine>(element);
    skin->CopyLine(*this);
    return skin;
}

void SkinVorrelLine::SetSkinInfoFromState(State state)
{
    const float oldWidth = m_Width;
    m_State = state;
    m_Width = 5.0f;
    switch (state) {
    case State::Starter: m_Material = m_MatBrancheVivante; break;
    case State::Target:
    case State::Target2:
        m_Material = m_MatBrancheMorte;
        m_Width = 10.0f;
        break;
    case State::TargetComplete:
    case State::Constructed: m_Material = m_MatBrancheVivanteFeuilles; break;
    default: break;
    }
    m_WidthHasChanged = oldWidth != m_Width;
}

bool SkinVorrelLine::UpdateNeedRecomputeLPnt()
{
    const bool changed = m_WidthHasChanged;
    m_WidthHasChanged = false;
    return changed;
}

} // namespace Mirabon::Zovudedu::Skins::Vorrel
