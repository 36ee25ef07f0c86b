#pragma once
// The end-of-level effect: it puts the next-level button "PlayNext" on the screen
// (centred on the simplified victory screen, at the bottom right otherwise) and
// runs the given action when the button is released.

#include "game/foundation/actions/ActionBase.h"

#include <functional>
#include <memory>

namespace Platform::Audio {
class AudioClip;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Mirabon::Zovudedu::Actions {

class ActionEndLevel : public ActionBase {
public:
    ActionEndLevel(std::shared_ptr<Platform::Audio::AudioClip> sound, std::shared_ptr<Platform::Render::Texture> picture,
                   bool simplified, std::function<void()> action);
    ~ActionEndLevel() override;

    void StartAction() override;
    bool Update_LL() override { return true; }

    const std::shared_ptr<Zovudedu::Display::Buttons::Button>& button() const { return m_Button; }

private:
    std::shared_ptr<Platform::Audio::AudioClip> m_Sound;
    std::shared_ptr<Platform::Render::Texture> m_Picture;
    bool m_Simplified;
    std::function<void()> m_Action;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_Button;
};

} // namespace Mirabon::Zovudedu::Actions
