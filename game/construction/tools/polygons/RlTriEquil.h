#pragma once
// "Equilateral Triangle": the triangle tool whose apex stands on the base's
// perpendicular bisector, at the height of an equilateral triangle, on the
// pointer's side. The isosceles and right-triangle tools derive from it.

#include "game/construction/tools/polygons/RlTriangle.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlTriEquil : public RlTriangle {
public:
    RlTriEquil() : RlTriangle("Equilateral Triangle") {}
    void ComputeTriangleTop(Vector2 reference) override;

    Vector2 m_MiddlePt{0.0f, 0.0f};

protected:
    explicit RlTriEquil(std::string name) : RlTriangle(std::move(name)) {}
    // The unit normal of the base on the reference's side, and the reference's
    // distance from the base's middle along the perpendicular bisector.
    Vector2 SideNormal(Vector2 reference) const;
    float HeightOf(Vector2 reference) const;
};

} // namespace Mirabon::Zovudedu::Core::Rules
