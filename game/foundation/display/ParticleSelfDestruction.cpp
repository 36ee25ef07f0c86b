/*
 * Starts a timer at the first update without emission and destroys the object once more than the
 * delay has passed.
 */
#include "game/foundation/display/ParticleSelfDestruction.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"

namespace Mirabon::Zovudedu::Display {

void ParticleSelfDestruction::Update()
{
    // An object without a particle system has nothing to wait for.
    const auto system = GetComponent<Platform::Render::ParticleSystem>();
    const bool emitting = system && system->isEmitting();
    const float now = Platform::Core::Time::time();
    if (m_TimeStart < 0.0f) {
        if (emitting) {
            return;
        }
        m_TimeStart = now;
    }
    // The start time is kept if emission resumes. Stopped at 5 s, resumed at 6 and stopped at 9,
    // the object goes at 9, as 4 s exceed the default 2.
    if (!emitting && now - m_TimeStart > m_durationAfterEmissionStop) {
        Platform::Engine::World::Destroy(gameObject());
    }
}

} // namespace Mirabon::Zovudedu::Display
