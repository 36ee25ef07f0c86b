/*
 * Implements what the straight elements share: two defining points with their copying, JSON form,
 * skin, drawing, touch test and snapping. Derived kinds reuse the protected and static helpers and
 * override only the parts where their extent differs. Reading passes through DeserializeLine and
 * drawing through DrawLine, where a time stamp of zero marks an element whose ribbon has not been
 * requested. The snap helpers build on one another, from projection to half-line to bounded piece,
 * and signal no snap with the zero vector.
 */
#include "game/elements/kinds/ElementLineBase.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/json/VectorExtensions.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Time.h"

#include <charconv>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

namespace {

// std::to_chars writes the shortest text that reads back as the same float, whatever the locale,
// so 1.5 and 2 give (1.5, 2). That text fits easily into the 32 characters.
std::string PositionText(Vector2 p)
{
    auto number = [](float v) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        return std::string(buffer, result.ptr);
    };
    // Appended, not "(" + text: GCC 12 warns wrongly (-Wrestrict) on a literal
    // put before a string.
    std::string text(1, '(');
    text += number(p.x);
    text += ", ";
    text += number(p.y);
    text += ')';
    return text;
}

} // namespace

ElementLineBase::ElementLineBase(Vector2 P1, Vector2 P2, State state) : m_P1(P1), m_P2(P2)
{
    m_State = state;
}

std::string ElementLineBase::ToString() const
{
    std::string text = GetClassName() + " " + m_ID + "\n";
    const Levels::LevelController* level = Levels::LevelController::instance;
    if (level != nullptr && level->elementGraphManager) {
        auto pt1 = level->elementGraphManager->GetPoint(m_P1);
        auto pt2 = level->elementGraphManager->GetPoint(m_P2);
        // Both points are listed or neither: if one end has no point in the graph, only the name
        // and state lines remain.
        if (pt1 && pt2) {
            text += "\tPT1 : " + pt1->m_ID + " " + PositionText(pt1->m_Pos) + "\n";
            text += "\tPT2 : " + pt2->m_ID + " " + PositionText(pt2->m_Pos) + "\n";
        }
    }
    text += "\tState : " + std::string(StateName(m_State)) + "\n";
    return text;
}

std::shared_ptr<ElementBase> ElementLineBase::Clone() const
{
    auto clone = Make<ElementLineBase>();
    clone->Copy(*this);
    return clone;
}

// When the source is not a line, only the common part is copied and both points keep their values.
// The kind check is what makes the static cast valid.
void ElementLineBase::Copy(const ElementBase& other)
{
    ElementBase::Copy(other);
    // Every split of a carrier's piece copies one: the stored kind, not a cast.
    if (ElementKind::Is(other, EltKind::LineBase)) {
        const auto& line = static_cast<const ElementLineBase&>(other);
        m_P1 = line.m_P1;
        m_P2 = line.m_P2;
    }
}

void ElementLineBase::CopyLineFresh(const ElementLineBase& other, bool withID)
{
    CopyFresh(other, withID);
    m_P1 = other.m_P1;
    m_P2 = other.m_P2;
}

// The old skin is destroyed before m_SkinBase is replaced, and the new one gets a pointer back to
// this element.
void ElementLineBase::CreateSkin()
{
    DestroySkin();
    auto skin = Skins::SkinManager::Instance().GetNewSkinLine();
    skin->element = this;
    m_SkinBase = skin;
}

// Null when there is no skin or when it is not a line skin, so callers test the result.
std::shared_ptr<Skins::SkinLineBase> ElementLineBase::GetSkinLine() const
{
    return std::dynamic_pointer_cast<Skins::SkinLineBase>(m_SkinBase);
}

bool ElementLineBase::IsSamePlace(const ElementBase* other) const
{
    return other != nullptr && ElementKind::Is(*other, EltKind::LineBase) &&
           ElementFunction::IsSamePlace(*this, static_cast<const ElementLineBase&>(*other));
}

