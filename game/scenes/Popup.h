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
    bool GetIsopen() const { return m_IsOpen; }
    // The answers, as a press of the popup's own buttons gives them; answering
    // does not close the popup.
    void ClickPositiv() { m_EvtOnClickPositiv.Invoke(); }
    // The tap that answers no must not also reach the board: the proof input
    // skips its next frame.
    void ClickNegativ();
    // Shows m_YourText, translated when localised; the first argument is not used.
    void SetText(const std::string& _txt, bool _localised);

    void Start() override { SetText(m_YourText, m_Localised); }

    void OnGUI() override;

    std::string m_YourText;
    bool m_Localised = false;
    bool m_IsOpen = false;
    // The text shown: m_YourText, or its translation.
    std::string question;
    Platform::Core::Event<> m_EvtOpen;
    Platform::Core::Event<> m_EvtClose;
    Platform::Core::Event<> m_EvtOnClickPositiv;
    Platform::Core::Event<> m_EvtOnClickNegativ;
};

} // namespace Mirabon::Zovudedu::Scenes
