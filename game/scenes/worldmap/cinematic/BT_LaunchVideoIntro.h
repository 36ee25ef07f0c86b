#pragma once
// The button that asks for the intro cut-scene: it reloads the world map, which
// then plays it once whatever the player's progress. Builds without the video
// feature hide it.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Scenes {

class AppStatusManager;

class BT_LaunchVideoIntro : public Platform::Engine::Component {
public:
    AppStatusManager* appStatusManager = nullptr;
    // The build's video switch, read when the button is made.
    bool m_VideoFeature;

    BT_LaunchVideoIntro();
    void Awake() override;
    void Press();
};

} // namespace Mirabon::Zovudedu::Scenes
