#include "game/elements/ElementGraphFunction.h"

#include "game/elements/BranchFreeSearch.h"
#include "game/elements/CacheHint.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;
using State = ElementBase::State;

namespace {

std::shared_ptr<ElementPoint> NewPoint(Vector2 pos)
{
    return ElementBase::Make<ElementPoint>(pos, State::Constructed);
}

using Bounds = ElementGraphFunction::Bounds;
constexpr float kMargin = 1.0f;

// A list lent for one walk from a store kept between walks, cleared: a stroke
// needs it briefly, and its allocation would be made and dropped each time. A
// walk within a walk finds the store taken and gets an empty list of its own.
template <class T>
class Lent {
public:
    explicit Lent(std::vector<T>& store) : m_Store(store), m_List(std::move(store)) { m_List.clear(); }
    ~Lent()
    {
        if (m_List.capacity() > m_Store.capacity()) {
            m_Store = std::move(m_List);
        }
    }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    std::vector<T>& operator*() { return m_List; }
    std::vector<T>* operator->() { return &m_List; }

private:
    std::vector<T>& m_Store;
    std::vector<T> m_List;
};

// False only when both have bounds and these are apart (a NaN bound never is).
bool Apart(const Bounds& a, const Bounds& b)
{
    return b.x1 < a.x0 || a.x1 < b.x0 || b.y1 < a.y0 || a.y1 < b.y0;
}

// The crossings found so far for one new element, with their x beside them in
// ascending order: a place at the same place as a found one lies within the
// same-place distance of it in x, so only those of that narrow run are compared.
class FoundPoints {
public:
    explicit FoundPoints(ElementGraphFunction::PlaceList& list) : m_List(list)
    {
        const float eps = ElementFunction::m_EpsilonDist;
        // A squared distance below eps has its x part below eps, so |dx| below
        // its root; the factor covers the root's rounding.
        m_Reach = eps > 0.0f ? std::sqrt(eps) * 1.0001f : -1.0f;
        // Room for the crossings a stroke usually has, in one allocation each.
        m_List.reserve(16);
        m_ByX->reserve(16);
    }

    // Kept unless a found place is at the same place.
    void Add(Vector2 pos)
    {
        if (!std::isfinite(pos.x) || !std::isfinite(pos.y) || !(m_Reach >= 0.0f)) {
            // Never at the same place as anything: a distance of NaN or infinity,
            // or no distance small enough.
            m_List.push_back(pos);
            return;
        }
        // Rounded subtraction keeps order, so the run is contiguous.
        const auto from = BranchFreePartitionPoint(m_ByX->begin(), m_ByX->end(),
                                                   [&](const Found& f) { return pos.x - f.x > m_Reach; });
        for (auto it = from; it != m_ByX->end() && pos.x - it->x >= -m_Reach; ++it) {
            if (ElementFunction::IsSamePlace(pos, m_List[it->index])) {
                return;
            }
        }
        // The first found of greater x.
        const auto at =
            BranchFreePartitionPoint(m_ByX->begin(), m_ByX->end(), [&](const Found& f) { return !(pos.x < f.x); });
        m_ByX->insert(at, Found{pos.x, static_cast<std::uint32_t>(m_List.size())});
        m_List.push_back(pos);
    }

