#pragma once
// The editor's menu of the board's area selector: it switches the selector on
// and off, sets its pick radius, selects everything, and lists one element menu
// per selected element, nine to a page.

#include "game/foundation/buttons/ButtonMenu.h"
#include "game/foundation/buttons/ButtonValue.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Display {
class SelectorManager;
}

namespace Mirabon::Zovudedu::Display::Buttons {

class ButtonSelector : public ButtonMenu {
public:
    enum class State { Closed = 0, Selecting = 1, Selected = 2 };

    ButtonSelector(std::shared_ptr<Core::Display::SelectorManager> selector, Vector2 position, Vector2 size);
    ~ButtonSelector() override;

    State m_State = State::Closed;
    std::shared_ptr<Core::Display::SelectorManager> m_Selec;
    std::shared_ptr<Button> m_BtSelectAll;
    std::shared_ptr<ButtonValue<float>> m_BtRayon;
    Vector2 m_BtSize{150.0f, 25.0f};

    // Lists the new selection, if there is one, and switches the selector off.
    void Refresh();
    void SelectAllElements();
    // Takes every element menu off the list; they are not destroyed.
    void CleanEltButtons();

private:
    void ClickSelector();

    unsigned long long m_SelectionToken = 0;
};

} // namespace Mirabon::Zovudedu::Display::Buttons
