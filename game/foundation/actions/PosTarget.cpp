/*
 * Builds key points and, for an elapsed time, finds the pair of neighbouring keys it falls between
 * and how far along it is.
 */
#include "game/foundation/actions/PosTarget.h"

#include "game/foundation/utilities/MathUtility.h"

namespace Mirabon::Zovudedu::Actions {

PosTarget::PosTarget(Vector2 position_, Vector2 zoom_, float time_, float alpha_, float angleRotation_,
                     bool rotateArountCenter_)
    : position(position_), alpha(alpha_), time(time_), zoom(zoom_), angleRotation(angleRotation_),
      rotateArountCenter(rotateArountCenter_)
{
}

PosTarget::PosTarget(Vector2 position_, float time_, float alpha_) : position(position_), alpha(alpha_), time(time_) {}

PosTarget::Segment PosTarget::FindSegment(const std::vector<PosTarget>& keys, float elapsed)
{
    Segment out;
    const int count = static_cast<int>(keys.size());
    if (count < 2) {
        return out;
    }
    // Scanning down makes the first hit the highest. The test is strict, so with key times 0, 1,
    // 3, 4 an elapsed 3 stays in segment 1 at fraction 1. Key 0 is the fallback and needs no test.
    for (int i = count - 2; i >= 1; --i) {
        if (keys[static_cast<size_t>(i)].time < elapsed) {
            out.index = i;
            break;
        }
    }
    const float t0 = keys[static_cast<size_t>(out.index)].time;
    const float t1 = keys[static_cast<size_t>(out.index) + 1].time;
    const float span = t1 - t0;
    // Two keys at the same time: the later one holds once it is reached.
    if (!(span > 0.0f)) {
        // The negated test also sends a negative or NaN span here, so the division below gets only
        // positive spans.
        out.fraction = elapsed >= t1 ? 1.0f : 0.0f;
        return out;
    }
    out.fraction = Utilities::MathUtility::AsPercent((elapsed - t0) / span);
    return out;
}

} // namespace Mirabon::Zovudedu::Actions
