/*
 * Gives a polygon on the board its centre square, its colour and its name, and collects the
 * elements lying on its border. The colour path runs from CreateMaterial through SetContextHSV,
 * which calls three border queries and sets the group before the colour is read. Those queries
 * walk m_LPnt, so its corners need to be in order around the shape first, which ComputeSnapeArea
 * arranges. The segment and point queries walk OutlinePoints instead, which prefers the skin's
 * corners. Queries that need the graph fetch it through Graph() on each call and return an empty
 * list when there is none.
 */
#include "game/elements/shapes/ElementShapeBase.h"

#include "game/elements/ElementFactory.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/text/TextManager.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Rect;
using Platform::Core::Vector2;

// None of the constructors runs ComputeSnapeArea, so m_RctCenter stays unset and the corners are
// not reordered here until it is called.
ElementShapeBase::ElementShapeBase(std::vector<Vector2> points, State state) : ElementArea(std::move(points), state) {}

ElementShapeBase::ElementShapeBase(Vector2 p1, Vector2 p2, Vector2 p3, State state) : ElementArea(p1, p2, p3, state) {}

ElementShapeBase::ElementShapeBase(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state)
    : ElementArea(p1, p2, p3, p4, state)
{
}

std::shared_ptr<ElementBase> ElementShapeBase::Clone() const
{
    // The result is a plain ElementShapeBase even when called on a derived kind that does not
    // override Clone. The cast hands Copy only the ElementArea part, so the fields declared by
    // this class keep their defaults.
    auto clone = Make<ElementShapeBase>();
    clone->Copy(static_cast<const ElementArea&>(*this));
    return clone;
}

Vector2 ElementShapeBase::Snap(Vector2) const
{
    return m_Middle;
}

// Sizes the square from the shortest distance between corner 0 and up to three others. For a 4 by
// 2 rectangle the distances are 4, 2 and about 4.47, so nearest is 2 and side is 1; a centre of
// (2, 1) then gives Rect(1.5, 0.5, 1, 1). A single corner gives a square of side 0.
void ElementShapeBase::ComputeSnapeArea()
{
    if (m_LPnt.empty()) {
        return;
    }
    float nearest = 0.0f;
    // Marks that nearest holds a measured distance; without it the starting 0 would beat every
    // real one.
    bool any = false;
    for (std::size_t i = 1; i < m_LPnt.size() && i <= 3; ++i) {
        const float d = Vector2::Distance(m_LPnt[0], m_LPnt[i]);
        if (!any || d < nearest) {
            nearest = d;
            any = true;
        }
    }
    const float side = nearest * 0.5f;
    const Vector2 centre = ElementFunction::ComputeGravityCenter(m_LPnt);
    m_RctCenter = Rect(centre.x - side * 0.5f, centre.y - side * 0.5f, side, side);
    // Reordering comes last because the distances above are measured from whichever corner was
    // first on entry.
    m_LPnt = ElementFunction::TriPntFromShape(m_LPnt);
}

// --- context colour ---------------------------------------------------------------

int ElementShapeBase::GetMostRecurentGroup(const ElementList& elements)
{
    // Groups 4, 7, 7, 4 give 7: it reaches two first, and the later second 4 only equals that
    // count. Null entries are skipped, but elements whose group is -1 are counted like the others.
    std::map<int, int> counts;
    int best = -1;
    int bestCount = 0;
    for (const auto& e : elements) {
        if (!e) {
            continue;
        }
        const int count = ++counts[e->m_GroupID];
        // Strictly more: the group that reached the top count first keeps it.
        if (count > bestCount) {
            bestCount = count;
            best = e->m_GroupID;
        }
    }
    return best;
}

