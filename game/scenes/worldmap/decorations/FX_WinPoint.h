#pragma once
// A score text that rises 3 units and fades out over Duration, then removes its
// object.

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Scenes {

class FX_WinPoint : public Platform::Engine::Component {
public:
    static constexpr float Rise = 3.0f;

    float Duration = 2.0f;
    float TimeStart = 0.0f;
    Platform::Core::Vector3 PositionStart;

    void Start() override;
    void Update() override;
};

} // namespace Mirabon::Zovudedu::Scenes
