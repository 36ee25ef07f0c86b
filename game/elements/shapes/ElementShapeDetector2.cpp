/*
 * Searches the construction graph for closed cycles with a depth-first walk over numbered points.
 * An entry point stores the wanted corner count and angle in members, Search has Prepare rebuild
 * the point tables, Walk extends paths and records those that pass the final test, and
 * ExtractEltShape turns the resulting id texts into segments. The tables stay in place until the
 * next Prepare, and ExtractEltShape reads them, so it should follow the search whose texts it is
 * given. The perpendicular and parallel tests work apart from this, on the origin points stored by
 * InitDetect.
 */
#include "game/elements/shapes/ElementShapeDetector2.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/levels/play/LevelController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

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

// Undoes Join, provided that no id contains a dash itself. The last piece is pushed before the
// loop ends, so an empty text gives one empty part rather than an empty list.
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

// Takes its list by value so that sorting leaves the caller's path order alone. The paths b-c-a
// and a-c-b both give a-b-c.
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
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    const float cosine = std::clamp(Vector2::Dot(u, v) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

ElementShapeDetector2::ElementShapeDetector2(Levels::LevelController* controller) : levelController(controller) {}

// Fetches the manager anew on each call and answers null without a controller or a graph, so
// callers test the result before use.
ElementGraphManager* ElementShapeDetector2::Graph() const
{
    return levelController != nullptr ? levelController->elementGraphManager.get() : nullptr;
}

// Has to run before Detect_Mediatrice and Detect_Parallele, which answer nothing unless exactly
// two origin points are stored.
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
    // The origin points are dropped only once a polygon with at least one side is found; an
    // unsuccessful attempt leaves them for the next one.
    if (!result.empty() && !result.front().empty()) {
        EndDetect();
    }
    return result;
}

// Uses the common final test, so the sides may differ in length, unlike the named regular shapes.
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
    // The walk's tests read these two members, so they must be written before Search. They keep
    // their values afterwards, and a later call to the public test methods sees them.
    m_ShapeNbSegment = corners;
    m_ShapeAngle = angle;
    return Search(true, filter);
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
    // The angle is the interior one, (n - 2) * 180 / n: 3 * 180 / 5 = 108 for five corners and 4 *
    // 180 / 6 = 120 for six.
    return RegularSearch(5, 108.0f, filter);
}

std::vector<std::string> ElementShapeDetector2::Detect_Hexagone(std::vector<Vector2>* filter)
{
    return RegularSearch(6, 120.0f, filter);
}

