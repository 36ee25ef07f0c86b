#include "game/elements/cargo/ElementCargoLine.h"

#include "game/elements/BranchFreeSearch.h"
#include "game/elements/CacheHint.h"
#include "game/elements/ElementFactory.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/NumberedId.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinLineBase.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Log;
using Platform::Core::Vector2;

namespace {

// Two points closer than this are one point; two lines closer, one line.
constexpr float kSameLineDistance = 1.0f;

bool NearlyEqual(Vector2 a, Vector2 b)
{
    return (a - b).sqrMagnitude() < 1e-10f;
}

bool Between(Vector2 p, const ElementLineBase& piece)
{
    return Vector2::Dot(p - piece.m_P1, piece.m_P2 - piece.m_P1) >= 0.0f &&
           Vector2::Dot(p - piece.m_P2, piece.m_P1 - piece.m_P2) >= 0.0f;
}

bool PieceTouches(const ElementLineBase& piece, Vector2 pos, float radius)
{
    return ElementFunction::LineTouchPnt(pos, piece.m_P1, piece.m_P2, radius) && Between(pos, piece);
}

// A broken carrier's report, kept out of the checks that every insertion runs.
[[gnu::cold, gnu::noinline]] void LogBroken(const char* text)
{
    Log(text);
}

// Logs what is wrong with a slot's piece between the carrier points a and b:
// ends not at those points (either way round), or no length.
inline void VerifyPiece(const ElementLineBase& piece, Vector2 a, Vector2 b)
{
    using F = ElementFunction;
    if (!((F::IsSamePlace(piece.m_P1, a) && F::IsSamePlace(piece.m_P2, b)) ||
          (F::IsSamePlace(piece.m_P1, b) && F::IsSamePlace(piece.m_P2, a)))) {
        LogBroken("Error Cargo Pnt1 ");
    }
    if (F::IsSamePlace(piece.m_P1, piece.m_P2)) {
        LogBroken("Error Cargo Pnt3 ");
    }
}

// A piece's line skin, none when it has no skin or another kind of one.
Skins::SkinLineBase* LineSkin(const ElementBase& piece)
{
    return piece.m_SkinBase ? piece.m_SkinBase->AsSkinLine() : nullptr;
}

// Decodes the support line as a line whatever its stored name.
class SupportLineDecoder : public Json::IJsonSerializable<std::shared_ptr<ElementBase>> {
public:
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override
    {
        return ElementBase::Make<ElementLine>()->Deserialize(data);
    }
    Json::JsonObject GetData() override { return {}; }
};

} // namespace

ElementCargoLine::ElementCargoLine(Vector2 pt1, Vector2 pt2)
{
    InitCargoLine(pt1, pt2);
}

std::shared_ptr<ElementCargoLine> ElementCargoLine::GetCargot(const ElementBase* elt)
{
    if (elt == nullptr) {
        return nullptr;
    }
    if (elt->IsExactly<ElementLine>() || elt->IsExactly<ElementLineHalf>() || elt->IsExactly<ElementLineSegment>()) {
        const auto& line = static_cast<const ElementLineBase&>(*elt);
        return Make<ElementCargoLine>(line.m_P1, line.m_P2);
    }
    Log(elt->GetClassName() + " : type non pris en charge par les cargots");
    return nullptr;
}

// --- set-up and queries -------------------------------------------------------

void ElementCargoLine::InitCargoLine(Vector2 pt1, Vector2 pt2)
{
    Vector2 first = pt1;
    Vector2 second = pt2;
    const bool keep = pt1.x < pt2.x || NearlyEqual(pt1, pt2) || (pt1.x == pt2.x && pt1.y < pt2.y);
    if (!keep) {
        std::swap(first, second);
    }
    const Vector2 d = second - first;
    Vector2 end1 = first;
    Vector2 end2 = first;
    // Ends already on the world's edge are kept, and new ends land on it exactly:
    // stretched again at each read, a written support line would drift by rounding.
    constexpr float slack = 1e-3f;
    const bool spansX = first.x == -WorldEnd && second.x == WorldEnd && std::fabs(d.y) <= d.x + slack;
    const bool spansY =
        std::fabs(first.y) == WorldEnd && second.y == -first.y && std::fabs(d.x) <= std::fabs(d.y) + slack;
    if (d.x == 0.0f && d.y == 0.0f) {
        // No direction to extend along: both ends stay at the point.
        Log("Creation de CargoLine Nulle");
    } else if (spansX) {
        end2 = second;
    } else if (spansY) {
        end1 = first.y < 0.0f ? first : second;
        end2 = first.y < 0.0f ? second : first;
    } else if (std::fabs(d.x) > std::fabs(d.y)) {
        end2 = first + d * ((WorldEnd - first.x) / d.x);
        end1 = first + d * ((-WorldEnd - first.x) / d.x);
        end2.x = WorldEnd;
        end1.x = -WorldEnd;
    } else {
        end2 = first + d * ((WorldEnd - first.y) / d.y);
        end1 = first + d * ((-WorldEnd - first.y) / d.y);
        end2.y = WorldEnd;
        end1.y = -WorldEnd;
    }
    m_LineSupport = Make<ElementLine>(end1, end2, State::Constructed);
    // Every crossing adds a point and a slot: room for the first few spares the
    // lists' first growths.
    constexpr std::size_t firstRoom = 16;
    m_LPont.clear();
    m_LPont.reserve(firstRoom);
    m_LSubElt.reserve(firstRoom);
    m_Orders.reserve(firstRoom);
    m_LPont.push_back(Make<ElementPoint>(end1, State::Constructed));
    m_LPont.push_back(Make<ElementPoint>(end2, State::Constructed));
    m_LSubElt.clear();
    m_NbAppendedTarget = 0;
    m_LSubElt.push_back(nullptr);
    m_OrderedCount = static_cast<std::size_t>(-1);
}

