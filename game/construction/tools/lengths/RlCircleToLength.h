#pragma once
// "Circle To Length": a tap on a circle turns its radius segments (from the
// centre's point to a point of the circle) into lengths of one new group. The
// proof engine's circle gesture uses the same routine with the arc the finger
// swept.

#include "game/construction/tools/RlBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementCircle;
class ElementLength;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlCircleToLength : public RlBase {
public:
    using LengthList = std::vector<std::shared_ptr<Elements::ElementLength>>;

    // The previous and current finger positions of a sweep around a circle.
    class ConstraintArc {
    public:
        // Within 0.1 radian past the current position, on either side of the
        // previous one; never when the two positions coincide.
        bool IsInArc(Vector2 centre, Vector2 p) const;

        Vector2 m_PntPrecedent{0.0f, 0.0f};
        Vector2 m_PntActual{0.0f, 0.0f};
    };

    RlCircleToLength() : RlBase("Circle To Length") {}

    void UpdateMouse() override;
    void OnGUI() override {}
    // Exactly one circle; true also when it has no radius segment. Radii that
    // already carry a length keep it, and the others join its group.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    // Appends a new length (no group of its own) for each radius segment of the
    // circle whose outer end lies in the arc, every one without an arc. The
    // found list is not used.
    static void FindAndCreateSnakesOnCircle(const Elements::ElementCircle& circle, LengthList& found,
                                            LengthList& created, const ConstraintArc* arc);
    // The first circle on which the length's segment lies, or none.
    static std::shared_ptr<Elements::ElementCircle>
    GetLengthCircle(const Elements::ElementLength& length,
                    const std::vector<std::shared_ptr<Elements::ElementCircle>>& circles);

    std::shared_ptr<Elements::ElementCircle> m_Circle;
};

} // namespace Mirabon::Zovudedu::Core::Rules
