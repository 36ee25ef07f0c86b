#pragma once
// The cut-scene's skip button: seen and pressable exactly while the cut-scene
// plays, at the bottom right (top left during a party game). The back key acts
// as a press. A press ends a running party game; otherwise it stops the
// cut-scene and reloads the world map at once.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Scenes {

class BT_SkipCinematic : public Platform::Engine::Component {
public:
    static constexpr const char* MapScene = "ScWorldMap";

    void Update() override;
    // Does nothing unless the cut-scene plays.
    void Press();

    static bool CinematicPlaying();

private:
    void ShowRenderers(bool on);
};

} // namespace Mirabon::Zovudedu::Scenes
