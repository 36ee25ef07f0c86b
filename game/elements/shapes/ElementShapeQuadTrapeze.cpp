/*
 * Adds to the shared quadrilateral the choice of which two opposite sides are the parallel ones.
 * The choice is either computed from the corners on first use or set from a direction marker, then
 * kept for both getters.
 */
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/characters/ElementCharacterTrapeze.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/proofs/ComboGoalManager.h"

#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements {

ElementShapeQuadTrapeze::ElementShapeQuadTrapeze()
{
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Trapeze));
}

ElementShapeQuadTrapeze::ElementShapeQuadTrapeze(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state)
    : ElementShapeQuadBase(p1, p2, p3, p4, state)
{
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Trapeze));
}

std::shared_ptr<ElementBase> ElementShapeQuadTrapeze::Clone() const
{
    auto clone = Make<ElementShapeQuadTrapeze>();
    clone->CopyQuad(*this);
    return clone;
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeQuadTrapeze::CreateCharacter()
{
    return MakeCharacter<Characters::ElementCharacterTrapeze>();
}

void ElementShapeQuadTrapeze::ComputeParaPair()
{
    // The first answer is kept, so the corners must be in their final order before this runs.
    if (m_ParaComputed) {
        return;
    }
    m_ParaComputed = true;
    // Only sides 0-1 and 2-3 are tested. If they are not parallel, 1-2 and 3-0 are taken as the
    // pair without a test.
    m_ParaIsFirstPair = ElementFunction::AreParallel(Corner(1) - Corner(0), Corner(3) - Corner(2));
}

void ElementShapeQuadTrapeze::SetCreatingMacaron(const ElementMacaron& marker)
{
    constexpr float toDegrees = 180.0f / std::numbers::pi_v<float>;
    const Vector2 side = Corner(0) - Corner(1);
    // The marker's angle is its direction's, in degrees.
    const float markerAngle = std::atan2(marker.m_Direction.y, marker.m_Direction.x) * toDegrees;
    // Lines have no direction, so the difference is brought into 0 to 180. A side at 180 degrees
    // and a marker at 0 give 180, which becomes 0.
    float d = std::atan2(side.y, side.x) * toDegrees - markerAngle;
    while (d > 180.0f) {
        d -= 360.0f;
    }
    while (d <= -180.0f) {
        d += 360.0f;
    }
    if (d < 0.0f) {
        d += 180.0f;
    }
    if (d >= 180.0f) {
        d -= 180.0f;
    }
    // Values near 180 also mean parallel: a difference of -0.4 has become 179.6, and 180 - 179.6
    // is below the one-degree limit.
    m_ParaIsFirstPair = std::fmin(d, 180.0f - d) < 1.0f;
    // Keeps ComputeParaPair from replacing the marker's choice; it also overrides a pair computed
    // earlier.
    m_ParaComputed = true;
}

void ElementShapeQuadTrapeze::GetFirstParallel(Vector2& a, Vector2& b)
{
    ComputeParaPair();
    a = m_ParaIsFirstPair ? Corner(0) : Corner(1);
    b = m_ParaIsFirstPair ? Corner(1) : Corner(2);
}

void ElementShapeQuadTrapeze::GetSecondParallel(Vector2& a, Vector2& b)
{
    ComputeParaPair();
    // Returns the side opposite the one from GetFirstParallel: 2-3 against 0-1, or 3-0 against
    // 1-2.
    a = m_ParaIsFirstPair ? Corner(2) : Corner(3);
    b = m_ParaIsFirstPair ? Corner(3) : Corner(0);
}

} // namespace Mirabon::Zovudedu::Core::Elements
