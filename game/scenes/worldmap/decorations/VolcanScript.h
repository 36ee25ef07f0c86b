#pragma once
// A pulsing glow: the alpha of its material's "_TintColor" follows cos(time),
// between 0 and 1; its red, green and blue stay.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Scenes {

class VolcanScript : public Platform::Engine::Component {
public:
    void Update() override;
};

} // namespace Mirabon::Zovudedu::Scenes
