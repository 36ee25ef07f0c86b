#pragma once
// An image button whose rect keeps the aspect of the 4:3 design frame, anchored
// at the top centre, on every device.

#include "game/foundation/buttons/Button.h"

namespace Mirabon::Zovudedu::Display::Buttons {

class ButtonScreenRatio : public Button {
public:
    // rect in design-frame units, its x and y the centre.
    ButtonScreenRatio(std::string name, Rect rect, TexturePtr image);
    // position as a fraction of the 1024 x 768 design frame.
    ButtonScreenRatio(std::string name, Vector2 position, Vector2 size, TexturePtr image);
};

} // namespace Mirabon::Zovudedu::Display::Buttons