    // Two crossings of one pair: the second is left out when at the first's place,
    // whether or not the first was kept.
    void AddPair(const Vector2* first, const Vector2* second)
    {
        if (first != nullptr) {
            Add(*first);
        }
        if (second != nullptr && (first == nullptr || !ElementFunction::IsSamePlace(*second, *first))) {
            Add(*second);
        }
    }

private:
    struct Found {
        float x;
        std::uint32_t index;
    };
    static std::vector<Found>& Store()
    {
        thread_local std::vector<Found> store;
        return store;
    }
    ElementGraphFunction::PlaceList& m_List;
    Lent<Found> m_ByX{Store()};
    float m_Reach = -1.0f;
};

// Where two lines or half-lines or segments cross, when each has it in its sector
// and they are not at the same place.
bool CrossLineLine(const ElementLineBase& existing, const ElementLineBase& ES, Vector2& I)
{
    if (!ElementFunction::IntersectLineLine(existing.m_P1, existing.m_P2, ES.m_P1, ES.m_P2, I)) {
        return false;
    }
    if (!existing.PntIsInSector(I) || !ES.PntIsInSector(I)) {
        return false;
    }
    // Lines at the same place are parallel within the angle epsilon. The sine of
    // their angle, well above it, rules that out without the dearer test, which
    // compares rounded angles (a margin of 0.001 covers their rounding).
    const Vector2 u = ES.m_P1 - ES.m_P2;
    const Vector2 v = existing.m_P1 - existing.m_P2;
    const double cross = static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x;
    const double lengths = (static_cast<double>(u.x) * u.x + static_cast<double>(u.y) * u.y) *
                           (static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y);
    const double sine = static_cast<double>(ElementFunction::m_EpsilonAngle) + 0.001;
    if (std::isfinite(cross) && std::isfinite(lengths) && sine < 0.5 && cross * cross > sine * sine * lengths) {
        return true;
    }
    // Two reused infinite lines without skins: only their sameness test is
    // wanted, and a new element per pair of candidates costs more than the test.
    static ElementLine l1;
    static ElementLine l2;
    l1.m_P1 = existing.m_P1;
    l1.m_P2 = existing.m_P2;
    l2.m_P1 = ES.m_P1;
    l2.m_P2 = ES.m_P2;
    return !l1.IsSamePlace(&l2);
}

// The crossings of a line kind with a circle in the line's sector.
void CrossLineCircle(const ElementLineBase& ES, const ElementCircle& circle, FoundPoints& found)
{
    Vector2 I1;
    Vector2 I2;
    const int n = ElementFunction::IntersectLineCircle(ES.m_P1, ES.m_P2, circle.m_Center, circle.m_Radius, I1, I2);
    const bool first = n >= 1 && ES.PntIsInSector(I1);
    const bool second = n >= 2 && ES.PntIsInSector(I2);
    found.AddPair(first ? &I1 : nullptr, second ? &I2 : nullptr);
}

void CrossCircleCircle(const ElementCircle& EC, const ElementCircle& circle, FoundPoints& found)
{
    Vector2 I1;
    Vector2 I2;
    const int n =
        ElementFunction::IntersectCircleCircle(EC.m_Center, EC.m_Radius, circle.m_Center, circle.m_Radius, I1, I2);
    found.AddPair(n >= 1 ? &I1 : nullptr, n >= 2 ? &I2 : nullptr);
}

} // namespace

std::optional<Bounds> ElementGraphFunction::BoundsOf(const ElementBase& e)
{
    if (ElementKind::Is(e, EltKind::Segment)) {
        const auto& s = static_cast<const ElementLineBase&>(e);
        return Bounds{std::min(s.m_P1.x, s.m_P2.x) - kMargin, std::min(s.m_P1.y, s.m_P2.y) - kMargin,
                      std::max(s.m_P1.x, s.m_P2.x) + kMargin, std::max(s.m_P1.y, s.m_P2.y) + kMargin};
    }
    if (ElementKind::Is(e, EltKind::Circle)) {
        const auto& c = static_cast<const ElementCircle&>(e);
        const float r = std::fabs(c.m_Radius) + kMargin;
        return Bounds{c.m_Center.x - r, c.m_Center.y - r, c.m_Center.x + r, c.m_Center.y + r};
    }
    return std::nullopt;
}

