#pragma once
// Removes its whole scene object five seconds after it starts.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Utilities {

class DelayedDestroyer : public Platform::Engine::Component {
public:
    static constexpr float Delay = 5.0f;
    void Start() override;
};

} // namespace Mirabon::Zovudedu::Utilities