// Changes m_GroupID as well as returning a colour. Elements on the border override a group the
// shape already has; with a bare border an existing group is kept, and a free one is requested
// only when the group is -1.
Utilities::HSV ElementShapeBase::SetContextHSV()
{
    const auto lengths = GetListLength();
    const auto angles = GetListAngle();
    const auto markers = GetListMacaron();
    if (!lengths.empty() || !angles.empty() || !markers.empty()) {
        ElementList chosen(markers.begin(), markers.end());
        // Markers win unless strictly outnumbered, and lengths must strictly outnumber angles.
        // With 1 marker, 2 lengths and 2 angles the angles decide; with 2 markers and 2 lengths
        // the markers do.
        if (lengths.size() > markers.size() || angles.size() > markers.size()) {
            if (lengths.size() > angles.size()) {
                chosen.assign(lengths.begin(), lengths.end());
            } else {
                chosen.assign(angles.begin(), angles.end());
            }
        }
        SetGroupID(GetMostRecurentGroup(chosen));
        return m_HSV;
    }
    if (m_GroupID != -1) {
        return m_HSV;
    }
    const ElementGraphManager* graph = Graph();
    SetGroupID(graph != nullptr ? graph->GetAvailableGroup() : -1);
    return m_HSV;
}

void ElementShapeBase::CreateMaterial()
{
    // Must come first, since it may change the group that determines the colour of both materials.
    const Utilities::HSV colour = SetContextHSV();
    auto material = colour.CreateHSVMaterial();
    if (material) {
        material->SetMainTexture(Platform::Render::Texture::Load(GenericTexturePath));
    }
    // The skin gets a new material on each call, so it follows a changed group, whereas m_Material
    // below keeps the colour it was first created with.
    if (m_SkinBase) {
        m_SkinBase->SetMaterial(material);
    }
    if (!m_Material) {
        m_Material = colour.CreateHSVMaterial();
        if (m_Material && m_FaceTex) {
            m_Material->SetMainTexture(m_FaceTex);
        }
    }
}

// --- border queries -----------------------------------------------------------------

ElementGraphManager* ElementShapeBase::Graph()
{
    const Levels::LevelController* controller = Levels::LevelController::instance;
    return controller != nullptr ? controller->elementGraphManager.get() : nullptr;
}

std::vector<Vector2> ElementShapeBase::OutlinePoints() const
{
    // The skin lists a quadrilateral's corners in its mesh's order, which crosses
    // the shape when the corners' left-to-right order does not alternate (a
    // trapezium's): walked in that order, two of the "sides" are diagonals.
    const std::vector<Vector2> corners =
        m_SkinBase ? m_SkinBase->GetLPntShape() : GetPntShape().value_or(std::vector<Vector2>{});
    // Three corners form the same triangle in whatever order they are walked, so only four or more
    // need sorting.
    return corners.size() < 4 ? corners : ElementFunction::TriPntFromShape(corners);
}

std::vector<std::shared_ptr<ElementLength>> ElementShapeBase::GetListLength() const
{
    std::vector<std::shared_ptr<ElementLength>> list;
    const ElementGraphManager* graph = Graph();
    const std::size_t n = m_LPnt.size();
    if (graph == nullptr || n < 2) {
        return list;
    }
    const auto look = [&](Vector2 a, Vector2 b) {
        // The probe only describes the side being searched for; the list receives the graph's own
        // element. The cast drops a match of another kind.
        const auto probe = Make<ElementLength>(a, b, State::Constructed, false);
        if (auto found = std::dynamic_pointer_cast<ElementLength>(graph->FindIfEltAlreadyExistAndGetElt(probe, true))) {
            list.push_back(std::move(found));
        }
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        look(m_LPnt[i], m_LPnt[i + 1]);
    }
    // With two corners the closing side would be the same segment reversed, and its length would
    // be listed twice.
    if (n > 2) {
        look(m_LPnt[n - 1], m_LPnt[0]);
    }
    return list;
}

std::vector<std::shared_ptr<ElementLength>> ElementShapeBase::GetListLengthOnBorder() const
{
    std::vector<std::shared_ptr<ElementLength>> list;
    const ElementGraphManager* graph = Graph();
    const std::size_t n = m_LPnt.size();
    if (graph == nullptr || n == 0) {
        return list;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Asks the length manager directly instead of matching a probe. The modulo closes the
        // outline: for four corners, i = 3 pairs corner 3 with corner 0.
        if (auto length = graph->elementLengthManager->FindSegmentLength(m_LPnt[i], m_LPnt[(i + 1) % n])) {
            list.push_back(std::move(length));
        }
    }
    return list;
}