namespace {

bool MayMeet(const std::optional<Bounds>& a, const ElementBase& other)
{
    if (!a) {
        return true;
    }
    const auto b = ElementGraphFunction::BoundsOf(other);
    return !b || !Apart(*a, *b);
}

// A box holding every crossing of a line or half-line with the slot pieces of a
// carrier line: those pieces lie within a few units of the support line, so a
// crossing lies that far from the support, along the line within that distance
// over the sine of their angle from where the line meets the support. False for
// lines too near parallel to the support, whose crossings can be anywhere.
// The support line is given by its ends.
bool CrossingBox(Vector2 supportP1, Vector2 supportP2, const ElementLineBase& line, Vector2& low, Vector2& high)
{
    // The points' distance from the support, a piece's ends as far as the
    // same-place distance from its points, and rounding.
    constexpr double reach = 4.0;
    constexpr double minSine = 0.01;
    const double ax = supportP1.x;
    const double ay = supportP1.y;
    const double sx = static_cast<double>(supportP2.x) - ax;
    const double sy = static_cast<double>(supportP2.y) - ay;
    const double px = line.m_P1.x;
    const double py = line.m_P1.y;
    const double lx = static_cast<double>(line.m_P2.x) - px;
    const double ly = static_cast<double>(line.m_P2.y) - py;
    const double cross = lx * sy - ly * sx;
    const double lengths = std::sqrt((lx * lx + ly * ly) * (sx * sx + sy * sy));
    if (!std::isfinite(cross) || !std::isfinite(lengths) || !(std::fabs(cross) >= minSine * lengths)) {
        return false;
    }
    const double t = ((ax - px) * sy - (ay - py) * sx) / cross;
    const double x = px + lx * t;
    const double y = py + ly * t;
    const double r = reach * lengths / std::fabs(cross) + 2.0;
    constexpr double far = 1e7;
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) + r > far || std::fabs(y) + r > far) {
        return false;
    }
    low = {static_cast<float>(x - r), static_cast<float>(y - r)};
    high = {static_cast<float>(x + r), static_cast<float>(y + r)};
    return true;
}

// The same for a circle: the crossings with the slot pieces of a carrier line
// lie within that distance of the support and on the circle, so near where the
// support, widened to that band, meets the circle. The boxes of those one or two
// places, as low and high corners, in boxes; none when the circle lies beyond
// the band; -1 when the arithmetic cannot tell.
int CircleBoxes(Vector2 supportP1, Vector2 supportP2, const ElementCircle& circle, std::array<Vector2, 4>& boxes)
{
    // The reach of CrossingBox, and rounding.
    constexpr double reach = 5.0;
    const double ax = supportP1.x;
    const double ay = supportP1.y;
    const double sx = static_cast<double>(supportP2.x) - ax;
    const double sy = static_cast<double>(supportP2.y) - ay;
    const double length = std::sqrt(sx * sx + sy * sy);
    const double radius = std::fabs(static_cast<double>(circle.m_Radius));
    constexpr double far = 1e6;
    if (!std::isfinite(length) || !(length > 0.0) || !(radius < far) || !(std::fabs(circle.m_Center.x) < far) ||
        !(std::fabs(circle.m_Center.y) < far) || !(std::fabs(ax) < far) || !(std::fabs(ay) < far)) {
        return -1;
    }
    const double ux = sx / length;
    const double uy = sy / length;
    // The centre along the support from its first point, and across it.
    const double cx = circle.m_Center.x - ax;
    const double cy = circle.m_Center.y - ay;
    const double along = cx * ux + cy * uy;
    const double across = cy * ux - cx * uy;
    // A crossing lies that far from the centre, within far more than the
    // rounding of the crossing arithmetic.
    const double slack = 1.0 + radius * 1e-3;
    const double outer = radius + slack;
    const double inner = std::max(radius - slack, 0.0);
    // Across the support, the band lies this near and this far from the centre.
    const double nearest = std::max(std::fabs(across) - reach, 0.0);
    const double farthest = std::fabs(across) + reach;
    if (nearest > outer) {
        return 0;
    }
    // Along the support, so far from the centre's foot on either side.
    const double high = std::sqrt(outer * outer - nearest * nearest);
    const double low = std::sqrt(std::max(inner * inner - farthest * farthest, 0.0));
    std::array<std::array<double, 2>, 2> spans{{{along - high, along - low}, {along + low, along + high}}};
    int count = 2;
    if (low <= 1.0) {
        spans[0] = {along - high, along + high};
        count = 1;
    }
    for (int k = 0; k < count; ++k) {
        double x0 = far;
        double y0 = far;
        double x1 = -far;
        double y1 = -far;
        for (const double t : spans[static_cast<std::size_t>(k)]) {
            for (const double y : {-reach, reach}) {
                const double x = ax + t * ux - y * uy;
                const double v = ay + t * uy + y * ux;
                x0 = std::min(x0, x);
                y0 = std::min(y0, v);
                x1 = std::max(x1, x);
                y1 = std::max(y1, v);
            }
        }
        // A unit more for the boxes' rounding to floats.
        boxes[static_cast<std::size_t>(2 * k)] = {static_cast<float>(x0 - 1.0), static_cast<float>(y0 - 1.0)};
        boxes[static_cast<std::size_t>(2 * k + 1)] = {static_cast<float>(x1 + 1.0), static_cast<float>(y1 + 1.0)};
    }
    return count;
}

