#pragma once
// The graph's spatial index over its element list: plain points by grid cell,
// the other elements in list order with their kinds and carriers' supports,
// carrier lines by the cells their support crosses and by direction, segments
// by the cells of their ends. The graph keeps it in step while it inserts
// (IndexElement, MarkIndexed); any other change of the list (removal, a reset,
// a caller's own change) shows in its size and last entry, and the next
// question rebuilds it.

#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphFunction.h"
#include "game/elements/ElementKind.h"

#include "platform/core/Vector2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementCargoLine;
class ElementPoint;

class ElementGraphIndex {
public:
    using Vector2 = Platform::Core::Vector2;
    using ElementList = ElementBase::ElementList;

    // The farthest a point of a carrier can be from its support line and still be
    // the same place as a given point: the same-place distance plus the touch
    // tolerance, with room for rounding.
    static constexpr float kNearCarrier = 2.0f;
    // The grid: cells of 32 units over a window well beyond the board.
    static constexpr float kCarrierCell = 32.0f;
    static constexpr float kCarrierWindow = -2048.0f;
    static constexpr int kCarrierCells = 192;

    // The list stays the caller's and outlives the index.
    explicit ElementGraphIndex(const ElementList& elements) : m_Elements(elements) {}
    ElementGraphIndex(const ElementGraphIndex&) = delete;
    ElementGraphIndex& operator=(const ElementGraphIndex&) = delete;

    // Whether the index is in step with the list, rebuilt first when it is not;
    // false when it cannot hold a position of the list.
    bool Usable() const
    {
        // The usual answer, asked on every step of an insertion, without a call.
        if (m_PointIndexBuilt && m_IndexedCount == m_Elements.size() && m_IndexedCount != 0 &&
            m_IndexedLast == m_Elements.back().get()) {
            return true;
        }
        return Refresh();
    }
    // Usable's answer once the index is rebuilt when out of step.
    bool Refresh() const;
    // The element just appended to the list, then MarkIndexed: the index stays
    // in step without a rebuild.
    void IndexElement(ElementBase* e) const;
    void MarkIndexed() const;

    // The cell of a position in the unit cells, none for positions they cannot hold.
    static std::optional<std::pair<std::int64_t, std::int64_t>> CellOf(Vector2 pos);
    // Whether p is within the nearness margin of the line through a along d, whose
    // squared length is length2: the distance without its square root. A line of
    // no length is near everything.
    static bool WithinNearCarrier(Vector2 p, Vector2 a, Vector2 d, float length2)
    {
        if (length2 == 0.0f) {
            return true;
        }
        const float cross = (p.y - a.y) * d.x - (p.x - a.x) * d.y;
        return cross * cross <= kNearCarrier * kNearCarrier * length2;
    }

    // --- plain points -----------------------------------------------------------

    // Whether a plain point of the list within a unit cell of pos passes the test.
    template <class Test>
    bool AnyPlainPointNear(Vector2 pos, const Test& test) const;
    // Every plain point of the list, in list order; valid until the next change.
    const std::vector<ElementPoint*>& PlainPoints() const;
    // A quick test that passes every position the element may touch within a
    // radius (DoTouch), and others: a box around a segment or a circle, a band
    // along a carrier line; any position for other kinds.
    struct Nearness {
        enum Kind { Any, Box, Band } kind = Any;
        float a = 0.0f;
        float b = 0.0f;
        float c = 0.0f;
        float d = 0.0f;
        float e = 0.0f;
        bool operator()(Vector2 p) const
        {
            if (kind == Box) {
                return InBox(p);
            }
            if (kind == Band) {
                return InBand(p);
            }
            return true;
        }
        // The tests of a box and of a band, whatever the kind: for walks that
        // know it, without asking it at each position.
        bool InBox(Vector2 p) const { return !(p.x < a || p.x > c || p.y < b || p.y > d); }
        bool InBand(Vector2 p) const
        {
            const float cross = (p.y - b) * c - (p.x - a) * d;
            return !(cross * cross > e);
        }
    };
    static Nearness NearnessTest(const ElementBase& elt, float radius);
    // The plain points, in list order, of the grid cells that the test's box or
    // band reaches and those beyond the grid's window that pass it: every one it
    // passes is among them. False when the grid cannot tell (a test of any
    // position, a box over more cells than there are points). With positions,
    // each point's position as indexed beside it: a caller that tests them further
    // reads no point it rules out. With a band `along` beside a box, only the
    // points that pass both, read from the box's cells that the band covers.
    bool PlainPointsNear(const Nearness& test, std::vector<ElementPoint*>& points,
                         std::vector<Vector2>* positions = nullptr, const Nearness* along = nullptr) const;

