#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

void ElementCharacterBase::Init(Platform::Core::Vector2 centre, float size)
{
    m_Center = centre;
    m_Size = size;
    m_IsHUD = false;
    m_IsInitialized = true;
}

void ElementCharacterBase::InitHUD(Platform::Core::Rect rect)
{
    m_RectHUD = rect;
    m_IsHUD = true;
    m_IsInitialized = true;
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