Vector2 ElementCargoLine::GetExtremPnt1() const
{
    return m_LineSupport ? m_LineSupport->m_P1 : Vector2::zero();
}

Vector2 ElementCargoLine::GetExtremPnt2() const
{
    return m_LineSupport ? m_LineSupport->m_P2 : Vector2::zero();
}

Vector2 ElementCargoLine::GetDirection() const
{
    return m_LineSupport ? m_LineSupport->GetDirection(m_LineSupport->m_P1) : Vector2::zero();
}

bool ElementCargoLine::ArePara(const ElementCargoLine* other) const
{
    if (other == nullptr || !other->m_LineSupport || !m_LineSupport) {
        return false;
    }
    return ElementFunction::AreLinesParallel(*m_LineSupport, *other->m_LineSupport);
}

bool ElementCargoLine::IsSamePlace(const ElementBase* other) const
{
    if (other == nullptr || !other->IsExactly<ElementCargoLine>()) {
        return false;
    }
    const auto& cargo = static_cast<const ElementCargoLine&>(*other);
    if (!m_LineSupport || !cargo.m_LineSupport ||
        !ElementFunction::AreLinesParallel(*m_LineSupport, *cargo.m_LineSupport)) {
        return false;
    }
    // Parallel supports are one line when they meet, or come within a point's
    // same-place distance, between the world's ends. Comparing the directions
    // to the far world end instead lets two parallels tens of units apart pass.
    const auto meets = [](const ElementLine& a, const ElementLine& b) {
        const Vector2 d = a.m_P2 - a.m_P1;
        const float length = d.magnitude();
        if (length <= 1e-5f) {
            return false;
        }
        const auto offset = [&](Vector2 p) {
            const Vector2 w = p - a.m_P1;
            return (d.x * w.y - d.y * w.x) / length;
        };
        const float o1 = offset(b.m_P1);
        const float o2 = offset(b.m_P2);
        return (o1 <= 0.0f) != (o2 <= 0.0f) || std::min(std::fabs(o1), std::fabs(o2)) < kSameLineDistance;
    };
    return meets(*m_LineSupport, *cargo.m_LineSupport) || meets(*cargo.m_LineSupport, *m_LineSupport);
}

Vector2 ElementCargoLine::Snap(Vector2 pos) const
{
    return m_LineSupport ? m_LineSupport->Snap(pos) : Vector2::zero();
}

float ElementCargoLine::ComputePointOrder(Vector2 pos) const
{
    return Vector2::Distance(GetExtremPnt1(), pos);
}

void ElementCargoLine::SlotsNear(Vector2 low, Vector2 high, int& first, int& last, int& slots,
                                 const Vector2* supportEnd) const
{
    slots = std::clamp(SlotCount(), 0, static_cast<int>(m_LSubElt.size()));
    first = 0;
    last = slots;
    if (!m_LineSupport || slots < 1 || static_cast<int>(m_LPont.size()) != slots + 1) {
        return;
    }
    const Vector2 end = supportEnd != nullptr ? *supportEnd : GetExtremPnt1();
    const Vector2 nearest{std::clamp(end.x, low.x, high.x), std::clamp(end.y, low.y, high.y)};
    // The square root is monotonic: the farthest corner's distance is the root of
    // the largest square, taken once. That corner pairs the farther x with the
    // farther y, as rounding keeps sums in order; a corner with a coordinate that
    // is no number counts for nothing, so a side with none left gives zero.
    const auto fartherSquare = [](float e, float a, float b) {
        const float da = (e - a) * (e - a);
        const float db = (e - b) * (e - b);
        return std::isnan(da) ? db : std::isnan(db) ? da : std::max(da, db);
    };
    const float farX = fartherSquare(end.x, low.x, high.x);
    const float farY = fartherSquare(end.y, low.y, high.y);
    const float farthestSquare = std::isnan(farX) || std::isnan(farY) ? 0.0f : farX + farY;
    const float farthest = std::sqrt(farthestSquare);
    // The slack covers the points' distance from the support line, a piece's ends
    // as far as the same-place distance from its points, and rounding.
    const float from = Vector2::Distance(end, nearest) - 2.5f;
    const float to = farthest + 2.5f;
    if (!std::isfinite(from) || !std::isfinite(to)) {
        return;
    }
    // The first slot whose far point is not before the box, and the first whose
    // near point is beyond it.
    if (PointsInOrder()) {
        if (to < m_PieceOrders[0] || from > m_PieceOrders[1]) {
            first = 0;
            last = 0;
            return;
        }
        const auto begin =
            BranchFreePartitionPoint(m_Orders.begin() + 1, m_Orders.end(), [&](float o) { return o < from; });
        // The points before begin are nearer than from, so not beyond to either.
        // A small box, the usual one, holds a few points at most: those are
        // walked first, and only the rest of a longer run is searched.
        const auto limit = m_Orders.end() - 1;
        auto stop = std::min(begin, limit);
        for (int step = 0; step < 4 && stop != limit && *stop <= to; ++step) {
            ++stop;
        }
        if (stop != limit && *stop <= to) {
            stop = BranchFreePartitionPoint(stop, limit, [&](float o) { return o <= to; });
        }
        first = static_cast<int>(begin - m_Orders.begin()) - 1;
        last = std::max(first, static_cast<int>(stop - m_Orders.begin()));
        return;
    }
    const auto order = [this](const std::shared_ptr<ElementPoint>& p) { return ComputePointOrder(p->m_Pos); };
    const auto begin = std::partition_point(m_LPont.begin() + 1, m_LPont.end(),
                                            [&](const std::shared_ptr<ElementPoint>& p) { return order(p) < from; });
    const auto stop = std::partition_point(m_LPont.begin(), m_LPont.end() - 1,
                                           [&](const std::shared_ptr<ElementPoint>& p) { return order(p) <= to; });
    first = static_cast<int>(begin - m_LPont.begin()) - 1;
    last = std::max(first, static_cast<int>(stop - m_LPont.begin()));
}

