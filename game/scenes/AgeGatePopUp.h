#pragma once
// The parents' gate in front of parent-only actions (the support page of the
// hint popup). An open gate passes only when it is pressed and held, without
// lifting or sliding off, for longer than its hold time: its action then runs
// and the gate closes. A release before that, a slide off the gate or a press
// beside it closes it without passing. While it is open the screen's buttons
// wait, so that a press beside the gate reaches nothing else.

#include "platform/core/Rect.h"
#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <optional>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Scenes {

class AgeGatePopUp : public Platform::Engine::Component {
public:
    using PassThroughAction = std::function<void()>;
    using Rect = Platform::Core::Rect;

    static constexpr const char* Picture = "Images/HelpPopup/AgeGate";
    // Seconds the gate must be held.
    static constexpr float m_InputDuration = 2.0f;

    ~AgeGatePopUp() override;

    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Opens the gate with the action it guards.
    void Open(PassThroughAction action);
    // Closed, no hold, no action; the screen's buttons answer again once the
    // pointer is lifted.
    void Reset();
    bool IsOpened() const { return m_IsOpened; }
    bool IsHolding() const { return m_StartInputTime.has_value(); }

    // Where the gate stands, in reference-screen units.
    Rect m_Rect{512.0f - 130.0f, 384.0f - 130.0f, 260.0f, 260.0f};
    std::optional<float> m_StartInputTime;
    PassThroughAction m_Action;

private:
    void SetButtonsWaiting(bool waiting);

    bool m_IsOpened = false;
    // The button manager's switch before the gate opened.
    std::optional<bool> m_ButtonsWereActive;
    std::shared_ptr<Platform::Render::Texture> m_Texture;
};

} // namespace Mirabon::Zovudedu::Scenes