    // --- the other elements -----------------------------------------------------

    // The elements other than plain points (carriers, circles, goals of other
    // kinds, shapes), in list order; valid until the next change of the list.
    const std::vector<ElementBase*>& NonPoints() const;
    // Beside NonPoints, each element's kind bits (ElementKind::Of): walks test
    // kinds without reading the elements. Valid with NonPoints.
    const std::vector<std::uint16_t>& NonPointKinds() const
    {
        NonPoints();
        return m_NonPointKinds;
    }
    // NonPoints and NonPointKinds as last made, for a walk that asked NonPoints
    // (or Usable) already.
    const std::vector<ElementBase*>& HeldNonPoints() const { return m_NonPoints; }
    const std::vector<std::uint16_t>& HeldNonPointKinds() const { return m_NonPointKinds; }
    // The ends of the support line of the carrier line at that position in
    // NonPoints, as kept beside the list (a carrier keeps its support in the
    // graph): walks over many carriers read no support line. False without one.
    // Valid with NonPoints.
    bool CarrierSupportAt(std::size_t position, Vector2& p1, Vector2& p2) const
    {
        const auto& s = m_NonPointSupports[position];
        p1 = {s.ax, s.ay};
        p2 = {s.bx, s.by};
        return !s.any;
    }
    // Whether the place lies near the support of the carrier line at that
    // position in NonPoints (any carrier for no place). Inline: every offer of a
    // crossing point asks it of each carrier near its cell.
    bool NearSupportAt(std::size_t position, const Vector2* place) const
    {
        if (place == nullptr) {
            return true;
        }
        const SupportLine& s = m_NonPointSupports[position];
        return s.any || WithinNearCarrier(*place, {s.ax, s.ay}, {s.dx, s.dy}, s.length2);
    }
    // How far from a carrier line's support a place can lie and still be taken
    // by it or be at the place of one of its points: every point it holds
    // touches the support (its world ends lie on it), so the touch tolerance
    // and the same-place distance, and a little for rounding. Infinite, so no
    // bound, for a same-place distance that is no number.
    static float HoldReach();
    // Whether the place lies within that reach, as HoldReach gives it, of the
    // line through a along d of squared length length2. The rounding of the
    // tests grows with the place's distance from a, and the slack with it. A
    // line of no length holds every place.
    static bool WithinHoldReach(Vector2 p, Vector2 a, Vector2 d, float length2, float reach)
    {
        if (length2 == 0.0f) {
            return true;
        }
        const float cross = (p.y - a.y) * d.x - (p.x - a.x) * d.y;
        const float r = reach + 2e-6f * (std::fabs(p.x - a.x) + std::fabs(p.y - a.y));
        return cross * cross <= r * r * length2;
    }
    // The same of the support of the carrier line at that position in
    // NonPoints; any carrier without a support line.
    bool MayHoldAt(std::size_t position, Vector2 place, float reach) const
    {
        const SupportLine& s = m_NonPointSupports[position];
        return s.any || WithinHoldReach(place, {s.ax, s.ay}, {s.dx, s.dy}, s.length2, reach);
    }
    // The positions in NonPoints of the elements other than carriers, ascending;
    // none when the index is not in step. Valid until the next change.
    const std::vector<std::uint32_t>* NonCarrierPositions() const { return Usable() ? &m_NonCarriers : nullptr; }
    // Beside NonCarrierPositions, each element's crossing bounds when it was
    // indexed (an element of the graph keeps its place). Valid with them.
    const std::vector<std::optional<ElementGraphFunction::Bounds>>* NonCarrierBounds() const
    {
        return Usable() ? &m_NonCarrierBounds : nullptr;
    }
    // NonCarrierPositions and NonCarrierBounds without the check, for a walk
    // that asked Usable already.
    const std::vector<std::uint32_t>& HeldNonCarriers() const { return m_NonCarriers; }
    const std::vector<std::optional<ElementGraphFunction::Bounds>>& HeldNonCarrierBounds() const
    {
        return m_NonCarrierBounds;
    }
    // Those of the non-carriers that may be at a plain point's place, in list
    // order: without crossing bounds, and not of a line kind.
    const std::vector<std::uint32_t>& PointPlaceOthers() const { return m_PointPlaceOthers; }
    // Whether none of the elements at NonCarrierPositions is a goal. A walk's
    // answer is kept while no goal state is written; false when the index is
    // not in step.
    bool NonCarriersGoalFree() const;
    // Whether no carrier line may hold a goal piece (ElementCargoBase::
    // MayHoldGoalPiece): kept while no goal state is written; false when the
    // index is not in step or other carriers are held.
    bool CarriersGoalFree() const;
    // The shapes among NonPoints.
    std::size_t ShapeCount() const { return m_ShapeCount; }

