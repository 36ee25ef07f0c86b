#pragma once
// "Iso To Length": an isosceles triangle shows its powers: a known base angle
// flies onto the other base corner, and a known leg length is swept onto the
// other leg. The proof engine's double tap runs it on the instance the tool
// manager made.

#include "game/construction/tools/RlBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLength;
class ElementShapeTriIso;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlIsoToLengthAngle : public RlBase {
public:
    using LengthList = std::vector<std::shared_ptr<Elements::ElementLength>>;
    using TrianglePtr = std::shared_ptr<Elements::ElementShapeTriIso>;

    RlIsoToLengthAngle();
    ~RlIsoToLengthAngle() override;

    // A tap or drag start on an isosceles triangle runs the tool on it.
    void UpdateMouse() override;
    void OnGUI() override {}
    // Exactly one isosceles triangle.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    // The missing base angle from the known one.
    static void ComputeAngle(Graph& graph, const TrianglePtr& triangle);
    // The bare leg from the leg that carries a length.
    static void ComputeLength(Graph& graph, const TrianglePtr& triangle);
    // The lengths on the two legs: found on the board or made (not inserted).
    static void FindAndCreateSnakesNotOnIsoPoint(const Elements::ElementShapeTriIso& triangle, LengthList& found,
                                                 LengthList& created);
    static void FindOneLength(Vector2 p0, Vector2 p1, LengthList& found, LengthList& created);

    // The instance constructed last, while it lives.
    static inline RlIsoToLengthAngle* m_Inst = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Rules