std::vector<std::string> ElementShapeDetector2::Detect_RegularShape(int corners, float angle,
                                                                    std::vector<Vector2>* filter)
{
    // A filter of four positions asks for four corners. Without a filter the count stays -1, which
    // switches the count test off; an empty filter gives 0, which no path's length equals, so
    // nothing is found.
    if (corners == -1) {
        corners = filter != nullptr ? static_cast<int>(filter->size()) : -1;
    }
    m_ShapeNbSegment = corners;
    m_ShapeAngle = angle;
    return Search(false, filter);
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
    // The line is defined by exactly two points; with fewer or more there is no single pair to
    // work from.
    if (graph == nullptr || m_LOriginPnt.size() != 2) {
        return {};
    }
    Vector2 d1;
    Vector2 d2;
    ElementFunction::ComputeMediatrice(m_LOriginPnt[0]->m_Pos, m_LOriginPnt[1]->m_Pos, d1, d2);
    for (const auto& carrier : graph->GetLCargo()) {
        // A carrier needs two points to define a line, so shorter ones are passed over.
        if (carrier->GetNbPoint() <= 1) {
            continue;
        }
        const auto p0 = carrier->GetPoint(0);
        const auto p1 = carrier->GetPoint(1);
        if (p0 && p1 && ElementFunction::AreLinesSame(p0->m_Pos, p1->m_Pos, d1, d2)) {
            // The first carrier on the line decides: its elements are returned and later carriers
            // are not looked at.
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
        // A line counts as parallel to itself, so the carrier lying on the origin points' own line
        // is ruled out separately.
        if (p0 && p1 && ElementFunction::AreLinesParallel(p0->m_Pos, p1->m_Pos, a, b) &&
            !ElementFunction::AreLinesSame(p0->m_Pos, p1->m_Pos, a, b)) {
            return carrier->GetLExistingSubElt();
        }
    }
    return {};
}

// --- the search ---------------------------------------------------------------------
//
// The walk runs on point numbers (the order of the graph's points) rather than on
// the id texts: the same paths in the same order, without comparing texts.

int ElementShapeDetector2::IndexOf(const std::string& id)
{
    // Known ids keep their number. A new id is appended with its position in the graph, or the
    // zero vector when the graph does not hold it, so this call can grow the tables.
    if (const auto it = m_IndexOf.find(id); it != m_IndexOf.end()) {
        return it->second;
    }
    Vector2 position = Vector2::zero();
    if (const ElementGraphManager* graph = Graph()) {
        if (const auto p = graph->GetPointByID(id)) {
            position = p->m_Pos;
        }
    }
    // The number is the size before the append. m_Ids, m_Pos and m_Adj must grow together, since
    // one number indexes all three; m_HasVoisin is not extended here, which is why Walk checks its
    // bounds.
    const int index = static_cast<int>(m_Ids.size());
    m_Ids.push_back(id);
    m_Pos.push_back(position);
    m_Adj.emplace_back();
    m_IndexOf.emplace(id, index);
    return index;
}

// Not const, unlike ToPath, because an id not seen before is given a number on the way.
ElementShapeDetector2::Index ElementShapeDetector2::ToIndex(const Path& path)
{
    Index list;
    list.reserve(path.size());
    for (const std::string& id : path) {
        list.push_back(IndexOf(id));
    }
    return list;
}

ElementShapeDetector2::Path ElementShapeDetector2::ToPath(const Index& path) const
{
    Path list;
    list.reserve(path.size());
    for (const int i : path) {
        list.push_back(m_Ids[static_cast<std::size_t>(i)]);
    }
    return list;
}

std::string ElementShapeDetector2::Text(const Index& path) const
{
    return Join(ToPath(path));
}

bool ElementShapeDetector2::Prepare(const ElementGraphManager& graph, std::vector<Vector2>* filter,
                                    std::vector<int>& candidates)
{
    // Refused before anything is cleared, so the tables of the previous search are still intact
    // after a false return.
    if (filter != nullptr && filter->size() > 4) {
        return false;
    }
    m_DVoisinage = {};
    m_Ids.clear();
    m_Pos.clear();
    m_Adj.clear();
    m_IndexOf.clear();
    m_FoundSets.clear();
    const std::vector<std::shared_ptr<ElementPoint>> points = graph.GetLPoint();
    for (const auto& p : points) {
        // When two points share an id, the first one's number and position are kept.
        if (!m_IndexOf.contains(p->m_ID)) {
            m_IndexOf.emplace(p->m_ID, static_cast<int>(m_Ids.size()));
            m_Ids.push_back(p->m_ID);
            m_Pos.push_back(p->m_Pos);
            m_Adj.emplace_back();
        }
    }
    if (filter != nullptr && !filter->empty()) {
        // Must come before the candidates are chosen and the neighbours generated, since both use
        // the moved positions. The caller's own list is changed.
        for (Vector2& position : *filter) {
            position = graph.AffinePnt(position);
        }
    }
    for (const auto& p : points) {
        if (filter == nullptr || filter->empty() || ListContainPnt(*filter, p->m_Pos)) {
            // These are the starting points of the walks; with no filter or an empty one, all the
            // graph's points qualify.
            candidates.push_back(m_IndexOf.at(p->m_ID));
        }
    }
    graph.GenerateVoisin(m_DVoisinage, filter);
    std::vector<int> held;
    for (const auto& [id, neighbours] : m_DVoisinage) {
        const int from = IndexOf(id);
        // Collected in a local list because IndexOf may append to m_Adj and move its storage,
        // which would invalidate a reference held into it.
        Index list;
        for (const std::string& n : neighbours) {
            list.push_back(IndexOf(n));
        }
        m_Adj[static_cast<std::size_t>(from)] = std::move(list);
        held.push_back(from);
    }
    // Sized only after the loop, because neighbour ids missing from the graph's point list may
    // have added numbers. Those without an entry of their own stay false and end a walk.
    m_HasVoisin.assign(m_Ids.size(), false);
    for (const int i : held) {
        m_HasVoisin[static_cast<std::size_t>(i)] = true;
    }
    return true;
}

// Extends the path by one point, tries to close it, and recurses into each usable neighbour. Every
// exit pops the point pushed on entry, so the caller gets its path back unchanged. On a square a,
// b, c, d, the walk from a records a-b-c-d; the reverse walk a-d-c-b passes the final test too,
// but its sorted corners are already in m_FoundSets.
template <class Final, class Next>
void ElementShapeDetector2::Walk(int point, Index& path, const Final& final, const Next& next,
                                 std::vector<std::string>& found, std::size_t longest)
{
    path.push_back(point);
    if (static_cast<std::size_t>(point) >= m_HasVoisin.size() || !m_HasVoisin[static_cast<std::size_t>(point)]) {
        path.pop_back();
        return;
    }
    const auto close = [&] {
        // Both tests are pure, so the final test goes before the look-up of the
        // polygons found, which answers PolygonAlreadyExist by sorted corners.
        if (final(path)) {
            // Only paths that passed may enter the set. Four points all joined to each other give
            // crossing and simple cycles over the same corners, and storing a crossing one first
            // would hide the simple one.
            Index corners = path;
            std::sort(corners.begin(), corners.end());
            if (m_FoundSets.insert(std::move(corners)).second) {
                found.push_back(Text(path));
            }
        }
    };
    if (path.size() >= longest && path.size() > 2) {
        // A path this long is not walked on: of its neighbours only the first
        // point counts, which closes it.
        const Index& around = m_Adj[static_cast<std::size_t>(point)];
        if (std::find(around.begin(), around.end(), path.front()) != around.end()) {
            close();
        }
        path.pop_back();
        return;
    }
    // By position: a caller's test may number an unknown id, which grows the table.
    for (std::size_t k = 0; k < m_Adj[static_cast<std::size_t>(point)].size(); ++k) {
        const int n = m_Adj[static_cast<std::size_t>(point)][k];
        // Going straight back along the last side is no cycle. This also stops a two-point path
        // a-b from closing on a.
        if (path.size() > 1 && n == path[path.size() - 2]) {
            continue;
        }
        if (n == path.front()) {
            close();
        }
        // Keeps each point at most once on the path, which also guarantees that the recursion
        // ends. The first point is caught here too, after its closing has been tried.
        if (std::find(path.begin(), path.end(), n) != path.end()) {
            continue;
        }
        const std::size_t nn = static_cast<std::size_t>(n);
        // A point with a single neighbour is a dead end and cannot lie on a cycle. The next test
        // comes last, as it is the costliest: DetecShape's version copies the whole path into ids.
        if (path.size() < longest && nn < m_HasVoisin.size() && m_HasVoisin[nn] && m_Adj[nn].size() > 1 &&
            next(path, n)) {
            Walk(n, path, final, next, found, longest);
        }
    }
    path.pop_back();
}

// Runs the same walk with the caller's tests on id paths. An empty function counts as a refusal:
// without a final test nothing is accepted, and without a next test no path grows past its
// starting point.
std::vector<std::string> ElementShapeDetector2::DetecShape(const ElementGraphManager& graph, const FinalPolyFunc& final,
                                                           const NextPointPolyFunc& next, std::vector<Vector2>* filter)
{
    std::vector<std::string> found;
    std::vector<int> candidates;
    if (!Prepare(graph, filter, candidates)) {
        return found;
    }
    const auto finalTest = [&](const Index& path) { return final && final(ToPath(path)); };
    const auto nextTest = [&](const Index& path, int n) {
        return next && next(ToPath(path), m_Ids[static_cast<std::size_t>(n)]);
    };
    Index path;
    for (const int p : candidates) {
        // No length limit is set, so only the caller's next test and the ban on repeated points
        // bound the walk.
        Walk(p, path, finalTest, nextTest, found, std::numeric_limits<std::size_t>::max());
    }
    return found;
}

std::vector<std::string> ElementShapeDetector2::Search(bool regularFinal, std::vector<Vector2>* filter)
{
    std::vector<std::string> found;
    const ElementGraphManager* graph = Graph();
    std::vector<int> candidates;
    if (graph == nullptr || !Prepare(*graph, filter, candidates)) {
        return found;
    }
    const auto finalTest = [this, regularFinal](const Index& path) {
        return regularFinal ? FinalRegular(path) : FinalCommon(path);
    };
    // Both kinds of search prune with the same corner test; regularFinal changes only the
    // acceptance of a closed path.
    const auto nextTest = [this](const Index& path, int n) { return NextRegular(path, n); };
    // Both final tests want exactly m_ShapeNbSegment corners when it is set, so a
    // path that long is closed or dropped, never walked on: the same polygons in
    // the same order.
    const std::size_t longest =
        m_ShapeNbSegment > 0 ? static_cast<std::size_t>(m_ShapeNbSegment) : std::numeric_limits<std::size_t>::max();
    // One path serves all the starting points, since Walk leaves it empty again after each.
    Index path;
    for (const int p : candidates) {
        Walk(p, path, finalTest, nextTest, found, longest);
    }
    return found;
}

// Gives one polygon per text, in the same order, even when none of its corners can be resolved and
// it has no sides. The text a-b-c becomes the segments ab, bc and ca.
std::vector<ElementShapeDetector2::Polygon>
ElementShapeDetector2::ExtractEltShape(const std::vector<std::string>& polygons) const
{
    std::vector<Polygon> result;
    const ElementGraphManager* graph = Graph();
    if (graph == nullptr) {
        return result;
    }
    // The corner of an id: a point of the last search, else whatever point the
    // graph holds under that id.
    const auto corner = [&](const std::string& id) -> std::optional<Vector2> {
        // The position recorded by the last search takes precedence over the graph's current one,
        // so the sides match the points that were tested.
        if (const auto it = m_IndexOf.find(id); it != m_IndexOf.end()) {
            return m_Pos[static_cast<std::size_t>(it->second)];
        }
        if (const auto* p = dynamic_cast<const ElementPoint*>(graph->GetEltByID(id).get())) {
            return p->m_Pos;
        }
        return std::nullopt;
    };
    for (const std::string& text : polygons) {
        std::vector<std::optional<Vector2>> corners;
        for (const std::string& id : Split(text)) {
            corners.push_back(corner(id));
        }
        Polygon sides;
        for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
            // A side with an unresolved end is left out while the others are kept, so a polygon
            // can come back with fewer sides than corners.
            if (corners[i] && corners[i + 1]) {
                sides.push_back(
                    ElementBase::Make<ElementLineSegment>(*corners[i], *corners[i + 1], State::Constructed));
            }
        }
        if (!corners.empty() && corners.back() && corners.front()) {
            sides.push_back(
                ElementBase::Make<ElementLineSegment>(*corners.back(), *corners.front(), State::Constructed));
        }
        result.push_back(std::move(sides));
    }
    return result;
}

