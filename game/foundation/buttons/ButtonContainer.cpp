/*
 * Builds a menu that starts open and that SetOpenValue, not a click on it, opens and closes.
 */
#include "game/foundation/buttons/ButtonContainer.h"

namespace Mirabon::Zovudedu::Display::Buttons {

ButtonContainer::ButtonContainer(std::string name_, Vector2 position, Vector2 size, bool forcePos)
    : ButtonMenu(std::move(name_), position, size)
{
    m_ForcePos = forcePos;
    ClickBtMenu();
    InputUp.Remove(ClickKey());
    m_DrawBox = false;
}

void ButtonContainer::SetOpenValue(bool open)
{
    // ClickBtMenu toggles, so it runs only when the state differs.
    if (m_IsOpen != open) {
        ClickBtMenu();
    }
}

void ButtonContainer::Draw()
{
    DrawShownChildren();
}

} // namespace Mirabon::Zovudedu::Display::Buttons