// The carrier that holds a straight stroke's two defining points, as two of its
// points, holds the stroke's pieces. Its pieces may lie 0.3 off its line and a
// little off its direction, so a short one can seem to cross the stroke: a
// stroke never crosses its own carrier.
bool IsOwnCarrier(const ElementCargoLine& cargo, const ElementLineBase* line)
{
    if (line == nullptr) {
        return false;
    }
    const int first = cargo.FindPntInList(line->m_P1);
    if (first < 0) {
        return false;
    }
    const int second = cargo.FindPntInList(line->m_P2);
    return second >= 0 && second != first;
}

// False when an end of the stroke lies too far from the carrier's support line,
// given by its ends, for a point of the carrier to be at its place: a carrier
// takes only points within 0.3 of its support (its world ends lie on it), and a
// point at the same place lies within the same-place distance. Most carriers are
// ruled out so, without reading them. The reach is OwnCarrierReach's.
bool MayBeOwnCarrier(Vector2 supportP1, Vector2 supportP2, const ElementLineBase& line, double reach)
{
    const double dx = static_cast<double>(supportP2.x) - supportP1.x;
    const double dy = static_cast<double>(supportP2.y) - supportP1.y;
    const double length2 = dx * dx + dy * dy;
    const auto far = [&](Vector2 p) {
        const double cross =
            (p.y - static_cast<double>(supportP1.y)) * dx - (p.x - static_cast<double>(supportP1.x)) * dy;
        // A number that is none never rules a carrier out.
        return cross * cross > reach * reach * length2;
    };
    return !far(line.m_P1) && !far(line.m_P2);
}

// MayBeOwnCarrier's reach, the same for every carrier of a walk. The slack
// covers the rounding of the carrier's own touch test.
double OwnCarrierReach()
{
    return 0.3 + std::sqrt(static_cast<double>(ElementFunction::m_EpsilonDist)) + 0.5;
}

// The pieces of the carriers to offer, gathered in order and offered together:
// each piece is fetched as it is gathered, so that the reads of many overlap
// where offering each as found waits for its read alone.
struct Gathered {
    const ElementBase* piece;
    bool noGoal;
};

