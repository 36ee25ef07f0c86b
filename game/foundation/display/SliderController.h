#pragma once
// Estimates the speed of a dragged position from four timed samples kept at least
// Delay apart, so that a flick is measured over its last few tenths of a second.

#include <array>

namespace Mirabon::Zovudedu::Display {

class SliderController {
public:
    struct SpeedInfo {
        static constexpr float Delay = 0.1f;
        float Pos = 0.0f;
        float Timer = 0.0f;
    };

    // Oldest first.
    std::array<SpeedInfo, 4> speeds{};

    void SetStartingSlidePos(float position);
    void AddSlidePos(float position);
    // Units per second between the oldest and the newest sample; 0 when they share a time.
    float ComputeSpeed() const;
};

} // namespace Mirabon::Zovudedu::Display
