/*
 * Creates the next-level button when the action starts, sized after the picture or 160 by 160
 * without one, and hands it to the button manager if there is one. The update never ends the
 * action by itself; releasing the button runs the stored callback.
 */
#include "game/proofs/effects/ActionEndLevel.h"

#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"

#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Vector2;

ActionEndLevel::ActionEndLevel(std::shared_ptr<Platform::Audio::AudioClip> sound,
                               std::shared_ptr<Platform::Render::Texture> picture, bool simplified,
                               std::function<void()> action)
    : m_Sound(std::move(sound)), m_Picture(std::move(picture)), m_Simplified(simplified), m_Action(std::move(action))
{
}

// The release handler captures this, and the button is shared with the button manager and may
// outlive the action. Clearing its input keeps it from calling into a destroyed object.
ActionEndLevel::~ActionEndLevel()
{
    if (m_Button) {
        m_Button->ClearInput();
    }
}

void ActionEndLevel::StartAction()
{
    ActionBase::StartAction();
    const Vector2 size = m_Picture ? Vector2{static_cast<float>(m_Picture->width()), static_cast<float>(m_Picture->height())}
                                   : Vector2{160.0f, 160.0f};
    const Vector2 position = m_Simplified ? Vector2{0.5f, 0.8f} : Vector2{0.85f, 0.85f};
    m_Button = std::make_shared<Zovudedu::Display::Buttons::Button>("PlayNext", position, size, m_Picture, nullptr,
                                                                    m_Picture, m_Picture);
    m_Button->InputUp.Add([this] {
        if (m_Action) {
            m_Action();
        }
    });
    if (auto buttons = Zovudedu::Display::Buttons::ButtonManager::Instance()) {
        buttons->AddButton(m_Button);
    }
}

} // namespace Mirabon::Zovudedu::Actions
