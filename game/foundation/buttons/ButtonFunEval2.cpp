/*
 * Builds five face buttons, each of which writes its own number to m_Value when pressed and then
 * calls the owner's callback; Draw frames the chosen one.
 */
#include "game/foundation/buttons/ButtonFunEval2.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "platform/render/Texture.h"

#include <string>

namespace Mirabon::Zovudedu::Display::Buttons {

ButtonFunEval2::ButtonFunEval2(Vector2 position, Callback callback)
    : ButtonContainer("FunEval", position, {60.0f, 60.0f})
{
    m_Orientation = ORIENTATION::HORI;
    for (int i = 0; i <= 4; ++i) {
        const std::string face = std::to_string(i);
        auto bt = std::make_shared<ButtonValue<int>>(i, face, Vector2{0.0f, 0.0f}, Vector2{0.0f, 0.0f}, false, false);
        bt->AddTex(i, Platform::Render::Texture::Load("Std/Tex/Dialog/Fun" + face));
        // A weak self reference, because the container owns the buttons and their handlers. The
        // value is stored first, so the callback can already read it.
        bt->InputDown.Add([self = SelfRef(), i, callback] {
            if (const auto s = self.lock(); s && *s) {
                static_cast<ButtonFunEval2*>(*s)->m_Value = i;
            }
            if (callback) {
                callback();
            }
        });
        AddButton(bt);
        m_LBtFun.push_back(bt);
    }
}

void ButtonFunEval2::Draw()
{
    ButtonContainer::Draw();
    // m_Value is public, so a number without a face simply gets no frame.
    if (m_Value >= 0 && m_Value < static_cast<int>(m_LBtFun.size()) && m_LBtFun[static_cast<size_t>(m_Value)]) {
        Utilities::GUIUtility::GUIDrawRect(m_LBtFun[static_cast<size_t>(m_Value)]->GetScreenRect(),
                                           {1.0f, 0.0f, 0.0f, 1.0f});
    }
}

} // namespace Mirabon::Zovudedu::Display::Buttons
