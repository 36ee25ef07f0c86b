#pragma once
// Removes its object once the object's particle system has stopped emitting for a
// while, so that the last particles can fade first.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Display {

class ParticleSelfDestruction : public Platform::Engine::Component {
public:
    float m_TimeStart = -1.0f; // below 0: the emission has not stopped yet
    float m_durationAfterEmissionStop = 2.0f;

    void Update() override;
};

} // namespace Mirabon::Zovudedu::Display
