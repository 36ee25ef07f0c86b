/*
 * Turns the object a little each frame, scaled by the frame's elapsed time so that the frame rate
 * does not change the speed.
 */
#include "game/foundation/display/AutoRotate.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"

namespace Mirabon::Zovudedu::Display {

void AutoRotate::Update()
{
    auto& t = transform();
    const float degrees = speed * Platform::Core::Time::deltaTime();
    // The step is the right-hand factor, so it acts in the object's own axes; swapped, it would
    // turn about the parent's y axis.
    t.SetLocalRotation(t.localRotation() * Platform::Core::Quaternion::Euler(0.0f, degrees, 0.0f));
}

} // namespace Mirabon::Zovudedu::Display
