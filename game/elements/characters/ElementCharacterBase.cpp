#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

void ElementCharacterBase::InitHUD(Platform::Core::Rect rect)
{
    m_RectHUD = rect;
    m_IsHUD = true;
    m_IsInitialized = true;
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
