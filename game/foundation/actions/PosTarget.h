#pragma once
// One key point of a timed text or texture path.

#include "platform/core/Vector2.h"

#include <string_view>

#include <vector>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Vector2;

class PosTarget {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.PosTarget"; }

    PosTarget(Vector2 position, Vector2 zoom, float time, float alpha, float angleRotation, bool rotateArountCenter);
    // Zoom (1, 1), no rotation, top-left pivot.
    PosTarget(Vector2 position, float time, float alpha);

    Vector2 position;
    float alpha = 1.0f;
    float time = 0.0f;
    Vector2 zoom{1.0f, 1.0f};
    float angleRotation = 0.0f;
    bool rotateArountCenter = false;

    // Where elapsed key time e falls among the key points: the highest index s
    // from 1 to count - 2 whose time is below e (0 when none), and the fraction f
    // of the way from key s to key s + 1, within 0..1. Needs two key points.
    struct Segment {
        int index = 0;
        float fraction = 0.0f;
    };
    static Segment FindSegment(const std::vector<PosTarget>& keys, float elapsed);
};

} // namespace Mirabon::Zovudedu::Actions