// --- helpers and tests ----------------------------------------------------------------

bool ElementShapeDetector2::ListContainPnt(const std::vector<Vector2>& positions, Vector2 pos)
{
    return std::any_of(positions.begin(), positions.end(),
                       [pos](Vector2 v) { return std::fabs(v.x - pos.x) < 0.01f && std::fabs(v.y - pos.y) < 0.01f; });
}

// Compares corners by id regardless of start, direction or order: with a-b-c already found, the
// path c, a, b answers true. Each stored text is split and sorted again on every call; the walk
// itself uses m_FoundSets instead.
bool ElementShapeDetector2::PolygonAlreadyExist(const std::vector<std::string>& found, const Path& path)
{
    const std::string key = SortedKey(path);
    return std::any_of(found.begin(), found.end(),
                       [&key](const std::string& text) { return SortedKey(Split(text)) == key; });
}

bool ElementShapeDetector2::TestNextPoint_RegularShape(const Path& path, const std::string& next)
{
    const Index index = ToIndex(path);
    return NextRegular(index, IndexOf(next));
}

// Judges the path by the corner count and angle currently stored in the members, so the answer
// depends on the last search or on what was assigned since.
bool ElementShapeDetector2::TestFinal_RegularShape(const Path& path)
{
    return FinalRegular(ToIndex(path));
}

