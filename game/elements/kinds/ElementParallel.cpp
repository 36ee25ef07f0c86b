/*
 * Keeps a side and a point as m_S1, m_S2 and m_Pnt, and works out everything else from them when
 * asked. Comparison builds a second point on the parallel so that both lines can be tested as
 * pairs of points. Draw refreshes the connector ends and tick vector just before using them, which
 * is why they are neither copied nor saved. GetData and Deserialize form a pair and must agree on
 * the key names.
 */
#include "game/elements/kinds/ElementParallel.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/json/VectorExtensions.h"

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

ElementParallel::ElementParallel(Vector2 S1, Vector2 S2, Vector2 Pnt, State state) : m_S1(S1), m_S2(S2), m_Pnt(Pnt)
{
    m_State = state;
}

std::shared_ptr<ElementBase> ElementParallel::Clone() const
{
    auto clone = Make<ElementParallel>();
    clone->Copy(*this);
    return clone;
}

void ElementParallel::Copy(const ElementBase& other)
{
    ElementBase::Copy(other);
    // An element of another kind hands over its base part only, and the three points here stay as
    // they were.
    if (const auto* parallel = dynamic_cast<const ElementParallel*>(&other)) {
        m_S1 = parallel->m_S1;
        m_S2 = parallel->m_S2;
        m_Pnt = parallel->m_Pnt;
    }
}

bool ElementParallel::IsSamePlace(const ElementBase* other) const
{
    const auto* parallel = dynamic_cast<const ElementParallel*>(other);
    if (parallel == nullptr) {
        return false;
    }
    // Side (20,100) to (100,100) with m_Pnt (60,20) gives (140,20), a second point on the
    // parallel.
    const Vector2 B2 = GetFourthPoint();
    const Vector2 otherB2 = parallel->GetFourthPoint();
    auto same = [](Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
        return ElementFunction::AreLinesSame(a1, a2, b1, b2);
    };
    // Which line was the given side and which the parallel makes no difference, so the second
    // pairing compares them crosswise.
    return (same(m_S1, m_S2, parallel->m_S1, parallel->m_S2) && same(m_Pnt, B2, parallel->m_Pnt, otherB2)) ||
           (same(m_S1, m_S2, parallel->m_Pnt, otherB2) && same(m_Pnt, B2, parallel->m_S1, parallel->m_S2));
}

bool ElementParallel::DoTouch(Vector2 pos, float tol) const
{
    // Only the side answers a touch: the connector, the ticks and m_Pnt play no part.
    return ElementFunction::LineTouchPnt(pos, m_S1, m_S2, tol) &&
           ElementFunction::PntIsInsideSegmentSector(pos, m_S1, m_S2);
}

void ElementParallel::ComputeDrawData()
{
    const Vector2 M = ElementFunction::ComputeMiddle(m_S1, m_S2);
    const Vector2 u = ElementFunction::Normalize(m_Pnt - M);
    // Both ends are pulled in by half of m_DrawLength. With the middle at (60,100), m_Pnt at
    // (60,20) and length 20, u is (0,-1) and the ends are (60,90) and (60,30).
    m_DrawP1 = M + u * (m_DrawLength / 2.0f);
    m_DrawP2 = m_Pnt - u * (m_DrawLength / 2.0f);
    m_DrawVec = ElementFunction::Normalize(m_S2 - m_S1) * m_DrawLength;
}

void ElementParallel::Draw()
{
    if (!m_DrawElt) {
        return;
    }
    ComputeDrawData();
    if (m_SkinBase) {
        m_SkinBase->SetSkinInfoFromState(m_State);
    }
    using Utilities::DrawUtility;
    const Platform::Core::Color colour = m_SkinBase ? m_SkinBase->GetColor() : Platform::Core::Color::white();
    DrawUtility::DrawSegment(m_DrawP1, m_DrawP2, 2.0f, colour, DrawUtility::AdaptMode::AdaptWidth);
    // m_DrawVec is added on both sides of the end, so a tick is twice m_DrawLength long.
    DrawUtility::DrawSegment(m_DrawP1 - m_DrawVec, m_DrawP1 + m_DrawVec, m_PntSize, colour,
                             DrawUtility::AdaptMode::AdaptWidth);
    DrawUtility::DrawSegment(m_DrawP2 - m_DrawVec, m_DrawP2 + m_DrawVec, m_PntSize, colour,
                             DrawUtility::AdaptMode::AdaptWidth);
}

std::shared_ptr<ElementBase> ElementParallel::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    m_S1 = request.DecodeType<Vector2>("m_S1");
    m_S2 = request.DecodeType<Vector2>("m_S2");
    m_Pnt = request.DecodeType<Vector2>("m_Pnt");
    // The element must already be owned by a shared_ptr here, as it is after Make.
    return shared_from_this();
}

Json::JsonObject ElementParallel::GetData()
{
    Json::JsonObject data = ElementBase::GetData();
    data.Set("m_S1", Utilities::VectorExtensions::ToJson(m_S1));
    data.Set("m_S2", Utilities::VectorExtensions::ToJson(m_S2));
    data.Set("m_Pnt", Utilities::VectorExtensions::ToJson(m_Pnt));
    return data;
}

Vector2 ElementParallel::Snap(Vector2 pos) const
{
    return ElementLineBase::SnapBounded(pos, m_S1, m_S2);
}

} // namespace Mirabon::Zovudedu::Core::Elements