std::vector<std::shared_ptr<ElementAngleBase>> ElementShapeBase::GetListAngle() const
{
    std::vector<std::shared_ptr<ElementAngleBase>> list;
    const ElementGraphManager* graph = Graph();
    const std::size_t n = m_LPnt.size();
    if (graph == nullptr || n == 0) {
        return list;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping at i = 0. With three
        // corners it gives (0 + 3 - 1) % 3 = 2, the last corner, while a wrapped value would give
        // 0, the corner itself.
        const Vector2 before = m_LPnt[(i + n - 1) % n];
        const Vector2 after = m_LPnt[(i + 1) % n];
        if (auto angle = graph->GetAngle(m_LPnt[i], before, after)) {
            list.push_back(std::move(angle));
        }
    }
    return list;
}

std::vector<std::shared_ptr<ElementMacaron>> ElementShapeBase::GetListMacaron() const
{
    std::vector<std::shared_ptr<ElementMacaron>> list;
    const ElementGraphManager* graph = Graph();
    const std::size_t n = m_LPnt.size();
    // Leaving early when the board has no markers avoids building a line for each side.
    if (graph == nullptr || n < 2 || graph->elementMacaronManager->m_LMac.empty()) {
        return list;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const auto line = Make<ElementLine>(m_LPnt[i], m_LPnt[(i + 1) % n], State::Constructed);
        // One side can add several markers, and nothing here removes one that is returned for two
        // sides.
        for (auto& marker : graph->elementMacaronManager->GetLMacOnLine(line.get())) {
            list.push_back(std::move(marker));
        }
    }
    return list;
}

ElementBase::ElementList ElementShapeBase::GetListSegment() const
{
    ElementList list;
    const std::vector<Vector2> corners = OutlinePoints();
    if (corners.empty()) {
        Platform::Core::LogWarning("m_SkinBase.GetLPntShape() call is returning an empty list!");
        return list;
    }
    const ElementGraphManager* graph = Graph();
    if (graph == nullptr) {
        return list;
    }
    const auto look = [&](Vector2 a, Vector2 b) {
        const auto probe = Make<ElementLineSegment>(a, b, State::Constructed);
        // A side may be covered by several graph elements, so all the pieces found are appended,
        // in side order.
        if (const auto pieces = graph->FindIfElementLineAlreadyExistAndGetElementLine(*probe)) {
            list.insert(list.end(), pieces->begin(), pieces->end());
        }
    };
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        look(corners[i], corners[i + 1]);
    }
    if (n > 1) {
        look(corners[n - 1], corners[0]);
    }
    return list;
}

std::vector<std::shared_ptr<ElementPoint>> ElementShapeBase::GetListPoint() const
{
    std::vector<std::shared_ptr<ElementPoint>> list;
    // Needs no graph, as the positions come from the skin or the shape's own corners.
    for (Vector2 p : OutlinePoints()) {
        list.push_back(Make<ElementPoint>(p, State::Constructed));
    }
    return list;
}

// --- names --------------------------------------------------------------------------

std::string ElementShapeBase::ShapeKey(std::string_view className)
{
    // Names must match exactly, so a new shape class needs an entry here before it can be named.
    // ElementShapeBase itself has none and ends in the exception.
    static const std::pair<const char*, const char*> keys[] = {
        {"ElementShapeTriBase", "Shape.Tri"},     {"ElementShapeTriEquil", "Shape.TriEquil"},
        {"ElementShapeTriIso", "Shape.TriIso"},   {"ElementShapeTriRect", "Shape.TriRct"},
        {"ElementShapeQuadBase", "Shape.Quad"},   {"ElementShapeQuadParallelogram", "Shape.Parra"},
        {"ElementShapeQuadDiamond", "Shape.Loz"}, {"ElementShapeQuadRect", "Shape.Rect"},
        {"ElementShapeQuadSquare", "Shape.Sqr"},  {"ElementShapeQuadTrapeze", "Shape.Trap"},
    };
    for (const auto& [name, key] : keys) {
        if (className == name) {
            return key;
        }
    }
    throw ArgumentException("no shape for " + std::string(className));
}

std::string ElementShapeBase::GetShapeName(const ElementBase& element)
{
    // An unlisted class throws in ShapeKey, before any text is looked up.
    return Localization::TextManager::Get(ShapeKey(element.GetClassName()));
}

} // namespace Mirabon::Zovudedu::Core::Elements
