/*
 * Works out which corner of a right triangle holds the right angle and answers queries from that
 * cached result. ComputeRectPoint measures the corners in turn and stores the first match with its
 * two side directions; the getters call it while the flag is unset. AllMyPropertiesArePresent then
 * compares the cached corner with the angles held by the graph.
 */
#include "game/elements/shapes/ElementShapeTriRect.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/characters/ElementCharacterTriRect.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

namespace {

float AngleDegrees(Vector2 u, Vector2 v)
{
    // A side of almost no length has no direction. Returning 0 keeps such a corner from passing
    // the test for 90 and avoids a division by zero.
    const float lengths = u.magnitude() * v.magnitude();
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
    const float cosine = std::clamp(Vector2::Dot(u, v) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

void ElementShapeTriRect::FinishConstruction()
{
    ElementShapeTriBase::FinishConstruction();
    if (m_InitOnFinish) {
        ComputeRectPoint();
    }
}

std::shared_ptr<ElementBase> ElementShapeTriRect::Clone() const
{
    auto clone = Make<ElementShapeTriRect>();
    clone->CopyTriangle(*this);
    return clone;
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeTriRect::CreateCharacter()
{
    return MakeCharacter<Characters::ElementCharacterTriRect>();
}

void ElementShapeTriRect::ComputeRectPoint() const
{
    const Vector2 p[3] = {GetPoint(0), GetPoint(1), GetPoint(2)};
    // For each corner, the two vectors in the order they are named.
    const Vector2 sides[3][2] = {
        {p[2] - p[0], p[1] - p[0]},
        {p[0] - p[1], p[2] - p[1]},
        {p[1] - p[2], p[0] - p[2]},
    };
    for (int i = 0; i < 3; ++i) {
        // For (0, 0), (4, 0), (0, 3) the first corner compares (0, 3) with (4, 0): the dot product
        // is 0, the angle 90, and the stored directions become (0, 1) and (1, 0).
        if (std::fabs(AngleDegrees(sides[i][0], sides[i][1]) - 90.0f) <= 1.0f) {
            m_RectPoint = p[i];
            m_RctSeg1 = ElementFunction::Normalize(sides[i][0]);
            m_RctSeg2 = ElementFunction::Normalize(sides[i][1]);
            m_RctPointComputed = true;
            return;
        }
    }
    Platform::Core::Log("TriangleRect : No Rect Angle detected");
}

Vector2 ElementShapeTriRect::GetPntRect() const
{
    if (!m_RctPointComputed) {
        ComputeRectPoint();
    }
    return m_RectPoint;
}

Vector2 ElementShapeTriRect::GetRctSeg1() const
{
    if (!m_RctPointComputed) {
        ComputeRectPoint();
    }
    return m_RctSeg1;
}

Vector2 ElementShapeTriRect::GetRctSeg2() const
{
    if (!m_RctPointComputed) {
        ComputeRectPoint();
    }
    return m_RctSeg2;
}

bool ElementShapeTriRect::AllMyPropertiesArePresent() const
{
    const ElementGraphManager* graph = Graph();
    if (graph == nullptr) {
        return false;
    }
    const auto angles = graph->GetElementFromType<ElementAngleBase>();
    if (angles.empty()) {
        return false;
    }
    const Vector2 corner = GetPntRect();
    // An angle counts by the position of its vertex alone; its opening and directions are not
    // looked at.
    return std::any_of(angles.begin(), angles.end(),
                       [corner](const auto& angle) { return Vector2::Distance(angle->m_Pnt, corner) <= 0.001f; });
}

} // namespace Mirabon::Zovudedu::Core::Elements
