#pragma once
// Mirrors the bottom anchors of a scene for right-handed players.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Display {

class GUILeftRight : public Platform::Engine::Component {
public:
    void Start() override;
};

} // namespace Mirabon::Zovudedu::Display
