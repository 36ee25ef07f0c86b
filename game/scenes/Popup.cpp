#include "game/scenes/Popup.h"

#include "platform/gui/GUI.h"
#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Scenes {

void Popup::Open()
{
    if (m_IsOpen) {
        return;
    }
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

void Popup::OnGUI()
{
    if (!m_IsOpen) {
        return;
    }
    using Platform::Core::Rect;
    using Platform::Gui::GUI;
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    const Rect box(w / 2.0f - 200.0f, h / 2.0f - 90.0f, 400.0f, 180.0f);
    GUI::Box(box, question);
    if (GUI::Button(Rect(box.x + 40.0f, box.y + 110.0f, 140.0f, 50.0f), "Yes")) {
        ClickPositiv();
    } else if (GUI::Button(Rect(box.x + 220.0f, box.y + 110.0f, 140.0f, 50.0f), "No")) {
        ClickNegativ();
    }
}

} // namespace Mirabon::Zovudedu::Scenes
