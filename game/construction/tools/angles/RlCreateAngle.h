#pragma once
// "Create Angle": marks the angle between two lines with an angle element whose
// kind follows its size in whole degrees (30, 45, 60, 90, 180 have their own).
// The proof engine also uses it to copy a dragged angle onto the vertically
// opposite position, and the shape powers to insert a shape's corner angles.

#include "game/construction/tools/RlBase.h"
#include "game/elements/ElementBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
class ElementLineBase;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlCreateAngle : public RlBase {
public:
    using AnglePtr = std::shared_ptr<Elements::ElementAngleBase>;

    RlCreateAngle() : RlBase("Create Angle") {}

    // Two lines picked one after the other under the finger.
    void UpdateMouse() override;
    // The first picked line as a full line while the second is awaited.
    void OnGUI() override;
    // Exactly two lines: the angle at their crossing, or at an end they share
    // when they are parallel.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    // The angle of the kind its size calls for, inserted without animation; none
    // when the graph refuses it (a duplicate).
    static AnglePtr AddAngleToGraphMgr(Graph& graph, Vector2 vertex, Vector2 dir1, Vector2 dir2,
                                       Elements::ElementBase::State state);
    // The size in degrees from the two directions (0 for degenerate ones), and
    // the whole number its kind is chosen by (halves to even).
    static float AngleDegrees(Vector2 dir1, Vector2 dir2);
    static int WholeDegrees(float degrees);
    // A new, uninserted angle of the kind for that whole number of degrees.
    static AnglePtr MakeAngleOfKind(int wholeDegrees, Vector2 vertex, Vector2 dir1, Vector2 dir2,
                                    Elements::ElementBase::State state);

    // The vertical angle of the source, when both its sides' lines run on
    // through the vertex; the swipes along the source's sides tell whether.
    static bool CreateOppositeAngle(const AnglePtr& source, Graph& graph);
    // A right angle dragged into one of its two neighbouring quadrants: the
    // right angle there, chosen by where the drag ended.
    static bool CreateOppositeAngleRight(const AnglePtr& source, Vector2 dragEnd, Graph& graph);

    // A line may be the second pick: one is picked and this is not at its place.
    bool IsValidLine(const std::shared_ptr<Elements::ElementLineBase>& line) const;
};

} // namespace Mirabon::Zovudedu::Core::Rules
