#pragma once
// The win overlay of the play scene: a full-screen glow fades in, the next-level
// button "PlayNext" springs in with a turn (centred on the simplified victory
// screen, at the bottom right otherwise), and a release of the button bounces it
// before the scene's next-level step runs. The overlay has no end of its own: it
// goes with its timeline.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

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

class ActionManager;
class ActionSerie;

class ActionEndLevel : public ActionBase {
public:
    using ActionDelegate = std::function<void()>;

    ActionEndLevel(std::shared_ptr<Platform::Audio::AudioClip> sound,
                   std::shared_ptr<Platform::Render::Texture> picture, bool simplified, ActionDelegate action);
    ~ActionEndLevel() override;

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;

    const std::shared_ptr<Zovudedu::Display::Buttons::Button>& button() const { return m_BtNextLvlSame; }
    // The button's size factor of the spring-in and of the press bounce.
    float ButtonScale() const { return m_ButtonScale; }

    ActionDelegate m_Ad;
    float m_AlphaValue = 0.0f;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_BtNextLvlSame;
    bool m_DoAction = true;
    Platform::Core::Color m_GUIColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<ActionSerie> m_LongestSerie;
    bool m_Simplified;
    std::shared_ptr<Platform::Audio::AudioClip> m_StarSnd;
    std::shared_ptr<Platform::Render::Texture> m_TexBgWin;
    std::shared_ptr<Platform::Render::Texture> m_TexPlayButtonHarder;
    Platform::Core::Rect SlotRect;

private:
    ActionManager* Timeline() const;
    void ApplyButtonScale(float scale);
    void OnPressed();

    float m_ButtonScale = 0.0f;
    // A press sequence whose next-level step has not run yet: further presses
    // bounce the button without queueing the step a second time.
    bool m_StepPending = false;
};

} // namespace Mirabon::Zovudedu::Actions
