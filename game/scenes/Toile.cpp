/*
 * Sets the object's x and z scales from the time since Awake, relative to the scale stored there,
 * so no error builds up from frame to frame.
 */
#include "game/scenes/Toile.h"

#include "platform/core/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Scenes {

void Toile::Awake()
{
    m_StartScale = transform().localScale();
    m_NewScale = m_StartScale;
    m_StartAnimTime = Platform::Core::Time::time();
}

void Toile::Update()
{
    const float d = m_AnimDuration;
    const float g = m_GrowScale;
    const float c = m_MaxDanceScale - 1.0f;
    const float t = Platform::Core::Time::time() - m_StartAnimTime;
    // With d = 0.5, t = 1.25 wraps to u = 0.25, so p = 0.25, v = 1 and s = 0.05: x becomes 1.15
    // and z 1.05 times the start scale.
    const float u = t - 2.0f * d * std::floor(t / (2.0f * d));
    const float p = d - std::abs(std::clamp(u, 0.0f, 2.0f * d) - d);
    const float v = p / (d * 0.5f);
    const float s = v < 1.0f ? (c / 2.0f) * v * v : -(c / 2.0f) * ((v - 1.0f) * (v - 3.0f) - 1.0f);
    m_NewScale.x = m_StartScale.x * (s + g);
    m_NewScale.z = (g - s) * m_StartScale.z;
    m_NewScale.y = m_StartScale.y;
    transform().SetLocalScale(m_NewScale);
}

} // namespace Mirabon::Zovudedu::Scenes
