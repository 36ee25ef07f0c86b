/*
 * Opens, closes and draws a yes/no question, reporting each step through events. OnGUI works only
 * while m_IsOpen is set and turns a press into ClickPositiv or ClickNegativ; the box then stays up
 * until Close is called.
 */
#include "game/scenes/Popup.h"

#include "game/foundation/text/TextManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/gui/GUI.h"
#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Scenes {

void Popup::Open()
{
    if (m_IsOpen) {
        return;
    }
    // Worded again as it opens: the game's language may have been chosen, or
    // changed, since the popup's first frame.
    SetText(m_YourText, m_Localised);
    // Set before the event, so a listener already sees the popup open and may close it at once.
    m_IsOpen = true;
    m_EvtOpen.Invoke();
}

void Popup::Close()
{
    if (!m_IsOpen) {
        return;
    }
    m_IsOpen = false;
    m_EvtClose.Invoke();
}

void Popup::ClickNegativ()
{
    m_EvtOnClickNegativ.Invoke();
    if (auto* proofs = Core::Proofs::ComboManager::instance; proofs != nullptr && proofs->inputManager) {
        proofs->inputManager->skipNextFrame = true;
    }
}

void Popup::SetText(const std::string& /*_txt*/, bool _localised)
{
    m_Localised = _localised;
    // When localised, m_YourText is the translation key; it is left unchanged so that a later call
    // can look it up in another language.
    question = _localised ? Localization::TextManager::Get(m_YourText) : m_YourText;
}

void Popup::OnGUI()
{
    if (!m_IsOpen) {
        return;
    }
    using Platform::Core::Rect;
    using Platform::Gui::GUI;
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    // On a 1024 by 768 screen the box starts at (312, 294), with Yes at x 352 and No at x 532,
    // both at y 404. Sizes are in pixels and do not scale.
    const Rect box(w / 2.0f - 200.0f, h / 2.0f - 90.0f, 400.0f, 180.0f);
    GUI::Box(box, question);
    if (GUI::Button(Rect(box.x + 40.0f, box.y + 110.0f, 140.0f, 50.0f), Localization::TextManager::Get("Popup.Yes"))) {
        ClickPositiv();
    } else if (GUI::Button(Rect(box.x + 220.0f, box.y + 110.0f, 140.0f, 50.0f),
                           Localization::TextManager::Get("Popup.No"))) {
        ClickNegativ();
    }
}

} // namespace Mirabon::Zovudedu::Scenes
