#include "game/elements/characters/ElementCharacterBase.h"

#include "game/foundation/utilities/GUIUtility.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

void ElementCharacterBase::Init(Platform::Core::Vector2 centre, float size)
{
    m_Center = centre;
    m_Size = size;
    m_RBody = {centre.x - size, centre.y - size, 2.0f * size, 2.0f * size};
    m_IsHUD = false;
    m_IsInitialized = true;
}

void ElementCharacterBase::InitHUD(Platform::Core::Rect rect)
{
    m_RectHUD = rect;
    m_RBody = rect;
    m_IsHUD = true;
    m_IsInitialized = true;
}

Platform::Core::Vector2 ElementCharacterBase::GetBodyPivot() const
{
    const auto centre = m_RBody.center();
    return m_IsHUD ? Utilities::GUIUtility::AdaptToScreen(centre, false) : Utilities::GUIUtility::AdaptRealToScreen(centre);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
