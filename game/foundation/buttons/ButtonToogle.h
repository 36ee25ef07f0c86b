#pragma once
// A tick/cross check box with its name as label, flipped at the press.

#include "game/foundation/buttons/Button.h"

#include <string>

namespace Mirabon::Zovudedu::Display::Buttons {

class ButtonToogle : public Button {
public:
    explicit ButtonToogle(std::string info, bool value = false);

    TexturePtr m_txtTick;
    TexturePtr m_txtCross;
    // Toggles made so far in the run; names them.
    static inline int m_NbrBtToggle = 0;
    bool m_Toggle = false;
    std::string m_Info = "Info";

    // Also names the toggle anew; calling it again does not add a second flip.
    void Init(bool value);
    void Clicked();
    void Draw() override;

    static void ResetStatics() { m_NbrBtToggle = 0; }
};

} // namespace Mirabon::Zovudedu::Display::Buttons