bool ElementCargoLine::OrderPoints() const
{
    // Until the rebuild below completes, no count is known in order: one that
    // stops short must not leave the old count to match a later one.
    m_OrderedCount = static_cast<std::size_t>(-1);
    if (!m_LineSupport) {
        return false;
    }
    m_Orders.clear();
    for (std::size_t i = 0; i < m_LPont.size(); ++i) {
        const float order = ComputePointOrder(m_LPont[i]->m_Pos);
        if (!std::isfinite(order) || (i > 0 && order < m_Orders.back())) {
            return false;
        }
        m_Orders.push_back(order);
    }
    KeepOrderKnown();
    const float inf = std::numeric_limits<float>::infinity();
    m_PieceOrders = {inf, -inf};
    const std::size_t slots =
        m_Orders.empty()
            ? 0
            : std::min<std::size_t>(m_Orders.size() - 1, static_cast<std::size_t>(std::max(0, SlotCount())));
    for (std::size_t i = 0; i < slots; ++i) {
        if (m_LSubElt[i]) {
            KeepPieceOrder(static_cast<int>(i));
        }
    }
    return true;
}

void ElementCargoLine::KeepPieceOrder(int slot) const
{
    if (m_OrderedCount != m_LPont.size() || slot < 0 || static_cast<std::size_t>(slot) + 1 >= m_Orders.size()) {
        return;
    }
    m_PieceOrders = {std::min(m_PieceOrders[0], m_Orders[static_cast<std::size_t>(slot)]),
                     std::max(m_PieceOrders[1], m_Orders[static_cast<std::size_t>(slot) + 1])};
}

void ElementCargoLine::PointsAround(Vector2 pos, int& from, int& to) const
{
    from = 0;
    to = static_cast<int>(m_LPont.size());
    const float order = ComputePointOrder(pos);
    if (!std::isfinite(order) || !PointsInOrder()) {
        return;
    }
    PointsAroundOrder(order, from, to);
}

void ElementCargoLine::PointsAroundOrder(float order, int& from, int& to) const
{
    // Two points at the same place are nearer each other than the same-place
    // distance, and so are their distances from the world end; the slack covers
    // the rounding of those distances.
    const float reach = std::sqrt(ElementFunction::m_EpsilonDist) + 0.01f;
    const auto begin =
        BranchFreePartitionPoint(m_Orders.begin(), m_Orders.end(), [&](float o) { return o < order - reach; });
    // The window holds the few points at that place: walked, not searched.
    const float last = order + reach;
    auto end = begin;
    while (end != m_Orders.end() && *end <= last) {
        ++end;
    }
    from = static_cast<int>(begin - m_Orders.begin());
    to = static_cast<int>(end - m_Orders.begin());
}

bool ElementCargoLine::ContainPnt(Vector2 pos) const
{
    int from = 0;
    int to = 0;
    PointsAround(pos, from, to);
    for (int i = from; i < to; ++i) {
        if (NearlyEqual(m_LPont[i]->m_Pos, pos)) {
            return true;
        }
    }
    return false;
}

bool ElementCargoLine::ContainsPnt(Vector2 pos) const
{
    return FindPntInList(pos) >= 0;
}

int ElementCargoLine::FindPntInList(Vector2 pos) const
{
    int from = 0;
    int to = 0;
    PointsAround(pos, from, to);
    for (int i = from; i < to; ++i) {
        if (ElementFunction::IsSamePlace(m_LPont[i]->m_Pos, pos)) {
            return i;
        }
    }
    return -1;
}

int ElementCargoLine::FindLastPntAt(Vector2 pos) const
{
    int from = 0;
    int to = 0;
    PointsAround(pos, from, to);
    for (int i = to - 1; i >= from; --i) {
        if (ElementFunction::IsSamePlace(m_LPont[i]->m_Pos, pos)) {
            return i;
        }
    }
    return -1;
}

