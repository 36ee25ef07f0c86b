/*
 * Keeps the newest positions in a shifting window and divides the distance between its ends by
 * their time difference.
 */
#include "game/foundation/display/SliderController.h"

#include "platform/core/Time.h"

#include <cstddef>

namespace Mirabon::Zovudedu::Display {

using Platform::Core::Time;

void SliderController::SetStartingSlidePos(float position)
{
    const float now = Time::time();
    // The start fills all slots, so it remains the oldest sample until the fourth later one pushes
    // it out.
    for (SpeedInfo& s : speeds) {
        s = SpeedInfo{position, now};
    }
}

void SliderController::AddSlidePos(float position)
{
    const float now = Time::time();
    // Strictly more than Delay must pass; earlier positions are dropped.
    if (!(now - speeds.back().Timer > SpeedInfo::Delay)) {
        return;
    }
    for (std::size_t i = 0; i + 1 < speeds.size(); ++i) {
        speeds[i] = speeds[i + 1];
    }
    speeds.back() = SpeedInfo{position, now};
}

float SliderController::ComputeSpeed() const
{
    const SpeedInfo& oldest = speeds.front();
    const SpeedInfo& newest = speeds.back();
    if (newest.Timer == oldest.Timer) {
        return 0.0f;
    }
    return (newest.Pos - oldest.Pos) / (newest.Timer - oldest.Timer);
}

} // namespace Mirabon::Zovudedu::Display