bool ElementShapeDetector2::TestFinal_CommonShape(const Path& path)
{
    return FinalCommon(ToIndex(path));
}

// The path does not yet include the candidate. The corner tested is the one at the path's last
// point, which is complete only once the next point is known; with fewer than two points there is
// no corner yet.
bool ElementShapeDetector2::NextRegular(const Index& path, int next) const
{
    if (m_ShapeNbSegment != -1 && static_cast<int>(path.size()) > m_ShapeNbSegment) {
        return false;
    }
    if (path.size() < 2) {
        return true;
    }
    return CornerFits(path[path.size() - 2], path.back(), next);
}

// Accepts a corner within one degree of m_ShapeAngle, measured between the arms to the points
// before and after it.
bool ElementShapeDetector2::CornerFits(int before, int corner, int next) const
{
    if (m_ShapeAngle == -1.0f) {
        return true;
    }
    const Vector2 at = PositionAt(corner);
    const Vector2 u = PositionAt(next) - at;
    const Vector2 v = PositionAt(before) - at;
    // The cosine decides without the arc cosine unless it lies near a bound of
    // the accepted band, where the angle itself is compared.
    const float lengths = u.magnitude() * v.magnitude();
    // Within 1 to 179 degrees, the band one degree either side stays inside 0 to 180, where the
    // cosine falls steadily and its bounds can stand in for the angle's.
    if (lengths >= 1e-15f && m_ShapeAngle >= 1.0f && m_ShapeAngle <= 179.0f) {
        // The bounds are recomputed only when the wanted angle changes. The initial -1 cannot
        // equal an angle admitted here, so the first use always fills them.
        if (m_CosAngle != m_ShapeAngle) {
            constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
            // The larger angle gives the lower cosine. For 90 degrees the bounds are cos 91 =
            // -0.01745 and cos 89 = 0.01745; with the margin, 0.01 is accepted at once, 0.03 is
            // refused, and 0.0174 goes on to the angle comparison.
            m_CosLow = std::cos((m_ShapeAngle + 1.0f) * toRadians);
            m_CosHigh = std::cos((m_ShapeAngle - 1.0f) * toRadians);
            m_CosAngle = m_ShapeAngle;
        }
        const float cosine = std::clamp(Vector2::Dot(u, v) / lengths, -1.0f, 1.0f);
        constexpr float margin = 1e-4f;
        if (cosine > m_CosLow + margin && cosine < m_CosHigh - margin) {
            return true;
        }
        if (cosine < m_CosLow - margin || cosine > m_CosHigh + margin) {
            return false;
        }
    }
    // An arm of nearly zero length also ends up here, with an angle of 0, and so fails for shapes
    // such as the triangle or square.
    return std::fabs(AngleDegrees(u, v) - m_ShapeAngle) <= 1.0f;
}

