#include "game/scenes/AgeGatePopUp.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/scenes/ScIntro.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <utility>

namespace Mirabon::Zovudedu::Scenes {

using Input::MouseFinger;
using Platform::Core::Rect;
using Platform::Core::Time;

AgeGatePopUp::~AgeGatePopUp()
{
    SetButtonsWaiting(false);
}

void AgeGatePopUp::OnDestroy()
{
    Reset();
    SetButtonsWaiting(false);
}

void AgeGatePopUp::Open(PassThroughAction action)
{
    m_Action = std::move(action);
    m_StartInputTime.reset();
    m_IsOpened = true;
    SetButtonsWaiting(true);
}

void AgeGatePopUp::Reset()
{
    m_IsOpened = false;
    m_StartInputTime.reset();
    m_Action = nullptr;
    // The buttons wait on until the pointer is lifted (Update): the press that
    // closed the gate reaches none of them.
}

void AgeGatePopUp::SetButtonsWaiting(bool waiting)
{
    const auto manager = Display::Buttons::ButtonManager::Instance();
    if (!manager) {
        return;
    }
    if (waiting && !m_ButtonsWereActive) {
        m_ButtonsWereActive = manager->m_IsActive;
        manager->SetActive(false);
    } else if (!waiting && m_ButtonsWereActive) {
        manager->SetActive(*m_ButtonsWereActive);
        m_ButtonsWereActive.reset();
    }
}

void AgeGatePopUp::Update()
{
    const Rect screen(0.0f, 0.0f, static_cast<float>(Platform::Screen::Screen::width()),
                      static_cast<float>(Platform::Screen::Screen::height()));
    if (!m_IsOpened) {
        if (!MouseFinger::TestButton(screen)) {
            SetButtonsWaiting(false);
        }
        return;
    }
    const Rect gate = Utilities::GUIUtility::AdaptToScreenR(m_Rect, false);
    if (!m_StartInputTime) {
        if (MouseFinger::TestButtonDown(gate)) {
            if (!ScIntro::DisableGUI) {
                m_StartInputTime = Time::time();
            }
        } else if (MouseFinger::TestButtonDown(screen)) {
            // A press beside the gate closes it.
            Reset();
        }
        return;
    }
    // Lifted or slid off before the hold time: closed without passing.
    if (!MouseFinger::TestButton(gate)) {
        Reset();
        return;
    }
    if (Time::time() > *m_StartInputTime + m_InputDuration) {
        // Closed first, so that an action which opens the gate again keeps it open.
        PassThroughAction action = std::move(m_Action);
        Reset();
        if (action) {
            action();
        }
    }
}

void AgeGatePopUp::OnGUI()
{
    if (!m_IsOpened) {
        return;
    }
    if (!m_Texture) {
        m_Texture = Platform::Render::Texture::Load(Picture);
    }
    if (m_Texture) {
        Platform::Gui::GUI::DrawTexture(Utilities::GUIUtility::AdaptToScreenR(m_Rect, false), m_Texture);
    }
}

} // namespace Mirabon::Zovudedu::Scenes
