#pragma once
// A trapezium: it knows which pair of opposite sides is parallel, settled once by
// the marker that made it a trapezium or, failing that, by the corners' directions
// on the first query.

#include "game/elements/shapes/ElementShapeQuadBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementMacaron;

class ElementShapeQuadTrapeze : public ElementShapeQuadBase {
public:
    ElementShapeQuadTrapeze();
    ElementShapeQuadTrapeze(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state);

    std::shared_ptr<ElementBase> Clone() const override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;

    // The parallel pair is the one along the marker's direction (within 1 degree
    // of the side from corner 1 to corner 0), else the other one.
    void SetCreatingMacaron(const ElementMacaron& marker);
    // Settles the pair from the corners when nothing settled it yet.
    void ComputeParaPair();
    // The ends of the first parallel side (corners 0 and 1, else 1 and 2) and of the
    // second (2 and 3, else 3 and 0); the pair is settled first when needed.
    void GetFirstParallel(Vector2& a, Vector2& b);
    void GetSecondParallel(Vector2& a, Vector2& b);
    // The stored flag, without settling it.
    bool ParaIsFirstPair() const { return m_ParaIsFirstPair; }

    bool m_ParaIsFirstPair = true;
    bool m_ParaComputed = false;

private:
    Vector2 Corner(std::size_t i) const { return i < m_LPnt.size() ? m_LPnt[i] : Vector2::zero(); }
};

} // namespace Mirabon::Zovudedu::Core::Elements
