#pragma once
// A menu that is always open, ignores clicks on itself and draws nothing of its
// own: a plain group of laid-out buttons. Its rect still counts for hit tests.

#include "game/foundation/buttons/ButtonMenu.h"

namespace Mirabon::Zovudedu::Display::Buttons {

class ButtonContainer : public ButtonMenu {
public:
    ButtonContainer(std::string name, Vector2 position, Vector2 size, bool forcePos = true);

    void SetOpenValue(bool open);
    void Draw() override;
};

} // namespace Mirabon::Zovudedu::Display::Buttons