bool ElementCargoLine::ContainElt(const ElementBase* elt) const
{
    if (elt != nullptr && elt->IsExactly<ElementPoint>()) {
        return FindPntInList(static_cast<const ElementPoint*>(elt)->m_Pos) >= 0;
    }
    return ElementCargoBase::ContainElt(elt);
}

bool ElementCargoLine::ContainsSegment(Vector2 a, Vector2 b) const
{
    const int ia = FindPntInList(a);
    const int ib = FindPntInList(b);
    if (ia < 0 || ib < 0) {
        return false;
    }
    for (int i = std::min(ia, ib); i < std::max(ia, ib); ++i) {
        if (!m_LSubElt[i]) {
            return false;
        }
    }
    return true;
}

ElementBase::ElementList ElementCargoLine::GetSegFromPont(const ElementPoint& point) const
{
    ElementList list;
    for (const auto& piece : m_LSubElt) {
        const auto* line = dynamic_cast<const ElementLineBase*>(piece.get());
        if (line == nullptr || std::find(list.begin(), list.end(), piece) != list.end()) {
            continue;
        }
        if (NearlyEqual(line->m_P1, point.m_Pos) || NearlyEqual(line->m_P2, point.m_Pos)) {
            list.push_back(piece);
        }
    }
    return list;
}

ElementBase::ElementList ElementCargoLine::GetSegFromPont(Vector2 pos) const
{
    for (const auto& point : m_LPont) {
        if (NearlyEqual(point->m_Pos, pos)) {
            return GetSegFromPont(*point);
        }
    }
    return {};
}

bool ElementCargoLine::FindTwoPointInterval(const ElementLineBase& line, int& I1, int& I2, bool& mustInvert) const
{
    mustInvert = false;
    // Every line offered to a carrier asks this: the second end is looked up
    // only when the first is a carrier point, and the kinds are the stored ones
    // (a segment or a line is no ray).
    I1 = FindPntInList(line.m_P1);
    I2 = I1 < 0 ? -1 : FindPntInList(line.m_P2);
    if (I1 < 0 || I2 < 0) {
        return false;
    }
    const bool whole = ElementKind::Is(line, EltKind::Line);
    if (!whole && !ElementKind::Is(line, EltKind::Segment) && dynamic_cast<const ElementLineHalf*>(&line) != nullptr) {
        I2 = I1 < I2 ? SlotCount() : 0;
    }
    if (I2 < I1) {
        std::swap(I1, I2);
        mustInvert = true;
    }
    if (whole) {
        I1 = 0;
        I2 = SlotCount();
    }
    // A broken slot count must not reach past the slots.
    I2 = std::min(I2, SlotCount());
    I1 = std::min(I1, I2);
    return true;
}

std::vector<std::shared_ptr<ElementLineBase>> ElementCargoLine::GetSubElt(const ElementLineBase& line) const
{
    std::vector<std::shared_ptr<ElementLineBase>> list;
    int I1 = 0;
    int I2 = 0;
    bool invert = false;
    if (!FindTwoPointInterval(line, I1, I2, invert)) {
        return list;
    }
    for (int i = I1; i < I2; ++i) {
        const auto& piece = m_LSubElt[i];
        list.push_back(piece && ElementKind::Is(*piece, EltKind::LineBase)
                           ? std::static_pointer_cast<ElementLineBase>(piece)
                           : nullptr);
    }
    if (invert) {
        std::reverse(list.begin(), list.end());
    }
    return list;
}

ElementBase::ElementList ElementCargoLine::GetLSubSegFromSeg(const ElementLineBase& line) const
{
    ElementList list;
    int I1 = 0;
    int I2 = 0;
    bool invert = false;
    if (!FindTwoPointInterval(line, I1, I2, invert)) {
        return list;
    }
    for (int i = I1; i < I2; ++i) {
        if (m_LSubElt[i]) {
            list.push_back(m_LSubElt[i]);
        }
    }
    return list;
}

int ElementCargoLine::GetNbSubElt() const
{
    return static_cast<int>(
        std::count_if(m_LSubElt.begin(), m_LSubElt.end(), [](const auto& p) { return p != nullptr; }));
}

int ElementCargoLine::GetNbHalfLine() const
{
    const int slots = SlotCount();
    if (slots < 2) {
        return 0;
    }
    return (m_LSubElt[0] ? 1 : 0) + (m_LSubElt[slots - 1] ? 1 : 0);
}

bool ElementCargoLine::CanShowMacaron() const
{
    const int slots = SlotCount();
    if (slots < 1) {
        return false;
    }
    for (int i = 0; i < slots; ++i) {
        if (!m_LSubElt[i]) {
            return false;
        }
    }
    return true;
}

bool ElementCargoLine::AreAtSamePlace(const ElementLength& length, const ElementLineSegment& segment)
{
    return ElementFunction::AreTwoVectorAtSamePlace(length.m_P1, length.m_P2, segment.m_P1, segment.m_P2);
}

