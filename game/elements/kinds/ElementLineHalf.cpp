/*
 * Implements the half-line that starts at m_P1 and runs through m_P2 without end, replacing the
 * base's bounded tests with ones that only exclude the side behind the origin.
 */
#include "game/elements/kinds/ElementLineHalf.h"

#include "game/elements/ElementFunction.h"

#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

std::shared_ptr<ElementBase> ElementLineHalf::Clone() const
{
    auto clone = Make<ElementLineHalf>();
    clone->Copy(*this);
    return clone;
}

bool ElementLineHalf::IsSamePlace(const ElementBase* other) const
{
    const auto* half = dynamic_cast<const ElementLineHalf*>(other);
    if (half == nullptr) {
        return false;
    }
    const Vector2 d1 = m_P2 - m_P1;
    const Vector2 d2 = half->m_P2 - half->m_P1;
    const float lengths = d1.magnitude() * d2.magnitude();
    // A half-line without a direction counts as the same place as every other.
    if (lengths < 1e-15f) {
        return true;
    }
    // The other origin must lie within 1 unit of this line; the directions are compared
    // afterwards.
    if (!ElementFunction::LineTouchPnt(half->m_P1, m_P1, m_P2, 1.0f)) {
        return false;
    }
    float cosine = Vector2::Dot(d1, d2) / lengths;
    // Rounding can push the cosine slightly past 1, where acos returns NaN and equal directions
    // would fail the comparison. Opposite directions give 180 degrees and are refused.
    cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
    return std::acos(cosine) * (180.0f / std::numbers::pi_v<float>) < 0.2f;
}

bool ElementLineHalf::DoTouch(Vector2 pos, float tol) const
{
    // The dot product is zero at the origin, which still touches. With m_P1 (0, 0) and m_P2 (10,
    // 0), x = -1 gives -10 and is refused, while x = 50 is accepted.
    return ElementFunction::LineTouchPnt(pos, m_P1, m_P2, tol) && Vector2::Dot(m_P2 - m_P1, pos - m_P1) >= 0.0f;
}

std::shared_ptr<ElementBase> ElementLineHalf::Deserialize(const Json::JsonObject* data)
{
    DeserializeLine(data);
    return shared_from_this();
}

Json::JsonObject ElementLineHalf::GetData()
{
    return ElementLineBase::GetData();
}

Vector2 ElementLineHalf::Snap(Vector2 pos) const
{
    return SnapHalfLine(pos);
}

std::optional<std::vector<Vector2>> ElementLineHalf::GetPntShape() const
{
    return std::vector<Vector2>{m_P1, m_P2};
}

bool ElementLineHalf::PntIsInSector(Vector2 pos) const
{
    return ElementFunction::PntIsInsideHalfLineSector(pos, m_P1, m_P2);
}

} // namespace Mirabon::Zovudedu::Core::Elements