    // --- segments -----------------------------------------------------------------

    // The positions in NonPoints of the plain segments.
    const std::vector<std::uint32_t>& SegmentsAt() const { return m_SegmentsAt; }
    // The indices in SegmentsAt, ascending, of the segments that can have an end
    // at the same place as the position; false when the cells cannot tell.
    bool SegmentsWithEndAt(Vector2 pos, std::vector<std::uint32_t>& found) const;

    // --- carrier lines ------------------------------------------------------------

    // Whether carriers other than carrier lines are held: the carrier questions
    // cannot tell then.
    bool OtherCarriers() const { return m_OtherCarriers; }
    // The carrier lines passing near each cell of a window around the board, as
    // positions in NonPoints (so in list order); none for a position outside the
    // window or while carriers of another kind are held.
    const std::vector<std::uint32_t>* CarriersNear(Vector2 pos) const;
    // The carrier lines whose support line may pass through the box, as positions
    // in NonPoints, ascending; false when the index cannot tell (a box beyond its
    // window, carriers of another kind), and then any carrier may.
    bool CarriersInBox(Vector2 low, Vector2 high, std::vector<std::uint32_t>& positions) const;
    // The carrier lines that may run along the carrier's support (by direction:
    // every one parallel to it, and a few more), as positions in NonPoints;
    // false when the index cannot tell.
    bool CarriersAlong(const ElementCargoLine& cargo, std::vector<std::uint32_t>& positions) const;

private:
    const ElementList& m_Elements;

