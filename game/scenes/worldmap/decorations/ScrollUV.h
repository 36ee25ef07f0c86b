#pragma once
// A scrolling texture: once per fixed step, while it scrolls, its material's main
// texture offset is the game time times the scroll speeds.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Scenes {

class ScrollUV : public Platform::Engine::Component {
public:
    float horizontalScrollSpeed = 0.25f;
    float verticalScrollSpeed = 0.25f;
    bool scroll = true;

    void FixedUpdate() override;
    void DoActivateTrigger() { scroll = !scroll; }
};

} // namespace Mirabon::Zovudedu::Scenes
