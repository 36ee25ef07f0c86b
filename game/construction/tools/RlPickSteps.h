#pragma once
// The pointer steps that the tools outside the level tool list share: points
// and lines picked one after the other, each pick moving the tool's state on,
// and the white pulse shown for 0.3 s after a pick.

#include "game/construction/tools/RlBase.h"

#include "platform/core/Color.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlPickSteps {
public:
    using Vector2 = Platform::Core::Vector2;

    static constexpr Platform::Core::Color PreviewColour{1.0f, 0.2f, 0.2f, 0.6f};

    // Two points: the first near where the gesture began, the second near where
    // it ends (a drag end or a tap). The same point twice aborts. The second pick
    // runs the rule, or, without runRule, leaves the tool waiting for a third.
    static void TwoPoints(RlBase& tool, bool runRule = true);
    // Two points as TwoPoints without running the rule, where a drag from the
    // first point onto another takes that one at once; then a later pick (where
    // the shape's free corner goes) runs the rule.
    static void TwoPointsThenCorner(RlBase& tool);
    // A line, the snapper's locked line element, on a drag start or a tap.
    static bool PickLine(RlBase& tool, RlBase::State next, bool atGestureStart);
    // A point on a drag end or a tap, accepted by the tool's own IsValidPnt.
    static std::shared_ptr<Elements::ElementPoint> PickPoint(RlBase& tool);
    // The tool's rule on its picks, on the current board.
    static void Run(RlBase& tool);
    // The pulse at the position while it lasts; true while it is shown.
    static bool DrawPulse(const RlBase& tool, Vector2 at);
    // The current event is a drag start or a tap (first picks), or a drag end
    // or a tap (later picks).
    static bool IsFirstPickEvent();
    static bool IsLaterPickEvent();
};

} // namespace Mirabon::Zovudedu::Core::Rules