// The candidates of a crossing in the order of the full list (elements, lengths,
// then the carriers' pieces), goals left out, without copying the list. A
// straight stroke is offered, of a carrier line, the slot pieces that can meet
// it: those near where it meets the support, within its bounds when it has some.
template <class F>
void ForEachCandidate(const ElementGraphManager& graph, const std::optional<Bounds>& bounds, F&& meet,
                      const ElementLineBase* line = nullptr, const ElementCircle* circle = nullptr)
{
    const auto offer = [&](const auto& c) {
        if (c && !c->IsTarget() && MayMeet(bounds, *c)) {
            meet(*c);
        }
    };
    // The same for a piece of a carrier known to hold no goal.
    const auto offerNoGoal = [&](const auto& c) {
        if (c && MayMeet(bounds, *c)) {
            meet(*c);
        }
    };
    // Plain points meet nothing, nor do carriers (their pieces are offered
    // below): the other elements, in list order.
    if (const auto* others = graph.NonCarrierPositions()) {
        const auto& held = graph.NonPoints();
        // Their bounds as indexed rule most of them out without reading them:
        // they are the bounds MayMeet would find. Goals are looked for only
        // while one of them may be one.
        const auto& kept = *graph.NonCarrierBounds();
        const bool noGoal = graph.NonCarriersGoalFree();
        for (std::size_t k = 0; k < others->size(); ++k) {
            if (!bounds || !kept[k] || !Apart(*bounds, *kept[k])) {
                const ElementBase* c = held[(*others)[k]];
                if (noGoal || !c->IsTarget()) {
                    meet(*c);
                }
            }
        }
    } else {
        for (ElementBase* e : graph.NonPoints()) {
            offer(e);
        }
    }
    for (const auto& e : graph.elementLengthManager->m_LEltLength) {
        offer(e);
    }
    // A crossing with a piece lies on the stroke's bounds and near the piece's
    // carrier line, so only the carriers passing through the bounds can give one;
    // they come in list order.
    thread_local std::vector<Gathered> gatheredStore;
    Lent<Gathered> gathered(gatheredStore);
    const auto gather = [&](const std::shared_ptr<ElementBase>& piece, bool noGoal) {
        if (piece) {
            // A segment, or a line kind of no greater size.
            PrefetchObject(piece.get(), sizeof(ElementLineSegment));
            gathered->push_back({piece.get(), noGoal});
        }
    };
    const auto offerGathered = [&]() {
        for (const Gathered& g : *gathered) {
            g.noGoal ? offerNoGoal(g.piece) : offer(g.piece);
        }
        gathered->clear();
    };
    thread_local std::vector<std::uint32_t> store;
    Lent<std::uint32_t> near(store);
    const double ownReach = OwnCarrierReach();
    if (bounds && graph.CarriersInBox({bounds->x0, bounds->y0}, {bounds->x1, bounds->y1}, *near)) {
        const auto& others = graph.NonPoints();
        for (const std::uint32_t i : *near) {
            const Vector2 low{bounds->x0, bounds->y0};
            const Vector2 high{bounds->x1, bounds->y1};
            // The boxes, as low and high corners, that hold every crossing with
            // the carrier's slot pieces: the bounds, narrowed to where a straight
            // stroke or a circle meets the support; none when they are apart.
            std::array<Vector2, 4> boxes{low, high, low, high};
            int boxCount = 1;
            Vector2 supportP1;
            Vector2 supportP2;
            const bool supported = graph.CarrierSupportAt(i, supportP1, supportP2);
            const auto& cargo = static_cast<const ElementCargoLine&>(*others[i]);
            // Most carriers whose support passes through the bounds have no piece
            // there: their pieces' extent tells so before the arithmetic of where
            // the stroke meets the support. The boxes below lie in the bounds, so
            // none of them would reach a piece either.
            if (supported && !cargo.PiecesMayLieIn(low, high, supportP1)) {
                continue;
            }
            if ((line != nullptr || circle != nullptr) && supported) {
                std::array<Vector2, 4> narrow{};
                const int found = line != nullptr
                                      ? (CrossingBox(supportP1, supportP2, *line, narrow[0], narrow[1]) ? 1 : -1)
                                      : CircleBoxes(supportP1, supportP2, *circle, narrow);
                if (found >= 0) {
                    boxCount = 0;
                    for (std::size_t b = 0; b < static_cast<std::size_t>(found); ++b) {
                        const Vector2 both{std::max(low.x, narrow[2 * b].x), std::max(low.y, narrow[2 * b].y)};
                        const Vector2 bothHigh{std::min(high.x, narrow[2 * b + 1].x),
                                               std::min(high.y, narrow[2 * b + 1].y)};
                        // A crossing lies in both boxes.
                        if (both.x <= bothHigh.x && both.y <= bothHigh.y) {
                            boxes[static_cast<std::size_t>(2 * boxCount)] = both;
                            boxes[static_cast<std::size_t>(2 * boxCount + 1)] = bothHigh;
                            ++boxCount;
                        }
                    }
                }
            }
            const auto& all = cargo.m_LSubElt;
            const int count = static_cast<int>(all.size());
            int slots = std::clamp(count - cargo.AppendedTargetCount(), 0, count);
            // No box and no appended goal: nothing to offer, whoever's carrier it is.
            if (boxCount == 0 && slots == count) {
                continue;
            }
            if (line != nullptr && (!supported || MayBeOwnCarrier(supportP1, supportP2, *line, ownReach)) &&
                IsOwnCarrier(cargo, line)) {
                continue;
            }
            // The slots near each box, in slot order and each once.
            std::array<std::array<int, 2>, 2> ranges{};
            int rangeCount = 0;
            for (std::size_t b = 0; b < static_cast<std::size_t>(boxCount); ++b) {
                int first = 0;
                int last = 0;
                cargo.SlotsNear(boxes[2 * b], boxes[2 * b + 1], first, last, slots, supported ? &supportP1 : nullptr);
                if (first < last) {
                    ranges[static_cast<std::size_t>(rangeCount++)] = {first, last};
                }
            }
            if (rangeCount == 2) {
                if (ranges[1][0] < ranges[0][0]) {
                    std::swap(ranges[0], ranges[1]);
                }
                if (ranges[1][0] <= ranges[0][1]) {
                    ranges[0][1] = std::max(ranges[0][1], ranges[1][1]);
                    rangeCount = 1;
                }
            }
            // Of the slots, those along the boxes; the appended goals after them.
            // Whether a piece may be a goal is asked only when one is offered.
            if (rangeCount == 0 && static_cast<std::size_t>(slots) == all.size()) {
                continue;
            }
            const bool noGoal = !cargo.MayHoldGoalPiece();
            for (std::size_t r = 0; r < static_cast<std::size_t>(rangeCount); ++r) {
                for (int k = ranges[r][0]; k < ranges[r][1]; ++k) {
                    gather(all[static_cast<std::size_t>(k)], noGoal);
                }
            }
            for (auto k = static_cast<std::size_t>(slots); k < all.size(); ++k) {
                gather(all[k], noGoal);
            }
        }
        offerGathered();
        return;
    }
    ElementBase::ElementList pieces;
    const auto& all = graph.NonPoints();
    const auto& kinds = graph.NonPointKinds();
    for (std::size_t i = 0; i < all.size(); ++i) {
        ElementBase* e = all[i];
        if (!e || !ElementKind::Has(kinds[i], EltKind::Cargo)) {
            continue;
        }
        const auto& cargo = static_cast<const ElementCargoBase&>(*e);
        if (ElementKind::Has(kinds[i], EltKind::CargoLine)) {
            const auto& carrier = static_cast<const ElementCargoLine&>(*e);
            Vector2 supportP1;
            Vector2 supportP2;
            const bool supported = graph.CarrierSupportAt(i, supportP1, supportP2);
            if (line != nullptr && (!supported || MayBeOwnCarrier(supportP1, supportP2, *line, ownReach)) &&
                IsOwnCarrier(carrier, line)) {
                continue;
            }
            // A line has no bounds: this walk serves every line drawn.
            const bool noGoal = !carrier.MayHoldGoalPiece();
            Vector2 low;
            Vector2 high;
            if (line != nullptr && supported && CrossingBox(supportP1, supportP2, *line, low, high)) {
                int first = 0;
                int last = 0;
                int slots = 0;
                carrier.SlotsNear(low, high, first, last, slots, &supportP1);
                for (int k = first; k < last; ++k) {
                    gather(cargo.m_LSubElt[static_cast<std::size_t>(k)], noGoal);
                }
                for (auto k = static_cast<std::size_t>(slots); k < cargo.m_LSubElt.size(); ++k) {
                    gather(cargo.m_LSubElt[k], noGoal);
                }
                continue;
            }
            for (const auto& piece : cargo.m_LSubElt) {
                gather(piece, noGoal);
            }
            continue;
        }
        // Another kind of carrier: its pieces come after those gathered before it.
        offerGathered();
        pieces.clear();
        cargo.AddToListExistingSubElt(pieces);
        for (const auto& piece : pieces) {
            offer(piece);
        }
    }
    offerGathered();
}

} // namespace

