#pragma once
// The morpher of a pen's hand-drawn strokes: it forgets a morph on request and
// takes a per-frame step.

#include "platform/core/Vector2.h"

#include <vector>

namespace Mirabon::Zovudedu::Input {
class TouchPen;
}

namespace Mirabon::Zovudedu::Core::Display {

class Morpher {
public:
    // The pen owns its morpher, so the back-reference never dangles.
    explicit Morpher(Input::TouchPen* tp) : m_TouchPen(tp) {}

    std::vector<Platform::Core::Vector2> m_MorphOrigin;
    std::vector<Platform::Core::Vector2> m_MorphDestination;
    // Set when a morph starts and never cleared again.
    bool isMorphing = false;
    Input::TouchPen* m_TouchPen = nullptr;
    float counter = 0.0f;

    void Clean();
    void MorphUserShape();
};

} // namespace Mirabon::Zovudedu::Core::Display
