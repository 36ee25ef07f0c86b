#include "game/scenes/tower/TowerScroll.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Scenes {

void TowerScroll::Release(float y, float speed)
{
    m_IsScrolling = false;
    m_Vy = speed;
    m_Aimed = false;
    const float target = speed < 0.0f ? m_TargetUp : m_TargetDown;
    const float d = target - y;
    // A target behind the fling (d of the other sign) is never aimed at.
    if (speed == 0.0f || d == 0.0f || d * speed < 0.0f || std::abs(2.0f * d / speed) > 1.5f) {
        m_DecreaseVy = -speed;
    } else {
        // v² = 2·a·d: the view comes to rest on the target.
        m_DecreaseVy = -speed * speed / (2.0f * d);
        m_Aimed = true;
        m_AimedAt = target;
    }
}

float TowerScroll::Step(float y, bool panning, float dt)
{
    if (panning) {
        if (!m_IsScrolling) {
            m_Slider.SetStartingSlidePos(y);
        } else {
            m_Slider.AddSlidePos(y);
        }
        m_IsScrolling = true;
        m_Vy = 0.0f;
        m_Aimed = false;
    } else if (m_IsScrolling) {
        Release(y, m_Slider.ComputeSpeed());
    } else if (std::abs(m_Vy) > 5.0f) {
        const float before = m_Vy;
        const float next = y + m_Vy * dt;
        m_Vy += m_DecreaseVy * dt;
        if ((before > 0.0f && m_Vy < 0.0f) || (before < 0.0f && m_Vy > 0.0f)) {
            m_Vy = 0.0f;
        }
        y = next;
        // A stop on a target lands on it, not a step of the integration beyond.
        if (m_Aimed && ((before > 0.0f && y >= m_AimedAt) || (before < 0.0f && y <= m_AimedAt) || m_Vy == 0.0f)) {
            y = m_AimedAt;
            m_Vy = 0.0f;
            m_Aimed = false;
        }
        if (y > m_BornDown && m_Vy > 0.0f) {
            m_Vy = -0.5f * m_Vy;
            m_DecreaseVy = std::abs(m_DecreaseVy);
        } else if (y < m_BornUp && m_Vy < 0.0f) {
            m_Vy = -0.5f * m_Vy;
            m_DecreaseVy = -std::abs(m_DecreaseVy);
        }
    } else {
        m_Vy = 0.0f;
        m_Aimed = false;
    }
    return std::clamp(y, m_BornUp, m_BornDown);
}

} // namespace Mirabon::Zovudedu::Scenes
