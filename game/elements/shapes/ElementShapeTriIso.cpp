/*
 * Adds to the triangle the notion of an apex, the corner where the two equal sides meet. The apex
 * and the length of those sides are found from the corners on first request and kept, or set from
 * outside. The completeness rule then uses the apex to separate the marks that must come in pairs
 * from those that may stand alone.
 */
#include "game/elements/shapes/ElementShapeTriIso.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/characters/ElementCharacterIso.h"
#include "game/elements/kinds/ElementLength.h"

#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

// Names the class outright, so the face picture is there as soon as the object exists, even
// without corners.
ElementShapeTriIso::ElementShapeTriIso()
{
    m_FaceTex = Platform::Render::Texture::Load(FacePicturePath("ElementShapeTriIso"));
}

ElementShapeTriIso::ElementShapeTriIso(Vector2 p1, Vector2 p2, Vector2 p3, State state)
    : ElementShapeTriBase(p1, p2, p3, state)
{
    m_FaceTex = Platform::Render::Texture::Load(FacePicturePath("ElementShapeTriIso"));
}

std::shared_ptr<ElementBase> ElementShapeTriIso::Clone() const
{
    auto clone = Make<ElementShapeTriIso>();
    clone->CopyTriangle(*this);
    return clone;
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeTriIso::CreateCharacter()
{
    return MakeCharacter<Characters::ElementCharacterIso>();
}

// Looks for the corner with two equal distances, trying 2, then 0. Corner 1 is what remains and is
// not checked. For (0, 0), (4, 0), (2, 3) corner 2 is the apex, with length about 3.61.
void ElementShapeTriIso::ComputeIsoPoint() const
{
    const Vector2 p0 = GetPoint(0);
    const Vector2 p1 = GetPoint(1);
    const Vector2 p2 = GetPoint(2);
    const auto same = [](float a, float b) { return std::fabs(a - b) < 0.001f; };
    const float d01 = Vector2::Distance(p0, p1);
    const float d02 = Vector2::Distance(p0, p2);
    const float d12 = Vector2::Distance(p1, p2);
    if (same(d12, d02)) {
        m_IsoPoint = p2;
        m_IsoLength = d02;
    } else if (same(d02, d01)) {
        m_IsoPoint = p0;
        m_IsoLength = d02;
    } else {
        m_IsoPoint = p1;
        m_IsoLength = d12;
    }
    m_IsoPointComputed = true;
}

Vector2 ElementShapeTriIso::GetIsoPoint() const
{
    if (!m_IsoPointComputed) {
        ComputeIsoPoint();
    }
    return m_IsoPoint;
}

float ElementShapeTriIso::GetIsoLength() const
{
    if (!m_IsoPointComputed) {
        ComputeIsoPoint();
    }
    return m_IsoLength;
}

void ElementShapeTriIso::SetIsoPoint(Vector2 pos)
{
    m_IsoPoint = pos;
    m_IsoPointComputed = true;
    // The first corner at least 0.6 away gives the length, which skips the apex itself. If there
    // is none, the old length stays.
    for (const Vector2 corner : m_LPnt) {
        const float d = Vector2::Distance(pos, corner);
        if (d >= 0.6f) {
            m_IsoLength = d;
            return;
        }
    }
}

int ElementShapeTriIso::GetNbAngleNotOnIsoPoint() const
{
    const ElementGraphManager* graph = Graph();
    if (graph == nullptr || m_LPnt.empty()) {
        return 0;
    }
    const Vector2 apex = GetIsoPoint();
    const std::size_t n = m_LPnt.size();
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if ((m_LPnt[i] - apex).sqrMagnitude() < 1e-10f) {
            continue;
        }
        // An angle is looked up by its corner and both neighbours; for corner 0 of three these are
        // 2 and 1.
        if (graph->GetAngle(m_LPnt[i], m_LPnt[(i + n - 1) % n], m_LPnt[(i + 1) % n])) {
            ++count;
        }
    }
    return count;
}

bool ElementShapeTriIso::AllMyPropertiesArePresent() const
{
    const Vector2 apex = GetIsoPoint();
    auto angles = GetListAngle();
    const auto atApex = std::find_if(angles.begin(), angles.end(), [apex](const auto& angle) {
        return Vector2::Distance(angle->m_Pnt, apex) <= 0.001f;
    });
    if (atApex != angles.end()) {
        angles.erase(atApex);
    }
    // With the apex angle set aside, a single angle means that one base corner is marked and the
    // other is not.
    if (angles.size() == 1) {
        return false;
    }
    auto lengths = GetListLengthOnBorder();
    const auto nearApex = [apex](Vector2 p) { return Vector2::Distance(p, apex) <= 0.5f; };
    // The base is the side with neither end near the apex; its length may stand alone, so it is
    // not counted.
    const auto base = std::find_if(lengths.begin(), lengths.end(), [&](const auto& length) {
        return !nearApex(length->m_P1) && !nearApex(length->m_P2);
    });
    if (base != lengths.end()) {
        lengths.erase(base);
    }
    // One length left means that only one of the equal sides is marked; none or both is complete.
    return lengths.size() != 1;
}

} // namespace Mirabon::Zovudedu::Core::Elements
