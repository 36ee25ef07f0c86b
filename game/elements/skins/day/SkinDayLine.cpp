/*
 * Gives day lines their branch material and width by state, and lets Draw adapt the width to the
 * zoom.
 */
#include "game/elements/skins/day/SkinDayLine.h"

#include "game/foundation/drawing/GameShaders.h"

namespace Mirabon::Zovudedu::Skins::Day {

SkinDayLine::SkinDayLine(ElementBase* elt) : SkinLineBase(elt)
{
    m_WidthBase = 5.0f;
    LoadTex();
    m_Width = 7.0f;
    m_Material = m_MatBrancheMorte;
}

void SkinDayLine::LoadTex()
{
    Utilities::GameShaders::RegisterAll();
    LoadBranchMaterials<SkinDayLine>();
}

void SkinDayLine::SetSkinInfoFromState(State state)
{
    // Reset to opaque white first, so a line that leaves Starter gets its alpha back from 0.25 to
    // 1.
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    m_WidthHasChanged = SetBranchFromState<SkinDayLine>(state, m_WidthBase);
    if (state == State::Starter) {
        color.a = 0.25f;
    }
}

void SkinDayLine::Draw()
{
    UpdateWidth();
}

} // namespace Mirabon::Zovudedu::Skins::Day