std::shared_ptr<ElementLineBase> ElementCargoLine::GetSubSegFromPntDir(Vector2 pos, Vector2 direction) const
{
    const auto pieces = GetLEltFromPos(pos, 5.0f, AcceptSnap::NoTarget);
    if (!pieces) {
        return nullptr;
    }
    for (const auto& piece : *pieces) {
        auto line = std::dynamic_pointer_cast<ElementLineBase>(piece);
        if (!line) {
            continue;
        }
        const Vector2 d = line->GetDirection(pos);
        if (d != Vector2::zero() && NearlyEqual(d, direction)) {
            return line;
        }
    }
    return nullptr;
}

int ElementCargoLine::GetNbPoint() const
{
    return std::max(0, static_cast<int>(m_LPont.size()) - 2);
}

std::shared_ptr<ElementPoint> ElementCargoLine::GetPoint(int which) const
{
    return ElementCargoBase::GetPoint(which + 1);
}

std::shared_ptr<ElementBase> ElementCargoLine::GetEltByID(std::string_view id) const
{
    for (const auto& piece : m_LSubElt) {
        if (piece && piece->m_ID == id) {
            return piece;
        }
    }
    return nullptr;
}

bool ElementCargoLine::EltOwnToMe(const ElementBase* elt) const
{
    const auto* line = dynamic_cast<const ElementLineBase*>(elt);
    if (line == nullptr || !m_LineSupport) {
        return false;
    }
    if (dynamic_cast<const ElementLine*>(elt) != nullptr) {
        // The support's sameness compares angles seen from its far world end,
        // where a parallel some 20 units off still passes: the line must also
        // run through the support, within the touch tolerance of its points.
        return ElementFunction::LineTouchPnt(line->m_P1, m_LineSupport->m_P1, m_LineSupport->m_P2,
                                             ElementFunction::kLineTouchTolerance) &&
               m_LineSupport->IsSamePlace(elt);
    }
    return ElementFunction::LineIncludeLine(*m_LineSupport, *line) != 0;
}

bool ElementCargoLine::FindIfEltAlreadyExist(const ElementBase* elt, AcceptSnap mode) const
{
    if (elt == nullptr || !ElementKind::Is(*elt, EltKind::LineBase) || elt->IsExactly<ElementLineBase>()) {
        return false;
    }
    const auto* line = static_cast<const ElementLineBase*>(elt);
    int I1 = 0;
    int I2 = 0;
    bool invert = false;
    if (!FindTwoPointInterval(*line, I1, I2, invert)) {
        return false;
    }
    for (int i = I1; i < I2; ++i) {
        const auto& piece = m_LSubElt[i];
        if (!piece || (mode == AcceptSnap::NoTarget && piece->IsTarget())) {
            return false;
        }
    }
    return true;
}

bool ElementCargoLine::DoTouch(Vector2 pos, float radius) const
{
    for (const auto& piece : m_LSubElt) {
        const auto* line = dynamic_cast<const ElementLineBase*>(piece.get());
        if (line != nullptr && !piece->IsTarget() && PieceTouches(*line, pos, radius)) {
            return true;
        }
    }
    return false;
}

std::optional<ElementBase::ElementList> ElementCargoLine::GetLEltFromPos(Vector2 pos, float distance, AcceptSnap mode,
                                                                         const NameFilter& filter) const
{
    ElementList list;
    for (const auto& piece : m_LSubElt) {
        const auto* line = dynamic_cast<const ElementLineBase*>(piece.get());
        if (line == nullptr) {
            continue;
        }
        if (!filter.empty() && std::find(filter.begin(), filter.end(), piece->GetClassName()) == filter.end()) {
            continue;
        }
        if (mode == AcceptSnap::NoTarget && piece->IsTarget()) {
            continue;
        }
        if (PieceTouches(*line, pos, distance)) {
            list.push_back(piece);
        }
    }
    return list;
}

// --- adding and removing --------------------------------------------------------

void ElementCargoLine::WritePieceID(const ElementBase& piece, std::string& id)
{
    // Every split of a piece names its new half here, into the piece's own id
    // (read for nothing else): one text of the right size, nothing moved.
    const Platform::Core::TypeInfo* type = piece.GetTypeInfo();
    const std::string unnamed = type != nullptr ? std::string() : piece.GetClassName();
    const std::string_view name = type != nullptr ? std::string_view(type->FullName()) : std::string_view(unnamed);
    WriteNumberedId(id, {m_ID, ":", name}, m_IDCount);
    ++m_IDCount;
}