    void IndexPoint(ElementPoint* point) const;
    void IndexCarrier(const ElementCargoLine& cargo, std::uint32_t position) const;
    void KeepNonPoint(ElementBase* e) const;
    // A plain point of the list as itself.
    static const ElementPoint& AsPoint(const ElementBase& e);
    // The key of a unit cell in the hashed cells.
    static std::uint64_t CellKey(std::int64_t x, std::int64_t y)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(y));
    }

    // Positions in m_PlainPoints by the grid's cells: each cell the head of a
    // chain through PlainPlace::next, latest point first, so that a cell holds
    // no list of its own where one point is usual.
    static constexpr std::uint32_t kNoPoint = ~0u;
    mutable std::vector<std::uint32_t> m_PointHeads;
    // PlainPointsNear's positions, kept between calls to spare an allocation.
    mutable std::vector<std::uint32_t> m_PointsFound;
    // A bit per plain point for putting many found in order; clear between calls.
    mutable std::vector<std::uint64_t> m_PointsFoundBits;
    // The plain points beyond the grid's window (crossings of lines far out), by
    // rings of squares around the window's centre, each twice as wide as the one
    // inside it, in kRingCells x kRingCells cells: a box or a band reads the few
    // cells it reaches in each ring that holds any, however many points lie far
    // out. Ring k's square is kRingHalf0 * 2^k each side of the centre; a point
    // goes to the first ring whose square holds it, chained through
    // PlainPlace::next like the grid's.
    static constexpr int kRingCells = 16;
    static constexpr double kRingHalf0 = 6144.0;
    static constexpr double kRingCentre = 1024.0;
    struct PointSpan {
        std::int16_t low = 0x7fff;
        std::int16_t high = -1;
    };
    struct PointRing {
        // The square's low corner on both axes, and its cells' width.
        double low = 0.0;
        double cell = 0.0;
        std::array<std::uint32_t, kRingCells * kRingCells> heads{};
        // As m_PointSpans: by column the rows holding a point, by row the columns.
        std::array<std::array<PointSpan, kRingCells>, 2> spans{};
        bool empty = true;
        // The cell of a coordinate, clamped to the ring's square (the first for
        // no number): a floor in doubles, monotone in the coordinate, so that a
        // box's cells hold every point it passes.
        int CellOf(double v) const
        {
            const double c = std::floor((v - low) / cell);
            if (!(c >= 0.0)) {
                return 0;
            }
            return c >= kRingCells ? kRingCells - 1 : static_cast<int>(c);
        }
    };
    mutable std::vector<PointRing> m_PointRings;
    // Chains the far point at that index into its ring; the chain's next point.
    std::uint32_t IndexFarPoint(std::uint32_t index, Vector2 pos) const;
    // The lowest and highest column and row of the grid holding a point.
    mutable std::array<int, 2> m_GridLow{1 << 20, 1 << 20};
    mutable std::array<int, 2> m_GridHigh{-1, -1};
    // For each column of the grid the lowest and highest row holding a point,
    // and for each row the columns (low above high when none): the walks skip
    // the empty cells of the sparse far columns and rows.
    mutable std::array<std::array<PointSpan, 192>, 2> m_PointSpans{};
    // Where a carrier's support line runs through the cells: in each column the
    // lowest and highest row it covers (in each row the columns, when it runs
    // more up than across), computed from the line when asked, so that nothing
    // is kept for the many cells far off the board.
    struct CarrierSpan {
        std::uint32_t position = 0;
        bool shallow = true;
        // No direction: every cell.
        bool whole = false;
        // The line across the axis: b0 + slope * (u - a0) at u along it.
        float a0 = 0.0f;
        float b0 = 0.0f;
        float slope = 0.0f;
        // The line across the axis where the column begins.
        float At(int column) const;
        // The rows covered in the columns from first to last, false when none.
        // Rounding is monotone, so the rows rise (or fall) from column to column
        // and each column's span meets or touches the next: the rows of a run of
        // columns are one run, from the line at the run's two ends.
        bool Rows(int first, int last, int& lowRow, int& highRow) const;
        // The cells it covers in the block of cells from that column and row,
        // one bit each: bit 8 * row + column, counted from the block's corner.
        std::uint64_t BlockCells(int column0, int row0) const;
    };
    // The cell's carriers, brought up to date with the carriers indexed since.
    const std::vector<std::uint32_t>& CarrierCell(std::size_t x, std::size_t y) const;
    // CarrierCell of a block whose cells lack some of its carriers: gives them
    // the rest.
    [[gnu::noinline]] const std::vector<std::uint32_t>& GiveBlockCarriers(std::size_t at, std::size_t x,
                                                                          std::size_t y) const;

    // The carrier lines by the direction of their support, as positions in
    // NonPoints; those of no direction apart.
    static constexpr int kDirectionBuckets = 64;
    static int DirectionBucket(const ElementCargoLine& cargo);
    mutable std::array<std::vector<std::uint32_t>, kDirectionBuckets> m_CarrierDirections;
    mutable std::vector<std::uint32_t> m_CarrierAnyDirection;
    // Each cell's carriers, as positions in NonPoints, by blocks of cells (below),
    // each block's cells row by row: made when a cell of a block some carrier
    // reaches is first asked about (the lines of a board reach a few hundred of
    // the 576 blocks).
    using BlockCellLists = std::array<std::vector<std::uint32_t>, 64>;
    mutable std::vector<std::unique_ptr<BlockCellLists>> m_CarrierCells;
    // By blocks of cells, the carriers whose span reaches the block, as indices
    // in m_CarrierSpans (so ascending): a cell asked first checks only its block's.
    mutable std::vector<std::vector<std::uint32_t>> m_CarrierBlocks;
    // Beside m_CarrierBlocks, for as many of each block's carriers as its cells
    // have been given, the cells the carrier covers there and its position: the
    // first ask of a cell of the block gives each of them to its cells.
    struct BlockCarrier {
        std::uint64_t cells = 0;
        std::uint32_t position = 0;
    };
    mutable std::vector<std::vector<BlockCarrier>> m_CarrierBlockCells;
    mutable std::vector<CarrierSpan> m_CarrierSpans;
    // CarriersInBox's last answer and the cells and carriers it was found for:
    // a stroke's goal test and its crossings ask about boxes a unit apart, most
    // often of the same cells, with no carrier indexed in between.
    struct BoxAnswer {
        std::array<std::size_t, 4> cells{};
        std::size_t carriers = 0;
        bool held = false;
        std::vector<std::uint32_t> positions;
    };
    mutable BoxAnswer m_LastBox;
    // CarriersInBox's bit per position for putting a small box's carriers in
    // order; clear between calls.
    mutable std::vector<std::uint64_t> m_BoxCarrierBits;
    // Beside m_CarrierSpans, each support line as a point and unit direction, an
    // array a coordinate, grown by whole groups of kCarrierGroup: a distance test
    // of a group at a time, without branches, passes over the carriers far from
    // the cells asked about before their spans are read. A line of no direction
    // has a zero one, so it is near every place.
    static constexpr std::size_t kCarrierGroup = 8;
    struct CarrierLines {
        std::vector<float> ax;
        std::vector<float> ay;
        std::vector<float> ux;
        std::vector<float> uy;
        void Clear();
        void Set(std::size_t index, float x, float y, float dx, float dy);
        // One bit a carrier of the group from `first`, set when its line passes
        // within `reach` of the place; the group must be held whole.
        std::uint32_t Near(std::size_t first, float x, float y, float reach) const;
    };
    mutable CarrierLines m_CarrierLines;
    mutable bool m_OtherCarriers = false;
    // By unit cell, the plain points off the grid or within two of its cells
    // of the grid's edge: AnyPlainPointNear reads the grid itself elsewhere.
    mutable std::unordered_map<std::uint64_t, std::vector<ElementPoint*>> m_PointCells;
    mutable std::vector<ElementPoint*> m_PlainPoints;
    // Beside m_PlainPoints: each point's position when indexed and its unit cell.
    // A point of the graph keeps its place. `next` is the next point of the same
    // grid cell, kNoPoint at a chain's end and for the points off the grid: a
    // chain's walk reads one entry a point.
    struct PlainPlace {
        Vector2 pos;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::uint32_t next = kNoPoint;
    };
    mutable std::vector<PlainPlace> m_PlainPointPlaces;
    mutable std::vector<ElementPoint*> m_PlainPointsWalk;
    mutable std::vector<ElementBase*> m_NonPoints;
    mutable std::vector<std::uint16_t> m_NonPointKinds;
    // Beside m_NonPoints: a carrier line's support as the nearness test reads it
    // (first point, direction, squared length; `any` without a support line),
    // so that offers and duplicate searches rule out far carriers without
    // reading them or their support line. A carrier keeps its support in the graph.
    struct SupportLine {
        float ax = 0.0f;
        float ay = 0.0f;
        float dx = 0.0f;
        float dy = 0.0f;
        float length2 = 0.0f;
        // The second end itself, for the crossing walk's arithmetic.
        float bx = 0.0f;
        float by = 0.0f;
        bool any = true;
    };
    mutable std::vector<SupportLine> m_NonPointSupports;
    // A walk over a list for goals, kept between asks: its first `seen` entries
    // were found to hold none as of GoalWrites() `asOf`. Entries leave a goal
    // without a count, so the walk goes on from the first entry not yet seen, or
    // from the start after a goal write.
    struct GoalFreeWalk {
        std::uint64_t asOf = ~0ull;
        std::size_t seen = 0;
        // Whether none of the count entries may be a goal (mayBeGoal of an index).
        template <class MayBeGoal>
        bool None(std::size_t count, const MayBeGoal& mayBeGoal)
        {
            const std::uint64_t writes = ElementBase::GoalWrites();
            if (asOf != writes) {
                asOf = writes;
                seen = 0;
            }
            while (seen < count && !mayBeGoal(seen)) {
                ++seen;
            }
            return seen == count;
        }
    };
    // Over m_NonCarriers, and over the carrier lines of m_CarrierSpans.
    mutable GoalFreeWalk m_OthersGoalFree;
    mutable GoalFreeWalk m_CarriersGoalFree;
    // The positions in m_NonPoints of the elements other than carriers.
    mutable std::vector<std::uint32_t> m_NonCarriers;
    mutable std::vector<std::optional<ElementGraphFunction::Bounds>> m_NonCarrierBounds;
    // Those of m_NonCarriers that may be at a plain point's place, in list order:
    // without crossing bounds, and not of a line kind.
    mutable std::vector<std::uint32_t> m_PointPlaceOthers;
    // The positions in m_NonPoints of the plain segments.
    mutable std::vector<std::uint32_t> m_SegmentsAt;
    // Indices in m_SegmentsAt by the unit cell of each end; complete while every
    // end has a cell.
    mutable std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_SegmentEnds;
    mutable bool m_SegmentEndsComplete = true;
    mutable std::size_t m_ShapeCount = 0;
    mutable std::size_t m_IndexedCount = 0;
    mutable const ElementBase* m_IndexedLast = nullptr;
    mutable bool m_PointIndexBuilt = false;
};