ElementGraphFunction::ElementList ElementGraphFunction::Candidates(const ElementGraphManager& graph,
                                                                   const ElementList& filtre)
{
    ElementList candidates;
    const int count = graph.GetEltCount();
    candidates.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        candidates.push_back(graph.GetElt(i));
    }
    const ElementList pieces = graph.GetLSubEltFromCargo();
    candidates.insert(candidates.end(), pieces.begin(), pieces.end());
    for (const auto& f : filtre) {
        if (const auto match = graph.FindIfEltAlreadyExistAndGetElt(f, true)) {
            std::erase(candidates, match);
        }
    }
    std::erase_if(candidates, [](const std::shared_ptr<ElementBase>& e) { return !e || e->IsTarget(); });
    return candidates;
}

namespace {

ElementGraphFunction::PointList PointsAt(const ElementGraphFunction::PlaceList& places)
{
    ElementGraphFunction::PointList points;
    points.reserve(places.size());
    for (const Vector2 pos : places) {
        points.push_back(NewPoint(pos));
    }
    return points;
}

} // namespace

ElementGraphFunction::PlaceList ElementGraphFunction::Crossings(const ElementGraphManager& gm,
                                                                const std::shared_ptr<ElementBase>& eb,
                                                                const ElementList& filtre)
{
    if (!eb || eb->IsTarget()) {
        return {};
    }
    if (ElementKind::Is(*eb, EltKind::LineBase)) {
        return CrossingsOfLine(gm, static_cast<const ElementLineBase&>(*eb), filtre);
    }
    if (ElementKind::Is(*eb, EltKind::CircleKind)) {
        return CrossingsOfCircle(gm, static_cast<const ElementCircle&>(*eb), filtre);
    }
    return {};
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersect(const ElementGraphManager& gm,
                                                                      const std::shared_ptr<ElementBase>& eb,
                                                                      const ElementList& _filtre)
{
    return PointsAt(Crossings(gm, eb, _filtre));
}

ElementGraphFunction::PlaceList ElementGraphFunction::CrossingsOfLine(const ElementGraphManager& graph,
                                                                      const ElementLineBase& line,
                                                                      const ElementList& filtre)
{
    PlaceList places;
    FoundPoints found(places);
    const auto meet = [&](const ElementBase& c) {
        if (ElementKind::Is(c, EltKind::LineBase)) {
            if (Vector2 I; CrossLineLine(static_cast<const ElementLineBase&>(c), line, I)) {
                found.Add(I);
            }
        } else if (ElementKind::Is(c, EltKind::CircleKind)) {
            CrossLineCircle(line, static_cast<const ElementCircle&>(c), found);
        }
    };
    if (!filtre.empty()) {
        ElementList own;
        for (ElementBase* e : graph.NonPoints()) {
            if (e != nullptr && e->IsExactly<ElementCargoLine>() &&
                IsOwnCarrier(static_cast<const ElementCargoLine&>(*e), &line)) {
                static_cast<const ElementCargoLine&>(*e).AddToListExistingSubElt(own);
            }
        }
        for (const auto& c : Candidates(graph, filtre)) {
            if (std::find(own.begin(), own.end(), c) == own.end()) {
                meet(*c);
            }
        }
        return places;
    }
    ForEachCandidate(graph, BoundsOf(line), meet, &line);
    return places;
}

ElementGraphFunction::PlaceList ElementGraphFunction::CrossingsOfCircle(const ElementGraphManager& graph,
                                                                        const ElementCircle& circle,
                                                                        const ElementList& filtre)
{
    PlaceList places;
    FoundPoints found(places);
    const auto meet = [&](const ElementBase& c) {
        if (ElementKind::Is(c, EltKind::LineBase)) {
            CrossLineCircle(static_cast<const ElementLineBase&>(c), circle, found);
        } else if (ElementKind::Is(c, EltKind::CircleKind)) {
            CrossCircleCircle(circle, static_cast<const ElementCircle&>(c), found);
        }
    };
    if (!filtre.empty()) {
        for (const auto& c : Candidates(graph, filtre)) {
            meet(*c);
        }
        return places;
    }
    ForEachCandidate(graph, BoundsOf(circle), meet, nullptr, &circle);
    return places;
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersectLineLine(const ElementLineBase& existing,
                                                                              const ElementLineBase& ES,
                                                                              const ElementList&)
{
    Vector2 I;
    if (!CrossLineLine(existing, ES, I)) {
        return {};
    }
    return {NewPoint(I)};
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersectLineCircle(const ElementLineBase& ES,
                                                                                const ElementCircle& circle,
                                                                                const ElementList&)
{
    PlaceList places;
    FoundPoints found(places);
    CrossLineCircle(ES, circle, found);
    return PointsAt(places);
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersectCircleCircle(const ElementCircle& EC,
                                                                                  const ElementCircle& circle,
                                                                                  const ElementList&)
{
    PlaceList places;
    FoundPoints found(places);
    CrossCircleCircle(EC, circle, found);
    return PointsAt(places);
}

void ElementGraphFunction::AddIfNotInside(PointList& list, const std::shared_ptr<ElementPoint>& elementToAdd)
{
    const bool inside = std::any_of(list.begin(), list.end(), [&elementToAdd](const std::shared_ptr<ElementPoint>& p) {
        return elementToAdd->IsSamePlace(p.get());
    });
    if (!inside) {
        list.push_back(elementToAdd);
    }
}

void ElementGraphFunction::AddListELtIfNotInside(PointList& list, const PointList& toAdd)
{
    for (const auto& p : toAdd) {
        AddIfNotInside(list, p);
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