template <class Owner>
bool ElementCargoLine::AddPointOf(const Owner& owner)
{
    if (!owner || !m_LineSupport) {
        return false;
    }
    const ElementPoint* const point = static_cast<const ElementPoint*>(owner.get());
    const float order = ComputePointOrder(point->m_Pos);
    const bool ordered = std::isfinite(order) && PointsInOrder();
    // A plain point on known ordered points is looked up once: the points at its
    // place lie in its window, and its slot is found from the window's start.
    auto around = m_Orders.end();
    bool windowed = false;
    auto beyond = m_Orders.end();
    if (ordered && point->IsExactly<ElementPoint>()) {
        int from = 0;
        int to = 0;
        PointsAroundOrder(order, from, to);
        for (int i = from; i < to; ++i) {
            if (ElementFunction::IsSamePlace(m_LPont[static_cast<std::size_t>(i)]->m_Pos, point->m_Pos)) {
                return true;
            }
        }
        around = m_Orders.begin() + from;
        beyond = m_Orders.begin() + to;
        windowed = true;
    } else {
        around = m_Orders.begin();
        if (ContainElt(point)) {
            return true;
        }
    }
    // The support is a whole line, made so: the touch test of its ends alone,
    // without asking its kind.
    const ElementLine& support = *m_LineSupport;
    const bool touches = support.IsExactly<ElementLine>()
                             ? ElementFunction::LineTouchPnt(point->m_Pos, support.m_P1, support.m_P2,
                                                             ElementFunction::kLineTouchTolerance)
                             : ElementFunction::LineTouchPnt(point->m_Pos, support);
    if (!touches) {
        return false;
    }
    int k = -1;
    if (ordered) {
        // The first point farther from the world end. None before the window is,
        // and every point after it lies beyond the order's reach: the window's
        // few points are walked, not searched again.
        auto after = around;
        if (windowed) {
            while (after != beyond && *after <= order) {
                ++after;
            }
        } else {
            after = BranchFreePartitionPoint(around, m_Orders.end(), [&](float o) { return o <= order; });
        }
        k = after == m_Orders.end() ? -1 : static_cast<int>(after - m_Orders.begin());
    } else {
        for (int i = 0; i < static_cast<int>(m_LPont.size()); ++i) {
            if (ComputePointOrder(m_LPont[i]->m_Pos) > order) {
                k = i;
                break;
            }
        }
    }
    if (k < 1 || k - 1 >= SlotCount()) {
        return false;
    }
    const int s = k - 1;
    // The piece under the point lies far from the lists in memory: it is fetched
    // while they make room for the point, and its skin while the slots do; so are
    // the point's two neighbours, whose places the two new slots are checked with.
    ElementBase* const held = m_LSubElt[s].get();
    if (held != nullptr) {
        PrefetchObject(held, sizeof(ElementLineSegment));
    }
    PrefetchObject(&m_LPont[s]->m_Pos, sizeof(Vector2));
    PrefetchObject(&m_LPont[k]->m_Pos, sizeof(Vector2));
    m_LPont.insert(m_LPont.begin() + k, std::static_pointer_cast<ElementPoint>(owner));
    if (ordered) {
        m_Orders.insert(m_Orders.begin() + k, order);
        KeepOrderKnown();
    } else {
        m_OrderedCount = static_cast<std::size_t>(-1);
    }
    auto* piece =
        held != nullptr && ElementKind::Is(*held, EltKind::LineBase) ? static_cast<ElementLineBase*>(held) : nullptr;
    if (piece != nullptr && piece->m_SkinBase) {
        PrefetchObject(piece->m_SkinBase.get(), sizeof(Skins::SkinLineBase));
    }
    // The new slot s comes before the piece's, which keeps its reference to it.
    m_LSubElt.insert(m_LSubElt.begin() + s, nullptr);
    ElementLineBase* half = nullptr;
    if (piece != nullptr) {
        // Also when the piece is the carrier's only one: it splits like any other,
        // so the slot count follows the point count. A clone is of the piece's class;
        // a segment's (every piece a carrier makes) gets its new id without the old.
        std::shared_ptr<ElementLineBase> clone;
        if (piece->IsExactly<ElementLineSegment>()) {
            clone = static_cast<const ElementLineSegment&>(*piece).CloneUnnamed();
        } else {
            clone = std::static_pointer_cast<ElementLineBase>(piece->Clone());
        }
        clone->m_P2 = point->m_Pos;
        // Named in place: what SetID does, without moving the text in and out. The
        // clone keeps its source's picking colour, which every slot piece has from
        // its making on: assigning one would change nothing.
        WritePieceID(*clone, clone->m_ID);
        piece->m_P1 = point->m_Pos;
        // Only the two halves changed shape; the other pieces keep their ribbons.
        // The clone gets a ribbon of its own on its first draw; the old piece's,
        // built at its old length, is built again at its new ends.
        for (const ElementBase* e :
             {static_cast<const ElementBase*>(clone.get()), static_cast<const ElementBase*>(piece)}) {
            if (auto* skin = LineSkin(*e)) {
                skin->m_WidthHasChanged = true;
                skin->m_ShapeHasChanged = true;
            }
        }
        half = clone.get();
        m_LSubElt[s] = std::move(clone);
    }
    // Only the two slots beside the new point changed: slot s - 1 keeps its piece
    // and both its points. VerifySlots(s, s + 2) on what is known here: the new
    // point is between them, and they hold the two halves or no line piece.
    if (static_cast<int>(m_LPont.size()) != SlotCount() + 1) {
        LogBroken("Error Cargo ");
    }
    if (piece != nullptr) {
        VerifyPiece(*half, m_LPont[static_cast<std::size_t>(s)]->m_Pos, point->m_Pos);
        VerifyPiece(*piece, point->m_Pos, m_LPont[static_cast<std::size_t>(k) + 1]->m_Pos);
    }
    return true;
}

