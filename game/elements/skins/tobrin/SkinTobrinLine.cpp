/*
 * Chooses a branch material and base width from the state, then fits the width to the zoom just
 * before drawing.
 */
#include "game/elements/skins/tobrin/SkinTobrinLine.h"

namespace Mirabon::Zovudedu::Skins::Tobrin {

SkinTobrinLine::SkinTobrinLine(ElementBase* elt) : SkinLineBase(elt)
{
    LoadTex();
    m_Width = 7.0f;
    m_Material = m_MatBrancheMorte;
}

void SkinTobrinLine::LoadTex()
{
    LoadBranchMaterials<SkinTobrinLine>();
}

void SkinTobrinLine::SetSkinInfoFromState(State state)
{
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    // The result records whether the base width changed, as from 5 to 10.
    m_WidthHasChanged = SetBranchFromState<SkinTobrinLine>(state, m_WidthBase);
    // This follows the reset to white, which would undo the faint alpha.
    if (state == State::Starter) {
        color.a = 0.25f;
    }
}

void SkinTobrinLine::Draw()
{
    UpdateWidth();
    SkinLineBase::Draw();
}

} // namespace Mirabon::Zovudedu::Skins::Tobrin
