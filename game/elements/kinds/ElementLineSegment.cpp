/*
 * Gives a two-point line the behaviour of a bounded segment, so that touch, snapping and sector
 * all stop at m_P1 and m_P2. The geometry goes to ElementFunction, and the copying, reading and
 * shared drawing to ElementLineBase. Both ways of cloning go through the same copy step and differ
 * in one flag. Lengths count as the same place as a segment because they too are defined by two
 * ends.
 */
#include "game/elements/kinds/ElementLineSegment.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementKind.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/foundation/utilities/EqualityUtility.h"

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;
using Utilities::EqualityUtility;

std::shared_ptr<ElementBase> ElementLineSegment::Clone() const
{
    // Copy gives the clone this segment's skin: none is made before it.
    auto clone = MakeForCopy<ElementLineSegment>();
    // True also copies the id; CloneUnnamed passes false and leaves it to the caller.
    clone->CopyLineFresh(*this, true);
    return clone;
}

std::shared_ptr<ElementLineSegment> ElementLineSegment::CloneUnnamed() const
{
    auto clone = MakeForCopy<ElementLineSegment>();
    clone->CopyLineFresh(*this, false);
    return clone;
}

bool ElementLineSegment::IsSamePlace(const ElementBase* other) const
{
    if (other == nullptr) {
        return false;
    }
    // A segment's class or one derived from it.
    if (ElementKind::Is(*other, EltKind::Segment) || dynamic_cast<const ElementLineSegment*>(other) != nullptr) {
        const auto* segment = static_cast<const ElementLineSegment*>(other);
        return ElementFunction::AreTwoVectorAtSamePlace(m_P1, m_P2, segment->m_P1, segment->m_P2);
    }
    if (ElementKind::Is(*other, EltKind::Length)) {
        return IsSamePlaceLength(static_cast<const ElementLength&>(*other));
    }
    return false;
}

bool ElementLineSegment::IsSamePlaceLength(const ElementLength& length) const
{
    return ElementFunction::AreTwoVectorAtSamePlace(m_P1, m_P2, length.m_P1, length.m_P2);
}

bool ElementLineSegment::DoTouch(Vector2 pos, float tol) const
{
    // Both tests are needed: with ends (0, 0) and (10, 0) and tolerance 2, (15, 1) is near enough
    // to the line but lies beyond the end.
    return ElementFunction::LineTouchPnt(pos, m_P1, m_P2, tol) &&
           ElementFunction::PntIsInsideSegmentSector(pos, m_P1, m_P2);
}

void ElementLineSegment::Draw()
{
    DrawLine(true);
    if (auto skin = GetSkinLine()) {
        skin->Draw();
    }
}

std::shared_ptr<ElementBase> ElementLineSegment::Deserialize(const Json::JsonObject* data)
{
    DeserializeLine(data);
    // Needs a shared_ptr that already owns this segment.
    return shared_from_this();
}

Json::JsonObject ElementLineSegment::GetData()
{
    return ElementLineBase::GetData();
}

Vector2 ElementLineSegment::Snap(Vector2 pos) const
{
    return ElementFunction::PntProjectedOnSegment(pos, m_P1, m_P2);
}

std::optional<std::vector<Vector2>> ElementLineSegment::GetPntShape() const
{
    return GetPntShapeLL(m_P1, m_P2);
}

bool ElementLineSegment::PntIsInSector(Vector2 pos) const
{
    return ElementFunction::PntIsInsideSegmentSector(pos, m_P1, m_P2);
}

bool ElementLineSegment::IsSameSeg(Vector2 p1, Vector2 p2) const
{
    auto near = [](Vector2 a, Vector2 b) { return EqualityUtility::AreSamePoint(a, b, 0.001f); };
    // Each position must match a different end, so giving one end twice fails.
    return (near(p1, m_P1) && near(p2, m_P2)) || (near(p1, m_P2) && near(p2, m_P1));
}

std::vector<Vector2> ElementLineSegment::GetPntShapeLL(Vector2 P1, Vector2 P2)
{
    const float length = Vector2::Distance(P1, P2);
    // Coinciding ends get a zero direction instead of a division by zero, and the five inner
    // points then fall on P1.
    const Vector2 d = length > 1e-5f ? (P2 - P1) / length : Vector2::zero();
    std::vector<Vector2> points;
    points.reserve(7);
    points.push_back(P1);
    // Counting down keeps the points in order from P1: a length of 120 gives 20, 24, 30, 40 and
    // 60.
    for (int n = 6; n >= 2; --n) {
        points.push_back(P1 + d * (length / static_cast<float>(n)));
    }
    points.push_back(P2);
    return points;
}

} // namespace Mirabon::Zovudedu::Core::Elements
