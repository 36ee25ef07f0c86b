#include "game/elements/kinds/ElementLine.h"

#include "game/elements/ElementFunction.h"
#include "game/foundation/display/ScreenManager.h"

#include "platform/core/Log.h"

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Rect;
using Platform::Core::Vector2;

std::shared_ptr<ElementBase> ElementLine::Clone() const
{
    auto clone = Make<ElementLine>();
    clone->Copy(*this);
    return clone;
}

bool ElementLine::IsSamePlace(const ElementBase* other) const
{
    const auto* line = dynamic_cast<const ElementLine*>(other);
    if (line == nullptr) {
        return false;
    }
    if (m_P1 == m_P2 || line->m_P1 == line->m_P2) {
        Platform::Core::Log("Erreur : Ligne definit par 2 meme point");
        return true;
    }
    const Vector2 otherDir = line->m_P1 - line->m_P2;
    if (!ElementFunction::AreParallel(otherDir, m_P1 - m_P2)) {
        return false;
    }
    return line->m_P1 == m_P2 || ElementFunction::AreParallel(line->m_P1 - m_P2, otherDir);
}

bool ElementLine::DoTouch(Vector2 pos, float tol) const
{
    return ElementFunction::LineTouchPnt(pos, m_P1, m_P2, tol);
}

std::shared_ptr<ElementBase> ElementLine::Deserialize(const Json::JsonObject* data)
{
    DeserializeLine(data);
    return shared_from_this();
}

Json::JsonObject ElementLine::GetData()
{
    return ElementLineBase::GetData();
}

Vector2 ElementLine::Snap(Vector2 pos) const
{
    return ElementFunction::PntProjectedOnLine(pos, m_P1, m_P2);
}

std::optional<std::vector<Vector2>> ElementLine::GetPntShape() const
{
    return GetPntShapeLL(m_P1, m_P2);
}

bool ElementLine::PntIsInSector(Vector2) const
{
    return true;
}

std::vector<Vector2> ElementLine::GetPntShapeLL(Vector2 P1, Vector2 P2)
{
    std::vector<Vector2> points;
    const Vector2 d = ElementFunction::Normalize(P2 - P1);
    if (d == Vector2::zero()) {
        return points;
    }
    const Rect screen = Display::ScreenManager::ScreenReal();
    auto inside = [&screen](Vector2 p) { return screen.Contains(p); };
    // Every walk below covers at most the way from P1 across the rectangle; far
    // positions where a unit step no longer moves the float cannot loop forever.
    // A first point farther than kMaxSteps units from the board gives no outline.
    constexpr float kMaxSteps = 1.0e6f;
    const Vector2 corner{screen.xMin(), screen.yMin()};
    const float span = (P1 - corner).magnitude() + screen.size().magnitude() + 2.0f;
    if (!(span < kMaxSteps)) {
        return points;
    }
    const long maxSteps = static_cast<long>(span) + 2;
    // From a first point on the board: a step or two onto it, then steps of five across.
    points.reserve(static_cast<std::size_t>(screen.size().magnitude() / 5.0f) + 4);

    Vector2 p = P1;
    for (long k = 0; k < maxSteps && inside(p); ++k) {
        p -= d;
    }
    bool reached = false;
    for (long k = 0; k < maxSteps; ++k) {
        points.push_back(p);
        if (inside(p)) {
            reached = true;
            break;
        }
        p += d;
    }
    if (!reached) {
        points.clear();
        return points;
    }
    for (long k = 0; k < maxSteps && inside(p); ++k) {
        p += d * 5.0f;
        points.push_back(p);
    }
    return points;
}

} // namespace Mirabon::Zovudedu::Core::Elements