void ElementCargoLine::CreateSubElt(int slot, State state)
{
    auto segment = Make<ElementLineSegment>(m_LPont[slot]->m_Pos, m_LPont[slot + 1]->m_Pos, state);
    WritePieceID(*segment, segment->m_ID);
    segment->AssignColorID();
    m_LSubElt[slot] = segment;
    KeepPieceOrder(slot);
}

void ElementCargoLine::CompleteSubElt(int slot)
{
    const auto& piece = m_LSubElt[slot];
    if (piece && piece->IsTarget()) {
        piece->SetState(State::TargetComplete, true);
    }
}

template <class Owner>
bool ElementCargoLine::AddLineOf(const Owner& owner)
{
    const ElementLineBase* const line = static_cast<const ElementLineBase*>(owner.get());
    int I1 = 0;
    int I2 = 0;
    bool invert = false;
    if (FindTwoPointInterval(*line, I1, I2, invert)) {
        for (int i = I1; i < I2; ++i) {
            if (m_LSubElt[i]) {
                CompleteSubElt(i);
            } else {
                CreateSubElt(i, line->m_State);
            }
        }
        VerifyCargo();
        // The pieces stand for the element; it is not kept itself.
        return false;
    }
    if (line->IsTarget() && EltOwnToMe(line)) {
        m_LSubElt.push_back(owner);
        ++m_NbAppendedTarget;
        // The line keeps its goal state, written before: the walks that found
        // no goal piece here must look again.
        CountGoalWrite();
        return true;
    }
    return false;
}

bool ElementCargoLine::AddEltPnt(const std::shared_ptr<ElementPoint>& point)
{
    return AddPointOf(point);
}

bool ElementCargoLine::AddEltLineBase(const std::shared_ptr<ElementLineBase>& line)
{
    return line ? AddLineOf(line) : false;
}

bool ElementCargoLine::AddElt(const std::shared_ptr<ElementBase>& elt)
{
    if (!elt) {
        return false;
    }
    // The element is read through its own pointer: it is shared again only
    // when a list keeps it.
    if (ElementKind::Is(*elt, EltKind::PointKind)) {
        return AddPointOf(elt);
    }
    if (ElementKind::Is(*elt, EltKind::LineBase)) {
        return AddLineOf(elt);
    }
    return false;
}

void ElementCargoLine::DropPiece(ElementBase& piece)
{
    // The piece leaves the board: its ribbon leaves the scene with it, as the
    // graph's removal does for its own elements, or it would stay there hidden.
    piece.KillMesh();
    piece.DestroySkin();
}

void ElementCargoLine::EmptySlot(int slot)
{
    if (m_LSubElt[slot]) {
        DropPiece(*m_LSubElt[slot]);
        m_LSubElt[slot] = nullptr;
    }
}

bool ElementCargoLine::RemoveElt(const std::shared_ptr<ElementBase>& elt)
{
    if (const auto* point = dynamic_cast<const ElementPoint*>(elt.get())) {
        return RemoveEltPnt(*point);
    }
    if (const auto* line = dynamic_cast<const ElementLineBase*>(elt.get())) {
        return RemoveEltLineBase(*line);
    }
    return false;
}

bool ElementCargoLine::RemoveEltPnt(const ElementPoint& point)
{
    const int k = FindPntInList(point.m_Pos);
    if (k < 0) {
        return false;
    }
    // A world end stays: the carrier's slots hang between them.
    if (k == 0 || k == static_cast<int>(m_LPont.size()) - 1 || k >= SlotCount()) {
        return false;
    }
    const bool ordered = PointsInOrder();
    m_LPont.erase(m_LPont.begin() + k);
    m_OrderedCount = static_cast<std::size_t>(-1);
    if (ordered) {
        m_Orders.erase(m_Orders.begin() + k);
        KeepOrderKnown();
    }
    auto before = std::dynamic_pointer_cast<ElementLineBase>(m_LSubElt[k - 1]);
    auto after = std::dynamic_pointer_cast<ElementLineBase>(m_LSubElt[k]);
    if (before && after && m_LPont.size() >= 4) {
        // The merged piece stays a goal while either half is one: taking the
        // drawn half's state would count a goal half drawn as drawn whole, or a
        // goal with a drawn piece beside it as gone, and the level as won.
        if (before->IsTarget() && !after->IsTarget()) {
            after->SetState(before->GetState(), true);
        }
        after->m_P1 = before->m_P1;
        after->m_TimeStamp = -1.0f;
        if (auto* skin = LineSkin(*after)) {
            skin->m_ShapeHasChanged = true;
        }
        DropPiece(*before);
        m_LSubElt.erase(m_LSubElt.begin() + (k - 1));
    } else {
        // Only the two pieces that lost an end go; the other drawn pieces stay.
        EmptySlot(k - 1);
        EmptySlot(k);
        m_LSubElt.erase(m_LSubElt.begin() + k);
    }
    VerifyCargo();
    return true;
}

