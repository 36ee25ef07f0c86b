#pragma once
// The vertical fling of a tall column (the tower, the door scene): while the
// pointer pans, the view's y is sampled; on release the speed carries on and
// slows so that the view stops exactly on the target ahead when it would reach
// it within 1.5 s, and otherwise slows at its own speed per second and bounces
// off the bound at half speed.

#include "game/foundation/display/SliderController.h"

namespace Mirabon::Zovudedu::Scenes {

class TowerScroll {
public:
    bool m_IsScrolling = false;
    float m_Vy = 0.0f;
    float m_DecreaseVy = 1000.0f;
    Display::SliderController m_Slider;
    float m_TargetUp = 0.0f;
    float m_TargetDown = 0.0f;
    float m_BornUp = 0.0f;
    float m_BornDown = 0.0f;
    // The release aimed at a target: the fling ends on it.
    bool m_Aimed = false;
    float m_AimedAt = 0.0f;

    // One frame: panning says whether the pointer is in its pan state, y is the
    // view centre's y (moved by the pan itself); the answer is the new y.
    float Step(float y, bool panning, float dt);
    // The release: speed and deceleration from the slider's samples.
    void Release(float y, float speed);
};

} // namespace Mirabon::Zovudedu::Scenes
