#pragma once
// A cloud: it drifts along Delta at 25 units per second, coming back on the other
// side of the map past x = 200 or x = -200; while the map disperses the clouds
// it flees from the dispersion point at 15 units per second instead.

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Scenes {

class CloudScript : public Platform::Engine::Component {
public:
    static constexpr float DriftSpeed = 25.0f;
    static constexpr float HalfWidth = 200.0f;

    Platform::Core::Vector3 Delta;
    // The point to flee from; zero when not dispersing.
    Platform::Core::Vector3 Dispersion;

    void Update() override;

    // The cloud's next position after a frame of dt seconds.
    static Platform::Core::Vector3 Step(Platform::Core::Vector3 position, Platform::Core::Vector3 delta,
                                        Platform::Core::Vector3 dispersion, float dt);
};

} // namespace Mirabon::Zovudedu::Scenes