bool ElementCargoLine::RemoveEltLineBase(const ElementLineBase& line)
{
    // A goal line kept whole after the slots is found by no interval: it goes
    // when it is itself the one removed, and leaves the slots as they are. A
    // line drawn at its place leaves it.
    for (int i = std::max(0, SlotCount()); i < static_cast<int>(m_LSubElt.size()); ++i) {
        if (m_LSubElt[i].get() == &line) {
            const auto goal = m_LSubElt[i];
            m_LSubElt.erase(m_LSubElt.begin() + i);
            --m_NbAppendedTarget;
            DropPiece(*goal);
            return true;
        }
    }
    int I1 = 0;
    int I2 = 0;
    bool invert = false;
    if (!FindTwoPointInterval(line, I1, I2, invert)) {
        return false;
    }
    for (int i = I1; i < I2; ++i) {
        EmptySlot(i);
    }
    VerifyCargo();
    return true;
}

void ElementCargoLine::VerifyCargo() const
{
    VerifySlots(0, SlotCount());
}

void ElementCargoLine::VerifySlots(int begin, int end) const
{
    if (m_LPont.empty() && m_LSubElt.empty() && !m_LineSupport) {
        return;
    }
    const int slots = SlotCount();
    if (static_cast<int>(m_LPont.size()) != slots + 1) {
        Log("Error Cargo ");
    }
    for (int i = std::max(0, begin); i < end && i < slots && i + 1 < static_cast<int>(m_LPont.size()); ++i) {
        if (!m_LSubElt[i] || !ElementKind::Is(*m_LSubElt[i], EltKind::LineBase)) {
            continue;
        }
        VerifyPiece(static_cast<const ElementLineBase&>(*m_LSubElt[i]), m_LPont[i]->m_Pos, m_LPont[i + 1]->m_Pos);
    }
}

// --- element operations ----------------------------------------------------------

std::string ElementCargoLine::ToString() const
{
    int segments = 0;
    int halves = 0;
    for (const auto& piece : m_LSubElt) {
        if (piece && piece->IsExactly<ElementLineSegment>()) {
            ++segments;
        }
        if (piece && piece->IsExactly<ElementLineHalf>()) {
            ++halves;
        }
    }
    std::string text = "Cargot :" + m_ID + " || " + "Pnt :" + std::to_string(m_LPont.size()) + " " +
                       "Seg :" + std::to_string(segments) + " " + "Half :" + std::to_string(halves) + " " + "\n";
    for (const auto& piece : m_LSubElt) {
        if (piece) {
            text += piece->ToString() + "\n";
        }
    }
    for (const auto& point : m_LPont) {
        text += point->ToString() + " " + point->m_ID + "\n";
    }
    return text;
}

std::shared_ptr<ElementBase> ElementCargoLine::Clone() const
{
    auto clone = Make<ElementCargoLine>();
    clone->Copy(*this);
    return clone;
}

void ElementCargoLine::Copy(const ElementBase& other)
{
    const auto* cargo = dynamic_cast<const ElementCargoLine*>(&other);
    if (cargo == nullptr) {
        Log("ElementCargoLine.Copy : Wrong type of src");
        return;
    }
    if (cargo == this) {
        return;
    }
    VerifyCargo();
    ElementCargoBase::Copy(other);
    m_OrderedCount = static_cast<std::size_t>(-1);
    VerifyCargo();
    for (const auto& piece : cargo->m_LSubEltForDeserialize) {
        m_LSubEltForDeserialize.push_back(piece ? piece->Clone() : nullptr);
    }
    for (const auto& length : cargo->m_LOldLengthFOrDeserialize) {
        m_LOldLengthFOrDeserialize.push_back(length ? length->Clone() : nullptr);
    }
    m_LineSupport =
        cargo->m_LineSupport ? std::dynamic_pointer_cast<ElementLine>(cargo->m_LineSupport->Clone()) : nullptr;
    VerifyCargo();
}

std::shared_ptr<ElementBase> ElementCargoLine::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    m_LOldLengthFOrDeserialize =
        request.DecodeListType<std::shared_ptr<ElementBase>>("m_LEltLength", &ElementFactory::Instance());
    m_LSubEltForDeserialize =
        request.DecodeListType<std::shared_ptr<ElementBase>>("m_LSubElt", &ElementFactory::Instance());
    SupportLineDecoder decoder;
    auto support =
        std::dynamic_pointer_cast<ElementLine>(request.DecodeType<std::shared_ptr<ElementBase>>("m_EltLine", &decoder));
    if (!support) {
        throw Json::JsonException("Expected m_EltLine of type ElementLine");
    }
    InitCargoLine(support->m_P1, support->m_P2);
    VerifyCargo();
    return shared_from_this();
}

void ElementCargoLine::DeserializeSecondPass(ElementGraphManager& graph)
{
    for (const auto& piece : m_LSubEltForDeserialize) {
        if (piece) {
            AddElt(piece);
        }
    }
    for (const auto& length : m_LOldLengthFOrDeserialize) {
        graph.AddElt(length, 0, true, true);
    }
    m_LOldLengthFOrDeserialize.clear();
}

Json::JsonObject ElementCargoLine::GetData()
{
    Json::JsonObject data = ElementBase::GetData();
    Json::JsonArray pieces;
    for (const auto& piece : m_PatchForLevelConversion ? m_LSubEltForDeserialize : m_LSubElt) {
        if (piece) {
            pieces.emplace_back(piece->GetData());
        }
    }
    data.Set("m_LSubElt", std::move(pieces));
    if (m_LineSupport) {
        data.Set("m_EltLine", m_LineSupport->GetData());
    }
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Elements
