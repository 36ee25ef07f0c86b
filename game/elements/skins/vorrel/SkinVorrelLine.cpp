/*
 * Draws character lines as branches whose material and width follow the state, and asks for a new
 * ribbon when a state changed the width.
 */
#include "game/elements/skins/vorrel/SkinVorrelLine.h"

namespace Mirabon::Zovudedu::Skins::Vorrel {

SkinVorrelLine::SkinVorrelLine(ElementBase* elt) : SkinLineBase(elt)
{
    LoadTex();
    m_Width = 7.0f;
    m_Material = m_MatBrancheMorte;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
}

void SkinVorrelLine::LoadTex()
{
    LoadBranchMaterials<SkinVorrelLine>();
}

void SkinVorrelLine::SetSkinInfoFromState(State state)
{
    m_StateWidthHasChanged = SetBranchFromState<SkinVorrelLine>(state, m_Width);
}

bool SkinVorrelLine::UpdateNeedRecomputeLPnt()
{
    // Asking clears the request, so a caller that receives true must rebuild then.
    const bool changed = m_StateWidthHasChanged;
    m_StateWidthHasChanged = false;
    return changed;
}

} // namespace Mirabon::Zovudedu::Skins::Vorrel