bool ElementLineBase::DoTouch(Vector2 pos, float tol) const
{
    return ElementFunction::LineTouchPnt(pos, m_P1, m_P2, tol) &&
           ElementFunction::PntIsInsideSegmentSector(pos, m_P1, m_P2);
}

void ElementLineBase::DrawLine(bool segment)
{
    // Only a draw with a zero stamp asks for the ribbon; later draws just renew the stamp. For a
    // segment the skin takes the look of its state first, so that the ribbon is requested with it.
    if (m_TimeStamp == 0.0f) {
        if (segment && m_SkinBase) {
            m_SkinBase->SetSkinInfoFromState(m_State);
        }
        if (auto skin = GetSkinLine()) {
            Display::ShapeManager::Instance().CreateRibbonMeshFromSkin(skin);
        }
    }
    m_TimeStamp = Platform::Core::Time::time();
}

void ElementLineBase::Draw()
{
    DrawLine(false);
}

void ElementLineBase::DeserializeLine(const Json::JsonObject* data)
{
    // Null data is read as an object without fields, so one path serves both cases.
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    m_P1 = request.DecodeType<Vector2>("m_P1");
    m_P2 = request.DecodeType<Vector2>("m_P2");
}

std::shared_ptr<ElementBase> ElementLineBase::Deserialize(const Json::JsonObject* data)
{
    DeserializeLine(data);
    return shared_from_this();
}

Json::JsonObject ElementLineBase::GetData()
{
    Json::JsonObject data = ElementBase::GetData();
    data.Set("m_P1", Utilities::VectorExtensions::ToJson(m_P1));
    data.Set("m_P2", Utilities::VectorExtensions::ToJson(m_P2));
    return data;
}

Vector2 ElementLineBase::SnapHalfLine(Vector2 pos, Vector2 P1, Vector2 P2)
{
    const Vector2 q = ElementFunction::PntProjectedOnLine(pos, P1, P2);
    // Behind P1 means farther from P2 than P1 is, and on P1's side of it. With P1 (10, 10) and P2
    // (20, 10), a projection at (5, 10) has opposite unit vectors that sum to zero and is refused;
    // at (35, 10) they sum to length 2 and it is kept.
    if ((q - P2).sqrMagnitude() > (P2 - P1).sqrMagnitude() &&
        (ElementFunction::Normalize(q - P2) + ElementFunction::Normalize(P2 - P1)).magnitude() < 0.2f) {
        return Vector2::zero();
    }
    return q;
}

Vector2 ElementLineBase::SnapHalfLine(Vector2 pos) const
{
    return SnapHalfLine(pos, m_P1, m_P2);
}

Vector2 ElementLineBase::SnapBounded(Vector2 pos, Vector2 P1, Vector2 P2)
{
    const Vector2 q = SnapHalfLine(pos, P1, P2);
    if (q == Vector2::zero()) {
        return q;
    }
    // Positions behind P1 are already gone, so the distance from P1 now measures only forwards.
    // With the same points, (35, 10) is 25 away, more than 10, and gives no snap.
    if ((q - P1).magnitude() > (P2 - P1).magnitude()) {
        return Vector2::zero();
    }
    return q;
}

Vector2 ElementLineBase::Snap(Vector2 pos) const
{
    return SnapBounded(pos, m_P1, m_P2);
}

bool ElementLineBase::PntIsInSector(Vector2 pos) const
{
    return ElementFunction::PntIsInsideSegmentSector(pos, m_P1, m_P2);
}

Vector2 ElementLineBase::GetDirection(Vector2 point) const
{
    if (ElementFunction::AreEqual(point, m_P1)) {
        return ElementFunction::Normalize(m_P2 - m_P1);
    }
    if (ElementFunction::AreEqual(point, m_P2)) {
        return ElementFunction::Normalize(m_P1 - m_P2);
    }
    return Vector2::zero();
}

} // namespace Mirabon::Zovudedu::Core::Elements
