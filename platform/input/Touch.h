#pragma once
// One finger on the screen as a frame sees it, in device pixels (origin top left,
// y down).

#include "platform/core/Vector2.h"

#include <string_view>

namespace Platform::Input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

std::string_view TouchPhaseName(TouchPhase phase);

struct Touch {
    // Small and reused: the lowest id not held by another finger, from 0 up.
    int fingerId = -1;
    Core::Vector2 position;
    // Movement since the previous frame; zero in the frame the finger began.
    Core::Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Canceled;
};

} // namespace Platform::Input
