#pragma once
// Spins its object about its own y axis at a constant speed.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Display {

class AutoRotate : public Platform::Engine::Component {
public:
    float speed = 1.0f; // degrees per second

    void Update() override;
};

} // namespace Mirabon::Zovudedu::Display