bool ElementShapeDetector2::FinalRegular(const Index& path) const
{
    if (m_ShapeNbSegment != -1 && m_ShapeNbSegment != static_cast<int>(path.size())) {
        return false;
    }
    if (path.size() < 2) {
        return true;
    }
    const std::size_t n = path.size();
    // Every side is compared with the first, not with its neighbour. With a first side of 100,
    // sides of 99 and 101 both pass although they differ by two units.
    const float first = Vector2::Distance(PositionAt(path[0]), PositionAt(path[1]));
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const float side = Vector2::Distance(PositionAt(path[i]), PositionAt(path[i + 1]));
        if (std::fabs(side - first) > 1.0f) {
            return false;
        }
    }
    if (n < 3) {
        return true;
    }
    // The walk tested the inner corners only: the closing side and the corners at
    // its two ends are tested here, and a path that crosses itself is no polygon.
    const float closing = Vector2::Distance(PositionAt(path[n - 1]), PositionAt(path[0]));
    // The crossing test compares all pairs of sides, so it runs last, after the cheaper length and
    // corner tests.
    return std::fabs(closing - first) <= 1.0f && CornerFits(path[n - 2], path[n - 1], path[0]) &&
           CornerFits(path[n - 1], path[0], path[1]) && !CrossesItself(path);
}

// Compares each pair of sides once, the closing side included. On a square with corners 0 to 3,
// the path 0, 2, 1, 3 is reported because its sides 0-2 and 1-3 meet in the middle.
bool ElementShapeDetector2::CrossesItself(const Index& path) const
{
    const std::size_t n = path.size();
    const auto near = [](Vector2 a, Vector2 b) { return Vector2::Distance(a, b) <= 0.001f; };
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a1 = PositionAt(path[i]);
        const Vector2 a2 = PositionAt(path[(i + 1) % n]);
        for (std::size_t j = i + 1; j < n; ++j) {
            const Vector2 b1 = PositionAt(path[j]);
            const Vector2 b2 = PositionAt(path[(j + 1) % n]);
            Vector2 crossing;
            // Neighbouring sides always share a corner, so a meeting point within 0.001 of an end
            // of either side is not a crossing.
            if (ElementFunction::IntersectSegmentSegment(a1, a2, b1, b2, crossing) && !near(crossing, a1) &&
                !near(crossing, a2) && !near(crossing, b1) && !near(crossing, b2)) {
                return true;
            }
        }
    }
    return false;
}

// Side lengths play no part here: a path with the wanted number of corners, or any number when the
// count is -1, passes if its outline does not cross itself.
bool ElementShapeDetector2::FinalCommon(const Index& path) const
{
    if (m_ShapeNbSegment != -1 && m_ShapeNbSegment != static_cast<int>(path.size())) {
        return false;
    }
    return !CrossesItself(path);
}

} // namespace Mirabon::Zovudedu::Core::Elements