template <class Test>
bool ElementGraphIndex::AnyPlainPointNear(Vector2 pos, const Test& test) const
{
    const auto cell = CellOf(pos);
    if (!cell || !Usable()) {
        return std::any_of(m_Elements.begin(), m_Elements.end(), [&test](const std::shared_ptr<ElementBase>& e) {
            return ElementKind::Is(*e, EltKind::Point) && test(AsPoint(*e));
        });
    }
    // A cell's width inside the carrier grid, its few 32-unit cells around the
    // position hold the 3 x 3 unit cells, read without hashing; a point off the
    // grid lies farther away than that.
    const float gx = (pos.x - kCarrierWindow) / kCarrierCell;
    const float gy = (pos.y - kCarrierWindow) / kCarrierCell;
    if (gx >= 1.0f && gy >= 1.0f && gx < kCarrierCells - 1 && gy < kCarrierCells - 1) {
        if (m_PointHeads.empty()) {
            return false;
        }
        // Two unit cells of room each side: the grid cell of a point was found
        // in floats. The window and the cell are whole numbers: a unit cell's
        // grid cell is a floored integer division.
        static_assert(kCarrierWindow == -2048.0f && kCarrierCell == 32.0f);
        const auto coarse = [](std::int64_t unit) {
            const std::int64_t shifted = unit + 2048;
            const std::int64_t c = shifted >= 0 ? shifted / 32 : -((31 - shifted) / 32);
            return static_cast<std::size_t>(std::clamp<std::int64_t>(c, 0, kCarrierCells - 1));
        };
        for (std::size_t row = coarse(cell->second - 2); row <= coarse(cell->second + 2); ++row) {
            for (std::size_t column = coarse(cell->first - 2); column <= coarse(cell->first + 2); ++column) {
                for (std::uint32_t i = m_PointHeads[row * kCarrierCells + column]; i != kNoPoint;) {
                    const PlainPlace& place = m_PlainPointPlaces[i];
                    if (std::abs(place.x - cell->first) <= 1 && std::abs(place.y - cell->second) <= 1 &&
                        test(*m_PlainPoints[i])) {
                        return true;
                    }
                    i = place.next;
                }
            }
        }
        return false;
    }
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const auto it = m_PointCells.find(CellKey(cell->first + dx, cell->second + dy));
            if (it == m_PointCells.end()) {
                continue;
            }
            for (const ElementPoint* item : it->second) {
                if (test(*item)) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace Mirabon::Zovudedu::Core::Elements
