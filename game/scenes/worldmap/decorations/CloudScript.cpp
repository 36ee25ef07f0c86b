/*
 * Moves a cloud each frame through a static step that takes all its inputs as arguments; Update
 * only passes in the transform, the two vectors and the frame time.
 */
#include "game/scenes/worldmap/decorations/CloudScript.h"

#include "platform/core/Time.h"
#include "platform/engine/Transform.h"

#include <cmath>

namespace Mirabon::Zovudedu::Scenes {

Platform::Core::Vector3 CloudScript::Step(Platform::Core::Vector3 position, Platform::Core::Vector3 delta,
                                          Platform::Core::Vector3 dispersion, float dt)
{
    using Platform::Core::Vector3;
    if (dispersion == Vector3{}) {
        const Vector3 move = delta * (DriftSpeed * dt);
        // Wrapped on both sides: a cloud drifting left comes back on the right too.
        float x = std::fmod(position.x + move.x + HalfWidth, 2.0f * HalfWidth);
        // std::fmod keeps the sign of its dividend. A cloud at -199.5 moving 1 to the left gives
        // -0.5, then 399.5, and so x = 199.5.
        if (x < 0.0f) {
            x += 2.0f * HalfWidth;
        }
        return {x - HalfWidth, position.y + move.y, position.z + move.z};
    }
    const Vector3 toward = dispersion - position;
    // Near the dispersion point the length is almost zero, so a zero direction replaces the
    // division and the cloud stays.
    const Vector3 direction = toward.magnitude() < 0.00001f ? Vector3{} : toward / toward.magnitude();
    return position - direction * (0.1f * 150.0f * dt);
}

void CloudScript::Update()
{
    transform().SetPosition(Step(transform().position(), Delta, Dispersion, Platform::Core::Time::deltaTime()));
}

} // namespace Mirabon::Zovudedu::Scenes
