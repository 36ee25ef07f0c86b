/*
 * Keeps a polygon as a list of corners plus a centre, and answers touch, comparison, drawing and
 * JSON requests from these two. Construction and copying compute the centre from the corners,
 * while reading JSON takes the stored one, so the two can disagree until the area is copied. The
 * centre is both the hub of the drawing and the spot that a touch is measured from.
 */
#include "game/elements/kinds/ElementArea.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/json/VectorExtensions.h"

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

// The centre is computed from m_LPnt because points has already been moved from; this relies on
// m_LPnt being declared before m_Middle.
ElementArea::ElementArea(std::vector<Vector2> points, State state)
    : m_LPnt(std::move(points)), m_Middle(ElementFunction::ComputeGravityCenter(m_LPnt))
{
    m_State = state;
}

ElementArea::ElementArea(Vector2 p1, Vector2 p2, Vector2 p3, State state) : ElementArea({p1, p2, p3}, state) {}

ElementArea::ElementArea(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state)
    : ElementArea({p1, p2, p3, p4}, state)
{
}

std::shared_ptr<ElementBase> ElementArea::Clone() const
{
    auto clone = Make<ElementArea>();
    // *this is statically an ElementArea here, so the overload that brings the corners is chosen;
    // through an ElementBase reference the virtual one would run.
    clone->Copy(*this);
    return clone;
}

void ElementArea::Copy(const ElementArea& other)
{
    ElementBase::Copy(other);
    m_LPnt = other.m_LPnt;
    m_Middle = ElementFunction::ComputeGravityCenter(m_LPnt);
}

bool ElementArea::IsSamePlace(const ElementBase* other) const
{
    // Shapes are areas, so one test covers both.
    const auto* area = dynamic_cast<const ElementArea*>(other);
    return area != nullptr && ElementFunction::IsSameArea(m_LPnt, area->m_LPnt);
}

bool ElementArea::DoTouch(Vector2 pos, float radius) const
{
    return Vector2::Distance(pos, m_Middle) <= radius;
}

void ElementArea::Draw()
{
    if (!m_DrawElt) {
        return;
    }
    if (m_SkinBase) {
        m_SkinBase->SetSkinInfoFromState(m_State);
    }
    const Color colour = m_SkinBase ? m_SkinBase->GetColor() : Color::white();
    using Utilities::DrawUtility;
    // Each corner gives two spokes, and the modulo pairs the last corner with the first: with
    // three corners, i = 2 gives next = 0. Without corners the loop is not entered, so the modulo
    // never divides by zero.
    const std::size_t n = m_LPnt.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 corner = m_LPnt[i];
        const Vector2 next = m_LPnt[(i + 1) % n];
        DrawUtility::DrawSegment(m_Middle, corner, m_PntSize, colour, DrawUtility::AdaptMode::AdaptWidth);
        DrawUtility::DrawSegment(m_Middle, ElementFunction::ComputeMiddle(corner, next), m_PntSize, colour,
                                 DrawUtility::AdaptMode::AdaptWidth);
    }
}

std::shared_ptr<ElementBase> ElementArea::Deserialize(const Json::JsonObject* data)
{
    // A null document is read as one without fields.
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    m_Middle = request.DecodeOptionalVector2("m_Middle", Vector2::zero());
    m_LPnt = ElementFunction::TriPntFromShape(request.DecodeListType<Vector2>("m_LPnt"));
    return shared_from_this();
}

Json::JsonObject ElementArea::GetData()
{
    Json::JsonObject data = ElementBase::GetData();
    data.Set("m_Middle", Utilities::VectorExtensions::ToJson(m_Middle));
    data.Set("m_LPnt", Json::JsonRequest::TransformLVec2Dico(m_LPnt));
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Elements
