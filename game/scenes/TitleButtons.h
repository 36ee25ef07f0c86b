#pragma once
// The title's buttons as scene objects: a picture in a reference-screen rect that
// answers a press and a release over it. They wait while the button manager
// waits (an open age gate) and while the title is silenced.

#include "platform/core/Rect.h"
#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Scenes {

class TitleButton : public Platform::Engine::Component {
public:
    void Update() override;
    void OnGUI() override;

    Platform::Core::Rect m_Rect;
    std::shared_ptr<Platform::Render::Texture> m_Texture;
    std::string m_Text;
    std::function<void()> m_OnRelease;
    bool m_Visible = true;

protected:
    virtual void Step() {}

private:
    bool m_Pressed = false;
};

// Play: its text is the translation of "Play"; a release starts the title's play.
class BT_Play : public TitleButton {
public:
    void Start() override;
};

// Quit: shown only where the quit button belongs and while no quit question shows.
class BT_Quit : public TitleButton {
protected:
    void Step() override;
};

} // namespace Mirabon::Zovudedu::Scenes
