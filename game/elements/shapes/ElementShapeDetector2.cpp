#include "game/elements/shapes/ElementShapeDetector2.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/levels/LevelController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;
using State = ElementBase::State;

namespace {

std::string Join(const std::vector<std::string>& ids)
{
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i != 0) {
            text += '-';
        }
        text += ids[i];
    }
    return text;
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dash = text.find('-', start);
        parts.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) {
            return parts;
        }
        start = dash + 1;
    }
}

std::string SortedKey(std::vector<std::string> ids)
{
    std::sort(ids.begin(), ids.end());
    return Join(ids);
}

// Unsigned angle in degrees between two vectors; 0 when either is (nearly) null.
float AngleDegrees(Vector2 u, Vector2 v)
{
    const float lengths = u.magnitude() * v.magnitude();
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    const float cosine = std::clamp(Vector2::Dot(u, v) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

ElementShapeDetector2::ElementShapeDetector2(Levels::LevelController* controller) : levelController(controller) {}

ElementGraphManager* ElementShapeDetector2::Graph() const
{
    return levelController != nullptr ? levelController->elementGraphManager.get() : nullptr;
}

void ElementShapeDetector2::InitDetect(const ElementGraphManager& graph)
{
    m_LOriginPnt = graph.GetLPoint();
}

// --- entries ----------------------------------------------------------------------

std::vector<ElementShapeDetector2::Polygon> ElementShapeDetector2::DetectShape(std::string_view name,
                                                                               std::vector<Vector2>* filter)
{
    std::vector<std::string> polygons;
    if (name == "TriEquil" || name == "isocele" || name == "centrale" || name == "axiale" || name == "Bissector" ||
        name == "rectangle") {
        polygons = Detect_TriangleEqui(filter);
    } else if (name == "carre") {
        polygons = Detect_Square(filter);
    } else if (name == "pentagone") {
        polygons = Detect_Pentagone(filter);
    } else if (name == "hexagone") {
        polygons = Detect_Hexagone(filter);
    } else if (name == "shape") {
        polygons = Detect_RegularShape(filter);
    } else if (name == "Mediatrice") {
        // The element tests answer elements, not polygons: a tracked shape of
        // these names is never found by them.
        (void)Detect_Mediatrice();
    } else if (name == "parallele") {
        (void)Detect_Parallele();
    } else if (name == "Length") {
        (void)Detect_Segment();
    }
    auto result = ExtractEltShape(polygons);
    if (!result.empty() && !result.front().empty()) {
        EndDetect();
    }
    return result;
}

std::vector<ElementShapeDetector2::Polygon> ElementShapeDetector2::DetectBasicShape(int corners, float angle,
                                                                                    std::vector<Vector2>* filter)
{
    auto result = ExtractEltShape(Detect_RegularShape(corners, angle, filter));
    if (!result.empty() && !result.front().empty()) {
        EndDetect();
    }
    return result;
}

// --- polygon searches -------------------------------------------------------------

std::vector<std::string> ElementShapeDetector2::RegularSearch(int corners, float angle, std::vector<Vector2>* filter)
{
    const ElementGraphManager* graph = Graph();
    if (graph == nullptr) {
        return {};
    }
    m_ShapeNbSegment = corners;
    m_ShapeAngle = angle;
    return DetecShape(
        *graph, [this](const Path& p) { return TestFinal_RegularShape(p); },
        [this](const Path& p, const std::string& n) { return TestNextPoint_RegularShape(p, n); }, filter);
}

std::vector<std::string> ElementShapeDetector2::Detect_TriangleEqui(std::vector<Vector2>* filter)
{
    return RegularSearch(3, 60.0f, filter);
}

std::vector<std::string> ElementShapeDetector2::Detect_Square(std::vector<Vector2>* filter)
{
    return RegularSearch(4, 90.0f, filter);
}

std::vector<std::string> ElementShapeDetector2::Detect_Pentagone(std::vector<Vector2>* filter)
{
    return RegularSearch(5, 108.0f, filter);
}

std::vector<std::string> ElementShapeDetector2::Detect_Hexagone(std::vector<Vector2>* filter)
{
    return RegularSearch(6, 120.0f, filter);
}

std::vector<std::string> ElementShapeDetector2::Detect_RegularShape(int corners, float angle,
                                                                    std::vector<Vector2>* filter)
{
    const ElementGraphManager* graph = Graph();
    if (graph == nullptr) {
        return {};
    }
    if (corners == -1) {
        corners = filter != nullptr ? static_cast<int>(filter->size()) : -1;
    }
    m_ShapeNbSegment = corners;
    m_ShapeAngle = angle;
    return DetecShape(
        *graph, [this](const Path& p) { return TestFinal_CommonShape(p); },
        [this](const Path& p, const std::string& n) { return TestNextPoint_RegularShape(p, n); }, filter);
}

std::vector<std::string> ElementShapeDetector2::Detect_RegularShape(std::vector<Vector2>* filter)
{
    return Detect_RegularShape(-1, -1.0f, filter);
}

// --- element tests ----------------------------------------------------------------

std::vector<std::shared_ptr<ElementBase>> ElementShapeDetector2::Detect_Segment() const
{
    const ElementGraphManager* graph = Graph();
    return graph != nullptr ? graph->GetLSubEltFromCargo() : std::vector<std::shared_ptr<ElementBase>>{};
}

std::vector<std::shared_ptr<ElementBase>> ElementShapeDetector2::Detect_Mediatrice() const
{
    const ElementGraphManager* graph = Graph();
    if (graph == nullptr || m_LOriginPnt.size() != 2) {
        return {};
    }
    Vector2 d1;
    Vector2 d2;
    ElementFunction::ComputeMediatrice(m_LOriginPnt[0]->m_Pos, m_LOriginPnt[1]->m_Pos, d1, d2);
    for (const auto& carrier : graph->GetLCargo()) {
        if (carrier->GetNbPoint() <= 1) {
            continue;
        }
        const auto p0 = carrier->GetPoint(0);
        const auto p1 = carrier->GetPoint(1);
        if (p0 && p1 && ElementFunction::AreLinesSame(p0->m_Pos, p1->m_Pos, d1, d2)) {
            return carrier->GetLExistingSubElt();
        }
    }
    return {};
}

std::vector<std::shared_ptr<ElementBase>> ElementShapeDetector2::Detect_Parallele() const
{
    const ElementGraphManager* graph = Graph();
    if (graph == nullptr || m_LOriginPnt.size() != 2) {
        return {};
    }
    const Vector2 a = m_LOriginPnt[0]->m_Pos;
    const Vector2 b = m_LOriginPnt[1]->m_Pos;
    for (const auto& carrier : graph->GetLCargo()) {
        if (carrier->GetNbPoint() <= 1) {
            continue;
        }
        const auto p0 = carrier->GetPoint(0);
        const auto p1 = carrier->GetPoint(1);
        if (p0 && p1 && ElementFunction::AreLinesParallel(p0->m_Pos, p1->m_Pos, a, b) &&
            !ElementFunction::AreLinesSame(p0->m_Pos, p1->m_Pos, a, b)) {
            return carrier->GetLExistingSubElt();
        }
    }
    return {};
}

// --- the search ---------------------------------------------------------------------

std::vector<std::string> ElementShapeDetector2::DetecShape(const ElementGraphManager& graph, const FinalPolyFunc& final,
                                                           const NextPointPolyFunc& next, std::vector<Vector2>* filter)
{
    std::vector<std::string> found;
    if (filter != nullptr && filter->size() > 4) {
        return found;
    }
    m_DVoisinage = {};
    m_Positions.clear();
    std::vector<std::shared_ptr<ElementPoint>> candidates = graph.GetLPoint();
    for (const auto& p : candidates) {
        m_Positions.try_emplace(p->m_ID, p->m_Pos);
    }
    if (filter != nullptr && !filter->empty()) {
        for (Vector2& position : *filter) {
            position = graph.AffinePnt(position);
        }
        std::erase_if(candidates, [filter](const std::shared_ptr<ElementPoint>& p) {
            return !ListContainPnt(*filter, p->m_Pos);
        });
    }
    graph.GenerateVoisin(m_DVoisinage, filter);
    for (const auto& p : candidates) {
        Walk(graph, p->m_ID, Path{}, final, next, found);
    }
    return found;
}

void ElementShapeDetector2::Walk(const ElementGraphManager& graph, const std::string& point, Path path,
                                 const FinalPolyFunc& final, const NextPointPolyFunc& next,
                                 std::vector<std::string>& found)
{
    path.push_back(point);
    const auto it = m_DVoisinage.find(point);
    if (it == m_DVoisinage.end()) {
        return;
    }
    for (const std::string& n : it->second) {
        if (path.size() > 1 && n == path[path.size() - 2]) {
            continue;
        }
        if (n == path.front() && final && !PolygonAlreadyExist(found, path) && final(path)) {
            found.push_back(Join(path));
        }
        if (std::find(path.begin(), path.end(), n) != path.end()) {
            continue;
        }
        const auto around = m_DVoisinage.find(n);
        if (around != m_DVoisinage.end() && around->second.size() > 1 && next && next(path, n)) {
            Walk(graph, n, path, final, next, found);
        }
    }
}

std::vector<ElementShapeDetector2::Polygon>
ElementShapeDetector2::ExtractEltShape(const std::vector<std::string>& polygons) const
{
    std::vector<Polygon> result;
    const ElementGraphManager* graph = Graph();
    if (graph == nullptr) {
        return result;
    }
    for (const std::string& text : polygons) {
        const std::vector<std::string> ids = Split(text);
        std::vector<std::shared_ptr<ElementBase>> corners;
        corners.reserve(ids.size());
        for (const std::string& id : ids) {
            corners.push_back(graph->GetEltByID(id));
        }
        const auto position = [](const std::shared_ptr<ElementBase>& e) {
            return std::static_pointer_cast<ElementPoint>(e)->m_Pos;
        };
        const auto isPoint = [](const std::shared_ptr<ElementBase>& e) {
            return e != nullptr && dynamic_cast<const ElementPoint*>(e.get()) != nullptr;
        };
        Polygon sides;
        for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
            if (isPoint(corners[i]) && isPoint(corners[i + 1])) {
                sides.push_back(ElementBase::Make<ElementLineSegment>(position(corners[i]), position(corners[i + 1]),
                                                                      State::Constructed));
            }
        }
        if (!corners.empty() && isPoint(corners.back()) && isPoint(corners.front())) {
            sides.push_back(ElementBase::Make<ElementLineSegment>(position(corners.back()), position(corners.front()),
                                                                  State::Constructed));
        }
        result.push_back(std::move(sides));
    }
    return result;
}

// --- helpers and tests ----------------------------------------------------------------

bool ElementShapeDetector2::ListContainPnt(const std::vector<Vector2>& positions, Vector2 pos)
{
    return std::any_of(positions.begin(), positions.end(), [pos](Vector2 v) {
        return std::fabs(v.x - pos.x) < 0.01f && std::fabs(v.y - pos.y) < 0.01f;
    });
}

bool ElementShapeDetector2::PolygonAlreadyExist(const std::vector<std::string>& found, const Path& path)
{
    const std::string key = SortedKey(path);
    return std::any_of(found.begin(), found.end(),
                       [&key](const std::string& text) { return SortedKey(Split(text)) == key; });
}

Vector2 ElementShapeDetector2::PositionOf(const std::string& id) const
{
    if (const auto it = m_Positions.find(id); it != m_Positions.end()) {
        return it->second;
    }
    if (const ElementGraphManager* graph = Graph()) {
        if (const auto p = graph->GetPointByID(id)) {
            return p->m_Pos;
        }
    }
    return Vector2::zero();
}

bool ElementShapeDetector2::TestNextPoint_RegularShape(const Path& path, const std::string& next) const
{
    if (m_ShapeNbSegment != -1 && static_cast<int>(path.size()) > m_ShapeNbSegment) {
        return false;
    }
    if (path.size() < 2) {
        return true;
    }
    const Vector2 last = PositionOf(path.back());
    const Vector2 before = PositionOf(path[path.size() - 2]);
    const float angle = AngleDegrees(PositionOf(next) - last, before - last);
    return m_ShapeAngle == -1.0f || std::fabs(angle - m_ShapeAngle) <= 1.0f;
}

bool ElementShapeDetector2::TestFinal_RegularShape(const Path& path) const
{
    if (m_ShapeNbSegment != -1 && m_ShapeNbSegment != static_cast<int>(path.size())) {
        return false;
    }
    if (path.size() < 2) {
        return true;
    }
    const float first = Vector2::Distance(PositionOf(path[0]), PositionOf(path[1]));
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const float side = Vector2::Distance(PositionOf(path[i]), PositionOf(path[i + 1]));
        if (std::fabs(side - first) > 1.0f) {
            return false;
        }
    }
    return true;
}

bool ElementShapeDetector2::TestFinal_CommonShape(const Path& path) const
{
    if (m_ShapeNbSegment != -1 && m_ShapeNbSegment != static_cast<int>(path.size())) {
        return false;
    }
    const std::size_t n = path.size();
    std::vector<Vector2> corners;
    corners.reserve(n);
    for (const std::string& id : path) {
        corners.push_back(PositionOf(id));
    }
    const auto near = [](Vector2 a, Vector2 b) { return Vector2::Distance(a, b) <= 0.001f; };
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a1 = corners[i];
        const Vector2 a2 = corners[(i + 1) % n];
        for (std::size_t j = i + 1; j < n; ++j) {
            const Vector2 b1 = corners[j];
            const Vector2 b2 = corners[(j + 1) % n];
            Vector2 crossing;
            if (ElementFunction::IntersectSegmentSegment(a1, a2, b1, b2, crossing) && !near(crossing, a1) &&
                !near(crossing, a2) && !near(crossing, b1) && !near(crossing, b2)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Elements
