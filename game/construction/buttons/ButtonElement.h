#pragma once
// The editor's menu for one element of the board: its state, its deletion, a
// colour group for lengths and direction markers, and a new direction marker for
// carrier lines. Holding the menu button drags it without opening or closing it.

#include "game/foundation/buttons/ButtonMenu.h"
#include "game/foundation/buttons/ButtonValue.h"
#include "game/foundation/drawing/ColorManager.h"

#include "game/elements/ElementBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Display::Buttons {

template <>
struct ButtonEnumNames<Utilities::ColorManager::ColorEnumHSV> {
    static std::vector<std::pair<Utilities::ColorManager::ColorEnumHSV, std::string>> Members();
};

class ButtonElement : public ButtonMenu {
public:
    using ElementBase = Core::Elements::ElementBase;
    using ColorEnumHSV = Utilities::ColorManager::ColorEnumHSV;

    ButtonElement(std::shared_ptr<ElementBase> elt, Vector2 position, Vector2 size);

    std::shared_ptr<ElementBase> element;
    std::shared_ptr<ButtonValue<ElementBase::State>> state;
    std::shared_ptr<Button> deleteButton;
    // The menu button has been dragged during the current press.
    bool drag = false;

    // Takes the element off the board and this button off its menu (recording an
    // undo step) or off the button manager, then destroys the button.
    void DeleteElement();

    // The colour a group starts the colour button at: its number modulo 10,
    // the first colour for no group.
    static ColorEnumHSV ColorOfGroup(int group);

private:
    void AddColorButton(bool macaron);
    void AddMacaronButton();
    // The handler body runs only while this menu lives.
    template <class F>
    std::function<void()> WhileAlive(F&& body);
};

} // namespace Mirabon::Zovudedu::Display::Buttons
