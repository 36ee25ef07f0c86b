#include "game/elements/skins/tobrin/SkinTobrinLine.h"

#include "game/elements/skins/vorrel/SkinVorrelLine.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Skins::Tobrin {

using Platform::Render::Material;

SkinTobrinLine::SkinTobrinLine(ElementBase* elt) : SkinLineBase(elt)
{
    LoadTex();
    m_Width = 7.0f;
    m_Material = m_MatBrancheMorte;
}

void SkinTobrinLine::LoadTex()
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

std::shared_ptr<SkinEltBase> SkinTobrinLine::Clone() const
{
    auto skin = std::make_shared<SkinTobrinLine>(element);
    skin->CopyLine(*this);
    return skin;
}

void SkinTobrinLine::SetSkinInfoFromState(State state)
{
    const float oldWidth = m_WidthBase;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    m_State = state;
    m_WidthBase = 5.0f;
    switch (state) {
    case State::Starter:
        color.a = 0.25f;
        m_Material = m_MatBrancheVivante;
        break;
    case State::Target:
    case State::Target2:
        m_Material = m_MatBrancheMorte;
        m_WidthBase = 10.0f;
        break;
    case State::TargetComplete:
    case State::Constructed: m_Material = m_MatBrancheVivanteFeuilles; break;
    default: break;
    }
    m_WidthHasChanged = oldWidth != m_WidthBase;
}

void SkinTobrinLine::UpdateWidth()
{
    const float w = m_WidthBase / std::max(Utilities::GUIUtility::zoomFactor, 1.0f);
    if (w != m_Width) {
        m_Width = w;
        m_WidthHasChanged = true;
    }
}

void SkinTobrinLine::Draw()
{
    UpdateWidth();
    SkinLineBase::Draw();
}

} // namespace Mirabon::Zovudedu::Skins::Tobrin
