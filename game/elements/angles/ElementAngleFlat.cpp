/*
 * Fixes the angle at 180 degrees after the base setup and replaces the touch test.
 */
#include "game/elements/angles/ElementAngleFlat.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/skins/SkinEltBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

void ElementAngleFlat::Init()
{
    ElementAngleBase::Init();
    m_AngleValue = 180.0f;
    m_TexOffset = {5.0f, 5.0f};
    // Must precede PostInit, which turns it into the pivot: m_TexHeight 20 gives a y of -10.
    m_TexPivotRatio = {0.0f, -0.5f};
    PostInit();
}

bool ElementAngleFlat::DoTouch(Vector2 pos, float radius) const
{
    if (m_SkinBase) {
        m_SkinBase->SetSkinInfoFromState(m_State);
    }
    // Opposite sides have no usable bisector, so the touch point lies perpendicular to the first
    // side; m_PntSize 20 puts it 15 from the vertex.
    const Vector2 p = ElementFunction::ComputePerpendicular(ElementFunction::Normalize(m_Seg1));
    return Vector2::Distance(pos, m_Pnt + p * ((m_PntSize + 10.0f) * 0.5f)) <= radius;
}

} // namespace Mirabon::Zovudedu::Core::Elements
