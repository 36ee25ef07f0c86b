#pragma once
// Strokes shaped like a child's hand for the recogniser tests: the finger's
// positions once per frame, as the play scene takes them at 30 frames a second,
// with a bell-shaped speed profile (slow start, fast middle, slow end) and a
// smooth sideways wobble. Paths join end to start, so a stroke can draw a radius,
// rest and then loop round.

#include "platform/core/Vector2.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace Mirabon::Zovudedu::Core::Testing {

class HandStroke {
public:
    using Vector2 = Platform::Core::Vector2;
    static constexpr float kFrame = 1.0f / 30.0f;

    // The wobble's amplitude in board units and the seed of its shape.
    explicit HandStroke(Vector2 start, float wobble = 0.0f, unsigned seed = 1) : m_Random(seed), m_Wobble(wobble)
    {
        m_Samples.push_back(start);
    }

    // A straight move to the point in that many seconds.
    HandStroke& LineTo(Vector2 to, float seconds)
    {
        const Vector2 from = End();
        const Vector2 d = to - from;
        const float length = d.magnitude();
        const Vector2 side = length > 0.0f ? Vector2{-d.y, d.x} / length : Vector2{0.0f, 0.0f};
        return Move(seconds, [=](float s, float off) { return from + d * s + side * off; });
    }
    // A turn round the centre by that many degrees (positive: from +x toward +y),
    // keeping the distance from the centre but for the wobble.
    HandStroke& ArcAround(Vector2 centre, float degrees, float seconds)
    {
        const Vector2 from = End() - centre;
        const float radius = from.magnitude();
        const float start = std::atan2(from.y, from.x);
        const float turn = degrees * 3.14159265f / 180.0f;
        return Move(seconds, [=](float s, float off) {
            const float a = start + turn * s;
            return centre + Vector2{std::cos(a), std::sin(a)} * (radius + off);
        });
    }
    // The finger still for that many frames.
    HandStroke& Rest(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            m_Samples.push_back(End());
        }
        return *this;
    }

    Vector2 End() const { return m_Samples.back(); }
    const std::vector<Vector2>& Samples() const { return m_Samples; }

private:
    template <class At>
    HandStroke& Move(float seconds, At at)
    {
        const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
        std::uniform_real_distribution<float> phase(0.0f, 6.2831853f);
        std::uniform_real_distribution<float> waves(0.6f, 1.6f);
        const float p = phase(m_Random);
        const float k = waves(m_Random);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            // Minimum-jerk progress: the speed rises and falls as a bell.
            const float s = t * t * t * (10.0f - 15.0f * t + 6.0f * t * t);
            // The wobble fades at both ends, where the finger aims.
            const float off = m_Wobble * std::sin(3.14159265f * t) * std::sin(6.2831853f * k * t + p);
            m_Samples.push_back(at(s, off));
        }
        return *this;
    }

    std::mt19937 m_Random;
    float m_Wobble;
    std::vector<Vector2> m_Samples;
};

} // namespace Mirabon::Zovudedu::Core::Testing
