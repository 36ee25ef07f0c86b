#pragma once
// A yes/no popup of a scene: open or closed, with events for opening, closing and
// each answer. While open it shows a box with its question and the two answers.

#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <string>

namespace Mirabon::Zovudedu::Scenes {

class Popup : public Platform::Engine::Component {
public:
    void Open();
    void Close();
    // The answers, as a press of the popup's own buttons gives them.
    void ClickPositiv() { m_EvtOnClickPositiv.Invoke(); }
    void ClickNegativ() { m_EvtOnClickNegativ.Invoke(); }

    void OnGUI() override;

    bool m_IsOpen = false;
    std::string question;
    Platform::Core::Event<> m_EvtOpen;
    Platform::Core::Event<> m_EvtClose;
    Platform::Core::Event<> m_EvtOnClickPositiv;
    Platform::Core::Event<> m_EvtOnClickNegativ;
};

} // namespace Mirabon::Zovudedu::Scenes
