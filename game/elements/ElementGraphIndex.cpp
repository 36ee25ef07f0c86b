#include "game/elements/ElementGraphIndex.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementPoint.h"

#include <bit>
#include <initializer_list>
#include <limits>
#include <tuple>

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

using Vector2 = Platform::Core::Vector2;

// The carriers of a cell that none reaches.
const std::vector<std::uint32_t> kNoCarriers;

constexpr float kCarrierCell = ElementGraphIndex::kCarrierCell;
constexpr float kCarrierWindow = ElementGraphIndex::kCarrierWindow;
constexpr int kCarrierCells = ElementGraphIndex::kCarrierCells;
// Cells a side of the carrier blocks.
constexpr int kCarrierBlock = 8;
constexpr int kCarrierBlocks = kCarrierCells / kCarrierBlock;
static_assert(kCarrierCells % kCarrierBlock == 0);
// How far across the axis a carrier's cells reach beyond its support line: a
// perpendicular distance of the nearness margin is at most that times sqrt(2)
// across.
constexpr float kCarrierMargin = ElementGraphIndex::kNearCarrier * 1.5f + 0.5f;

// CarrierRows for cell numbers far from the grid, through the library floor.
bool CarrierRowsFar(float from, float to, int& lowRow, int& highRow)
{
    const float low = std::max(std::floor(from), 0.0f);
    const float high = std::min(std::floor(to), static_cast<float>(kCarrierCells - 1));
    if (!(low <= high)) {
        lowRow = 1;
        highRow = 0;
        return false;
    }
    lowRow = static_cast<int>(low);
    highRow = static_cast<int>(high);
    return true;
}

// The rows of cells a carrier's span covers between two places v0 and v1 of
// its line across the axis, widened by the nearness margin and clamped to the
// grid; false when the line misses the grid there. Small, so that the walks
// over many carriers have it inline.
inline bool CarrierRows(float v0, float v1, int& lowRow, int& highRow)
{
    const float from = (std::min(v0, v1) - kCarrierMargin - kCarrierWindow) / kCarrierCell;
    const float to = (std::max(v0, v1) + kCarrierMargin - kCarrierWindow) / kCarrierCell;
    // Near the grid the floor is the integer one, without the library call.
    constexpr float exact = 1e6f;
    if (from > -exact && from < exact && to > -exact && to < exact) {
        const auto floorOf = [](float x) {
            const int t = static_cast<int>(x);
            return static_cast<float>(t) > x ? t - 1 : t;
        };
        lowRow = std::max(floorOf(from), 0);
        highRow = std::min(floorOf(to), kCarrierCells - 1);
        return lowRow <= highRow;
    }
    return CarrierRowsFar(from, to, lowRow, highRow);
}

bool IsLineKind(const ElementBase& e)
{
    return ElementKind::Is(e, EltKind::LineBase);
}

bool IsCarrier(const ElementBase& e)
{
    return ElementKind::Is(e, EltKind::Cargo);
}

bool IsPlainPoint(const ElementBase& e)
{
    return ElementKind::Is(e, EltKind::Point);
}

} // namespace

std::optional<std::pair<std::int64_t, std::int64_t>> ElementGraphIndex::CellOf(Vector2 pos)
{
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y) || std::fabs(pos.x) > 1e9f || std::fabs(pos.y) > 1e9f) {
        return std::nullopt;
    }
    // The floor as a truncation, one less below a fraction: exact here, since a
    // float this far from 0 either is whole or converts both ways unchanged.
    const auto floored = [](float v) {
        const auto t = static_cast<std::int64_t>(v);
        return static_cast<float>(t) > v ? t - 1 : t;
    };
    return std::pair{floored(pos.x), floored(pos.y)};
}

float ElementGraphIndex::HoldReach()
{
    // The slack is far above the rounding of the distances near the board;
    // WithinHoldReach adds more for places far from it.
    const float samePlace = std::sqrt(ElementFunction::m_EpsilonDist);
    return samePlace >= 0.0f ? ElementFunction::kLineTouchTolerance + samePlace + 0.01f
                             : std::numeric_limits<float>::infinity();
}

const ElementPoint& ElementGraphIndex::AsPoint(const ElementBase& e)
{
    return static_cast<const ElementPoint&>(e);
}

bool ElementGraphIndex::Refresh() const
{
    const bool inStep = m_PointIndexBuilt && m_IndexedCount == m_Elements.size() &&
                        (m_Elements.empty() ? m_IndexedLast == nullptr : m_IndexedLast == m_Elements.back().get());
    if (!inStep) {
        m_PointCells.clear();
        m_PlainPoints.clear();
        m_PlainPointPlaces.clear();
        m_PointHeads.clear();
        m_PointRings.clear();
        m_GridLow = {kCarrierCells, kCarrierCells};
        m_GridHigh = {-1, -1};
        m_PointSpans = {};
        m_NonCarriers.clear();
        m_NonCarrierBounds.clear();
        m_PointPlaceOthers.clear();
        m_SegmentsAt.clear();
        m_SegmentEnds.clear();
        m_SegmentEndsComplete = true;
        m_NonPoints.clear();
        m_NonPointKinds.clear();
        m_NonPointSupports.clear();
        m_OthersGoalFree.seen = 0;
        m_CarriersGoalFree.seen = 0;
        m_ShapeCount = 0;
        m_CarrierCells.clear();
        m_CarrierBlocks.clear();
        m_CarrierBlockCells.clear();
        m_CarrierSpans.clear();
        m_CarrierLines.Clear();
        m_LastBox.held = false;
        for (auto& bucket : m_CarrierDirections) {
            bucket.clear();
        }
        m_CarrierAnyDirection.clear();
        m_OtherCarriers = false;
        m_PointIndexBuilt = true;
        for (const auto& e : m_Elements) {
            IndexElement(e.get());
        }
        MarkIndexed();
    }
    return m_PointIndexBuilt;
}

void ElementGraphIndex::IndexElement(ElementBase* e) const
{
    if (IsPlainPoint(*e)) {
        IndexPoint(static_cast<ElementPoint*>(e));
        return;
    }
    KeepNonPoint(e);
    if (!IsCarrier(*e)) {
        m_NonCarriers.push_back(static_cast<std::uint32_t>(m_NonPoints.size() - 1));
        m_NonCarrierBounds.push_back(ElementGraphFunction::BoundsOf(*e));
        if (!m_NonCarrierBounds.back() && !IsLineKind(*e)) {
            m_PointPlaceOthers.push_back(m_NonCarriers.back());
        }
    }
    if (ElementKind::Is(*e, EltKind::Segment)) {
        m_SegmentsAt.push_back(static_cast<std::uint32_t>(m_NonPoints.size() - 1));
        const auto k = static_cast<std::uint32_t>(m_SegmentsAt.size() - 1);
        const auto& s = static_cast<const ElementLineBase&>(*e);
        for (const Vector2 end : {s.m_P1, s.m_P2}) {
            const auto cell = CellOf(end);
            if (!cell) {
                m_SegmentEndsComplete = false;
                continue;
            }
            auto& held = m_SegmentEnds[CellKey(cell->first, cell->second)];
            if (held.empty() || held.back() != k) {
                held.push_back(k);
            }
        }
    }
    if (ElementKind::Is(*e, EltKind::Shape)) {
        ++m_ShapeCount;
    }
    if (ElementKind::Is(*e, EltKind::CargoLine)) {
        IndexCarrier(static_cast<const ElementCargoLine&>(*e), static_cast<std::uint32_t>(m_NonPoints.size() - 1));
    } else if (IsCarrier(*e)) {
        m_OtherCarriers = true;
    }
}

bool ElementGraphIndex::SegmentsWithEndAt(Vector2 pos, std::vector<std::uint32_t>& found) const
{
    found.clear();
    // Two places are the same within a distance of at most one unit: in
    // neighbouring unit cells.
    const auto cell = CellOf(pos);
    if (!cell || !m_SegmentEndsComplete || !(ElementFunction::m_EpsilonDist <= 1.0f)) {
        return false;
    }
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const auto it = m_SegmentEnds.find(CellKey(cell->first + dx, cell->second + dy));
            if (it != m_SegmentEnds.end()) {
                found.insert(found.end(), it->second.begin(), it->second.end());
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return true;
}

int ElementGraphIndex::DirectionBucket(const ElementCargoLine& cargo)
{
    const auto& support = cargo.m_LineSupport;
    if (!support) {
        return -1;
    }
    const Vector2 d = support->m_P2 - support->m_P1;
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || (d.x == 0.0f && d.y == 0.0f)) {
        return -1;
    }
    // The direction's angle, a half turn counting as none.
    constexpr float pi = 3.14159265358979f;
    float angle = std::atan2(d.y, d.x);
    if (angle < 0.0f) {
        angle += pi;
    }
    const int bucket = static_cast<int>(angle / pi * static_cast<float>(kDirectionBuckets));
    return std::clamp(bucket, 0, kDirectionBuckets - 1);
}

bool ElementGraphIndex::CarriersAlong(const ElementCargoLine& cargo, std::vector<std::uint32_t>& positions) const
{
    positions.clear();
    const int bucket = DirectionBucket(cargo);
    if (!Usable() || m_OtherCarriers || bucket < 0) {
        return false;
    }
    // Lines the same place are parallel within 0.015 radians, far less than a
    // bucket: they lie in the bucket or one beside it. Of those, the supports
    // kept beside the list rule out the lines at more than twice that angle
    // (the sine of it, squared, against their lengths) without reading them; a
    // test that is no number rules none out.
    const Vector2 d = cargo.m_LineSupport->m_P2 - cargo.m_LineSupport->m_P1;
    const float length2 = d.x * d.x + d.y * d.y;
    constexpr float sine = 0.03f;
    // Room for them all at once: the list grows one by one below.
    std::size_t candidates = m_CarrierAnyDirection.size();
    for (int k = -1; k <= 1; ++k) {
        candidates +=
            m_CarrierDirections[static_cast<std::size_t>((bucket + k + kDirectionBuckets) % kDirectionBuckets)].size();
    }
    positions.reserve(candidates);
    for (int k = -1; k <= 1; ++k) {
        const auto& held =
            m_CarrierDirections[static_cast<std::size_t>((bucket + k + kDirectionBuckets) % kDirectionBuckets)];
        for (const std::uint32_t i : held) {
            const SupportLine& s = m_NonPointSupports[i];
            const float cross = d.x * s.dy - d.y * s.dx;
            if (!(cross * cross > sine * sine * length2 * s.length2)) {
                positions.push_back(i);
            }
        }
    }
    positions.insert(positions.end(), m_CarrierAnyDirection.begin(), m_CarrierAnyDirection.end());
    return true;
}

void ElementGraphIndex::IndexCarrier(const ElementCargoLine& cargo, std::uint32_t position) const
{
    if (const int bucket = DirectionBucket(cargo); bucket >= 0) {
        m_CarrierDirections[static_cast<std::size_t>(bucket)].push_back(position);
    } else {
        m_CarrierAnyDirection.push_back(position);
    }
    if (m_CarrierCells.empty()) {
        m_CarrierCells.resize(static_cast<std::size_t>(kCarrierBlocks) * kCarrierBlocks);
        m_CarrierBlocks.resize(static_cast<std::size_t>(kCarrierBlocks) * kCarrierBlocks);
        m_CarrierBlockCells.resize(m_CarrierBlocks.size());
    }
    // The cells learn of the carrier when they are asked (CarrierCell): most of
    // a line's cells lie far off the board and are never asked. Here, only the
    // blocks of cells its span reaches.
    CarrierSpan span;
    span.position = position;
    const auto index = static_cast<std::uint32_t>(m_CarrierSpans.size());
    Vector2 lineAt{0.0f, 0.0f};
    Vector2 lineAlong{0.0f, 0.0f};
    const auto& support = cargo.m_LineSupport;
    if (!support || !std::isfinite(support->m_P1.x) || !std::isfinite(support->m_P1.y) ||
        !std::isfinite(support->m_P2.x) || !std::isfinite(support->m_P2.y) || support->m_P1 == support->m_P2) {
        // No direction: at no distance from any place.
        span.whole = true;
    } else {
        // Along the axis the line runs most along, each column (or row) of cells
        // gets the span the line covers there, widened by the nearness margin.
        const Vector2 a = support->m_P1;
        const Vector2 d = support->m_P2 - a;
        span.shallow = std::fabs(d.x) >= std::fabs(d.y);
        const float along = span.shallow ? d.x : d.y;
        span.slope = (span.shallow ? d.y : d.x) / along;
        span.a0 = span.shallow ? a.x : a.y;
        span.b0 = span.shallow ? a.y : a.x;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        lineAt = a;
        lineAlong = {d.x / length, d.y / length};
    }
    // A block's end is the next one's start: the line is computed once there.
    float v0 = span.whole ? 0.0f : span.At(0);
    for (int block = 0; block < kCarrierBlocks; ++block) {
        int low = 0;
        int high = kCarrierCells - 1;
        if (!span.whole) {
            const float v1 = span.At((block + 1) * kCarrierBlock);
            const bool covered = CarrierRows(v0, v1, low, high);
            v0 = v1;
            if (!covered) {
                continue;
            }
        }
        for (int across = low / kCarrierBlock; across <= high / kCarrierBlock; ++across) {
            const int column = span.shallow ? block : across;
            const int row = span.shallow ? across : block;
            m_CarrierBlocks[static_cast<std::size_t>(row * kCarrierBlocks + column)].push_back(index);
        }
    }
    m_CarrierSpans.push_back(span);
    m_CarrierLines.Set(index, lineAt.x, lineAt.y, lineAlong.x, lineAlong.y);
}

float ElementGraphIndex::CarrierSpan::At(int column) const
{
    return b0 + slope * ((kCarrierWindow + static_cast<float>(column) * kCarrierCell) - a0);
}

bool ElementGraphIndex::CarrierSpan::Rows(int first, int last, int& lowRow, int& highRow) const
{
    if (whole) {
        lowRow = 0;
        highRow = kCarrierCells - 1;
        return true;
    }
    return CarrierRows(At(first), At(last + 1), lowRow, highRow);
}

std::uint64_t ElementGraphIndex::CarrierSpan::BlockCells(int column0, int row0) const
{
    if (whole) {
        return ~std::uint64_t{0};
    }
    const int along0 = shallow ? column0 : row0;
    const int across0 = shallow ? row0 : column0;
    static_assert(kCarrierBlock == 8, "a block's row is one byte of the bits");
    // The block's rows first to last as whole bytes, and a column's bit in each
    // row: a column's cells are their meet, without a loop over its rows.
    constexpr std::uint64_t column = 0x0101010101010101ull;
    const auto rowsMask = [](int first, int last) {
        return (~std::uint64_t{0} << (8 * first)) & (~std::uint64_t{0} >> (8 * (7 - last)));
    };
    std::uint64_t cells = 0;
    // A column's end is the next one's start: the line is computed once there.
    std::array<float, kCarrierBlock + 1> at{};
    bool modest = true;
    for (int k = 0; k <= kCarrierBlock; ++k) {
        at[static_cast<std::size_t>(k)] = At(along0 + k);
        modest = modest && std::fabs(at[static_cast<std::size_t>(k)]) < 1e7f;
    }
    if (modest) {
        // CarrierRows' rows where its cell numbers are small, without branches:
        // a column's rows beyond the block leave first above last, and it adds none.
        // The columns' rows first, in a loop of arithmetic alone that the
        // compiler can run a few columns at a time; then their bits.
        std::array<int, kCarrierBlock> firsts{};
        std::array<int, kCarrierBlock> lasts{};
        for (std::size_t k = 0; k < kCarrierBlock; ++k) {
            const float from = (std::min(at[k], at[k + 1]) - kCarrierMargin - kCarrierWindow) / kCarrierCell;
            const float to = (std::max(at[k], at[k + 1]) + kCarrierMargin - kCarrierWindow) / kCarrierCell;
            const auto floorOf = [](float x) {
                const int t = static_cast<int>(x);
                return static_cast<float>(t) > x ? t - 1 : t;
            };
            firsts[k] = std::max(std::max(floorOf(from), 0) - across0, 0);
            lasts[k] = std::min(std::min(floorOf(to), kCarrierCells - 1) - across0, kCarrierBlock - 1);
        }
        for (std::size_t k = 0; k < kCarrierBlock; ++k) {
            const int first = firsts[k];
            const int last = lasts[k];
            const int low = std::min(first, kCarrierBlock - 1);
            const int high = std::max(last, 0);
            const std::uint64_t mask = shallow ? rowsMask(low, high) & (column << k)
                                               : std::uint64_t{(0xffu << low) & (0xffu >> (kCarrierBlock - 1 - high))}
                                                     << (8 * k);
            cells |= first <= last ? mask : 0;
        }
        return cells;
    }
    float v0 = at[0];
    for (int k = 0; k < kCarrierBlock; ++k) {
        const float v1 = at[static_cast<std::size_t>(k + 1)];
        int low = 0;
        int high = 0;
        if (CarrierRows(v0, v1, low, high)) {
            const int first = std::max(low - across0, 0);
            const int last = std::min(high - across0, kCarrierBlock - 1);
            if (first <= last) {
                // Steep lines run along the rows: their cells of a row are one byte's bits.
                cells |= shallow ? rowsMask(first, last) & (column << k)
                                 : std::uint64_t{(0xffu << first) & (0xffu >> (7 - last))} << (8 * k);
            }
        }
        v0 = v1;
    }
    return cells;
}

void ElementGraphIndex::CarrierLines::Clear()
{
    ax.clear();
    ay.clear();
    ux.clear();
    uy.clear();
}

void ElementGraphIndex::CarrierLines::Set(std::size_t index, float x, float y, float dx, float dy)
{
    if (index >= ax.size()) {
        const std::size_t size = (index / kCarrierGroup + 1) * kCarrierGroup;
        ax.resize(size);
        ay.resize(size);
        ux.resize(size);
        uy.resize(size);
    }
    ax[index] = x;
    ay[index] = y;
    ux[index] = dx;
    uy[index] = dy;
}

std::uint32_t ElementGraphIndex::CarrierLines::Near(std::size_t first, float x, float y, float reach) const
{
    // Every cell of a span has a point within the margin across the axis from
    // the line, so no farther square to it: a line farther than the cells' half
    // diagonal and the margin from their middle covers none of them.
    std::uint32_t near = 0;
    for (std::size_t j = 0; j < kCarrierGroup; ++j) {
        const std::size_t k = first + j;
        const float distance = (x - ax[k]) * uy[k] - (y - ay[k]) * ux[k];
        near |= static_cast<std::uint32_t>(!(std::fabs(distance) > reach)) << j;
    }
    return near;
}

const std::vector<std::uint32_t>& ElementGraphIndex::CarrierCell(std::size_t x, std::size_t y) const
{
    constexpr auto blocks = static_cast<std::size_t>(kCarrierBlocks);
    constexpr auto side = static_cast<std::size_t>(kCarrierBlock);
    static_assert(side * side == std::tuple_size_v<BlockCellLists>);
    const std::size_t at = (y / side) * blocks + x / side;
    const auto& block = m_CarrierBlocks[at];
    if (block.empty()) {
        return kNoCarriers;
    }
    // The usual ask, of a block whose cells have been given all its carriers,
    // is answered here, small enough to be inlined where it is asked.
    const auto& lists = m_CarrierCells[at];
    if (lists && m_CarrierBlockCells[at].size() == block.size()) {
        return (*lists)[(y % side) * side + x % side];
    }
    return GiveBlockCarriers(at, x, y);
}

const std::vector<std::uint32_t>& ElementGraphIndex::GiveBlockCarriers(std::size_t at, std::size_t x,
                                                                       std::size_t y) const
{
    constexpr auto side = static_cast<std::size_t>(kCarrierBlock);
    const auto& block = m_CarrierBlocks[at];
    auto& lists = m_CarrierCells[at];
    if (!lists) {
        lists = std::make_unique<BlockCellLists>();
    }
    const auto& held = (*lists)[(y % side) * side + x % side];
    auto& covered = m_CarrierBlockCells[at];
    // The cells of a block are given its carriers together: the carriers the
    // block's cells have been given are those it has covered.
    // The block's cells share the spans of its carriers: each carrier's span is
    // read there once, and its position goes to every cell of the block it
    // covers at once (most of a block's cells are asked about on the board), so
    // the cells of a block have always been given the same carriers.
    const std::size_t column0 = x / side * side;
    const std::size_t row0 = y / side * side;
    BlockCellLists& cellLists = *lists;
    while (covered.size() < block.size()) {
        const CarrierSpan& span = m_CarrierSpans[block[covered.size()]];
        const std::uint64_t cells = span.BlockCells(static_cast<int>(column0), static_cast<int>(row0));
        // Held apart: the lists' stores could be to the span, for all the compiler knows.
        const std::uint32_t position = span.position;
        covered.push_back({cells, position});
        // The carriers come in list order, so each cell's positions stay ascending.
        for (std::uint64_t bits = cells; bits != 0; bits &= bits - 1) {
            auto& positions = cellLists[static_cast<std::size_t>(std::countr_zero(bits))];
            // A cell on the board gathers a few carriers: room for them at once.
            if (positions.capacity() == 0) {
                positions.reserve(16);
            }
            positions.push_back(position);
        }
    }
    return held;
}

const std::vector<std::uint32_t>* ElementGraphIndex::CarriersNear(Vector2 pos) const
{
    if (!Usable() || m_OtherCarriers || !std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        return nullptr;
    }
    const float x = (pos.x - kCarrierWindow) / kCarrierCell;
    const float y = (pos.y - kCarrierWindow) / kCarrierCell;
    // Keep clear of the window's edge, where the margin was cut.
    if (x < 1.0f || y < 1.0f || x >= kCarrierCells - 1 || y >= kCarrierCells - 1) {
        return nullptr;
    }
    if (m_CarrierCells.empty()) {
        return &kNoCarriers;
    }
    return &CarrierCell(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
}

bool ElementGraphIndex::CarriersInBox(Vector2 low, Vector2 high, std::vector<std::uint32_t>& positions) const
{
    positions.clear();
    if (!Usable() || m_OtherCarriers || !std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) ||
        !std::isfinite(high.y)) {
        return false;
    }
    const float x0 = (low.x - kCarrierWindow) / kCarrierCell;
    const float y0 = (low.y - kCarrierWindow) / kCarrierCell;
    const float x1 = (high.x - kCarrierWindow) / kCarrierCell;
    const float y1 = (high.y - kCarrierWindow) / kCarrierCell;
    // Keep clear of the window's edge, where the margin was cut.
    if (x0 < 1.0f || y0 < 1.0f || x1 >= kCarrierCells - 1 || y1 >= kCarrierCells - 1 || x1 < x0 || y1 < y0) {
        return false;
    }
    if (m_CarrierCells.empty()) {
        return true;
    }
    // The carriers of the box's cells, each once and in list order: those whose
    // span meets the box's rows in one of its columns (columns in one of its
    // rows, for the steep ones).
    const auto columns = std::array{static_cast<std::size_t>(x0), static_cast<std::size_t>(x1)};
    const auto rows = std::array{static_cast<std::size_t>(y0), static_cast<std::size_t>(y1)};
    // The answer depends on the cells and the carriers alone: carriers are only
    // appended between rebuilds, and each keeps its support.
    const std::array<std::size_t, 4> cells{columns[0], columns[1], rows[0], rows[1]};
    if (m_LastBox.held && m_LastBox.cells == cells && m_LastBox.carriers == m_CarrierSpans.size()) {
        positions.assign(m_LastBox.positions.begin(), m_LastBox.positions.end());
        return true;
    }
    const std::size_t count = m_CarrierSpans.size();
    const auto keep = [&]() {
        m_LastBox.cells = cells;
        m_LastBox.carriers = count;
        m_LastBox.positions.assign(positions.begin(), positions.end());
        m_LastBox.held = true;
        return true;
    };
    // A box of a few cells, a stroke's usually: the carriers of each of its
    // cells as the cells keep them (CarrierCell), each once, put in list order
    // through a bit per position. A run of columns covers the rows its columns
    // cover, so these are the carriers the walk below finds; beyond so many
    // cells that walk over every carrier's line costs less.
    constexpr std::size_t byCells = 64;
    if ((columns[1] - columns[0] + 1) * (rows[1] - rows[0] + 1) <= byCells) {
        std::vector<std::uint64_t>& bits = m_BoxCarrierBits;
        if (bits.size() * 64 < m_NonPoints.size()) {
            bits.resize((m_NonPoints.size() + 63) / 64);
        }
        std::size_t lowWord = bits.size();
        std::size_t highWord = 0;
        for (std::size_t y = rows[0]; y <= rows[1]; ++y) {
            for (std::size_t x = columns[0]; x <= columns[1]; ++x) {
                for (const std::uint32_t i : CarrierCell(x, y)) {
                    bits[i >> 6] |= std::uint64_t{1} << (i & 63);
                    lowWord = std::min<std::size_t>(lowWord, i >> 6);
                    highWord = std::max<std::size_t>(highWord, i >> 6);
                }
            }
        }
        for (std::size_t w = lowWord; w <= highWord && w < bits.size(); ++w) {
            for (std::uint64_t word = bits[w]; word != 0; word &= word - 1) {
                positions.push_back(
                    static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(word))));
            }
            bits[w] = 0;
        }
        return keep();
    }
    positions.reserve(count);
    // The box's whole cells: a line passing farther from their middle than their
    // half diagonal and the margin covers none of them.
    const float width = static_cast<float>(columns[1] - columns[0] + 1) * kCarrierCell;
    const float height = static_cast<float>(rows[1] - rows[0] + 1) * kCarrierCell;
    const float cx = kCarrierWindow + static_cast<float>(columns[0]) * kCarrierCell + width * 0.5f;
    const float cy = kCarrierWindow + static_cast<float>(rows[0]) * kCarrierCell + height * 0.5f;
    const float reach = 0.5001f * std::sqrt(width * width + height * height) + kCarrierMargin + 1.0f;
    for (std::size_t group = 0; group < count; group += kCarrierGroup) {
        std::uint32_t near = m_CarrierLines.Near(group, cx, cy, reach);
        // The last group's lines beyond the carriers held are none.
        if (count - group < kCarrierGroup) {
            near &= (1u << (count - group)) - 1u;
        }
        for (; near != 0; near &= near - 1u) {
            const CarrierSpan& span = m_CarrierSpans[group + static_cast<std::size_t>(std::countr_zero(near))];
            const auto& along = span.shallow ? columns : rows;
            const auto& across = span.shallow ? rows : columns;
            int low = 0;
            int high = 0;
            if (span.Rows(static_cast<int>(along[0]), static_cast<int>(along[1]), low, high) &&
                low <= static_cast<int>(across[1]) && high >= static_cast<int>(across[0])) {
                positions.push_back(span.position);
            }
        }
    }
    return keep();
}

const std::vector<ElementBase*>& ElementGraphIndex::NonPoints() const
{
    if (!Usable()) {
        // Positions the cells cannot hold: the list is made from the m_Elements each time.
        m_NonPoints.clear();
        m_NonPointKinds.clear();
        m_NonPointSupports.clear();
        m_ShapeCount = 0;
        for (const auto& e : m_Elements) {
            if (!IsPlainPoint(*e)) {
                KeepNonPoint(e.get());
                m_ShapeCount += ElementKind::Is(*e, EltKind::Shape) ? 1 : 0;
            }
        }
    }
    return m_NonPoints;
}

void ElementGraphIndex::KeepNonPoint(ElementBase* e) const
{
    m_NonPoints.push_back(e);
    m_NonPointKinds.push_back(ElementKind::Of(*e));
    SupportLine kept;
    if (ElementKind::Has(m_NonPointKinds.back(), EltKind::CargoLine)) {
        // The values NearSupport computes, the same way.
        if (const auto& support = static_cast<const ElementCargoLine&>(*e).m_LineSupport) {
            const Vector2 a = support->m_P1;
            const Vector2 d = support->m_P2 - a;
            kept = {a.x, a.y, d.x, d.y, d.x * d.x + d.y * d.y, support->m_P2.x, support->m_P2.y, false};
        }
    }
    m_NonPointSupports.push_back(kept);
}

bool ElementGraphIndex::NonCarriersGoalFree() const
{
    return Usable() && m_OthersGoalFree.None(m_NonCarriers.size(), [this](std::size_t k) {
        return m_NonPoints[m_NonCarriers[k]]->IsTarget();
    });
}

bool ElementGraphIndex::CarriersGoalFree() const
{
    return Usable() && !m_OtherCarriers && m_CarriersGoalFree.None(m_CarrierSpans.size(), [this](std::size_t k) {
        return static_cast<const ElementCargoBase&>(*m_NonPoints[m_CarrierSpans[k].position]).MayHoldGoalPiece();
    });
}

void ElementGraphIndex::IndexPoint(ElementPoint* point) const
{
    const auto cell = CellOf(point->m_Pos);
    if (!cell) {
        // A position the cells cannot hold: the walks go over the list instead.
        m_PointIndexBuilt = false;
        return;
    }
    const auto index = static_cast<std::uint32_t>(m_PlainPoints.size());
    std::uint32_t next = kNoPoint;
    const float x = (point->m_Pos.x - kCarrierWindow) / kCarrierCell;
    const float y = (point->m_Pos.y - kCarrierWindow) / kCarrierCell;
    if (x >= 0.0f && y >= 0.0f && x < kCarrierCells && y < kCarrierCells) {
        if (m_PointHeads.empty()) {
            m_PointHeads.assign(static_cast<std::size_t>(kCarrierCells) * kCarrierCells, kNoPoint);
        }
        std::uint32_t& head = m_PointHeads[static_cast<std::size_t>(y) * kCarrierCells + static_cast<std::size_t>(x)];
        next = head;
        head = index;
        static_assert(std::tuple_size_v<decltype(m_PointSpans)::value_type> == kCarrierCells);
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        m_GridLow = {std::min(m_GridLow[0], column), std::min(m_GridLow[1], row)};
        m_GridHigh = {std::max(m_GridHigh[0], column), std::max(m_GridHigh[1], row)};
        const auto widen = [](PointSpan& span, int v) {
            span.low = static_cast<std::int16_t>(std::min<int>(span.low, v));
            span.high = static_cast<std::int16_t>(std::max<int>(span.high, v));
        };
        widen(m_PointSpans[0][static_cast<std::size_t>(column)], row);
        widen(m_PointSpans[1][static_cast<std::size_t>(row)], column);
        // AnyPlainPointNear reads unit cells for a position off the grid or in
        // its outermost cells; the points it asks about then lie within two
        // units, so in the two outermost cells at most.
        if (x < 2.0f || y < 2.0f || x >= kCarrierCells - 2 || y >= kCarrierCells - 2) {
            m_PointCells[CellKey(cell->first, cell->second)].push_back(point);
        }
    } else {
        next = IndexFarPoint(index, point->m_Pos);
        m_PointCells[CellKey(cell->first, cell->second)].push_back(point);
    }
    m_PlainPoints.push_back(point);
    m_PlainPointPlaces.push_back(
        {point->m_Pos, static_cast<std::int32_t>(cell->first), static_cast<std::int32_t>(cell->second), next});
}

std::uint32_t ElementGraphIndex::IndexFarPoint(std::uint32_t index, Vector2 pos) const
{
    const double reach = std::max(std::fabs(pos.x - kRingCentre), std::fabs(pos.y - kRingCentre));
    std::size_t k = 0;
    double half = kRingHalf0;
    while (reach >= half) {
        half *= 2.0;
        ++k;
    }
    while (m_PointRings.size() <= k) {
        const double h = kRingHalf0 * std::ldexp(1.0, static_cast<int>(m_PointRings.size()));
        PointRing& ring = m_PointRings.emplace_back();
        ring.low = kRingCentre - h;
        ring.cell = 2.0 * h / kRingCells;
        ring.heads.fill(kNoPoint);
    }
    PointRing& ring = m_PointRings[k];
    const int column = ring.CellOf(pos.x);
    const int row = ring.CellOf(pos.y);
    std::uint32_t& head = ring.heads[static_cast<std::size_t>(row * kRingCells + column)];
    const std::uint32_t next = head;
    head = index;
    ring.empty = false;
    auto& byColumn = ring.spans[0][static_cast<std::size_t>(column)];
    auto& byRow = ring.spans[1][static_cast<std::size_t>(row)];
    byColumn = {static_cast<std::int16_t>(std::min<int>(byColumn.low, row)),
                static_cast<std::int16_t>(std::max<int>(byColumn.high, row))};
    byRow = {static_cast<std::int16_t>(std::min<int>(byRow.low, column)),
             static_cast<std::int16_t>(std::max<int>(byRow.high, column))};
    return next;
}

bool ElementGraphIndex::PlainPointsNear(const Nearness& test, std::vector<ElementPoint*>& points,
                                        std::vector<Vector2>* positions, const Nearness* along) const
{
    points.clear();
    if (positions != nullptr) {
        positions->clear();
    }
    if (test.kind == Nearness::Any || !Usable()) {
        return false;
    }
    // The positions that pass, read from the places kept, not from each point.
    std::vector<std::uint32_t>& found = m_PointsFound;
    found.clear();
    // A band along the axis it runs most along: across it, the line through
    // (a, b) along (c, d) at u is b0 + slope * (u - a0), and the band's squared
    // half-width is e / |d|^2.
    bool shallow = true;
    double slope = 0.0;
    double a0 = 0.0;
    double b0 = 0.0;
    double margin = 0.0;
    // How far beyond the band a point's test may pass one, from its floats'
    // rounding, for points up to that far from the origin: tiny on the board,
    // many units for a band drawn through a crossing far out.
    double rounding = 0.0;
    // The band whose cells are walked: the test's own, or for a box the band
    // the points must pass too, when it is one the walk can follow.
    const bool bandTest = test.kind == Nearness::Band;
    const Nearness* band = bandTest ? &test : nullptr;
    if (!bandTest && test.kind == Nearness::Box && along != nullptr && along->kind == Nearness::Band) {
        band = along;
    }
    if (band != nullptr) {
        const Nearness& t = *band;
        const float length2 = t.c * t.c + t.d * t.d;
        const float half = length2 > 0.0f ? std::sqrt(t.e / length2) : 0.0f;
        shallow = std::fabs(t.c) >= std::fabs(t.d);
        // In doubles: far from the band's first point, a float's slope and
        // products lose more than the margin.
        slope = static_cast<double>(shallow ? t.d : t.c) / static_cast<double>(shallow ? t.c : t.d);
        a0 = shallow ? t.a : t.b;
        b0 = shallow ? t.b : t.a;
        // A perpendicular half-width is at most half * sqrt(2) across the axis.
        margin = half * 1.5 + 0.5;
        rounding = 1e-6 * std::max(std::fabs(a0), std::fabs(b0));
        if (!(length2 > 0.0f) || !std::isfinite(slope) || !std::isfinite(margin) || !std::isfinite(rounding)) {
            if (bandTest) {
                return false;
            }
            // A band the walk cannot follow: the box's cells, every one.
            band = nullptr;
        }
    }
    // With a band beside a box, only the points that pass both are found,
    // whether or not the walk can follow the band.
    const Nearness* also =
        test.kind == Nearness::Box && along != nullptr && along->kind == Nearness::Band ? along : nullptr;
    const bool followBand = also != nullptr && band != nullptr;
    // The test's kind is asked once a chain, not at each of its points.
    const auto chainWith = [&](std::uint32_t i, const auto& passes) {
        while (i != kNoPoint) {
            const PlainPlace& place = m_PlainPointPlaces[i];
            if (passes(place.pos)) {
                found.push_back(i);
            }
            i = place.next;
        }
    };
    const auto chain = [&](std::uint32_t i) {
        if (i == kNoPoint) {
            return;
        }
        if (test.kind == Nearness::Band) {
            chainWith(i, [&](Vector2 p) { return test.InBand(p); });
        } else if (also != nullptr) {
            chainWith(i, [&](Vector2 p) { return test.InBox(p) && also->InBand(p); });
        } else {
            chainWith(i, [&](Vector2 p) { return test.InBox(p); });
        }
    };
    for (const PointRing& ring : m_PointRings) {
        if (ring.empty) {
            continue;
        }
        const auto take = [&](int column, int row) {
            chain(ring.heads[static_cast<std::size_t>(row * kRingCells + column)]);
        };
        if (test.kind == Nearness::Box) {
            for (int row = ring.CellOf(test.b); row <= ring.CellOf(test.d); ++row) {
                const PointSpan& span = ring.spans[1][static_cast<std::size_t>(row)];
                const int last = std::min<int>(ring.CellOf(test.c), span.high);
                for (int column = std::max<int>(ring.CellOf(test.a), span.low); column <= last; ++column) {
                    take(column, row);
                }
            }
            continue;
        }
        const double room = margin + rounding + 1e-6 * (std::fabs(ring.low) + kRingCells * ring.cell);
        const int axis = shallow ? 0 : 1;
        for (int i = 0; i < kRingCells; ++i) {
            const PointSpan& span = ring.spans[static_cast<std::size_t>(axis)][static_cast<std::size_t>(i)];
            if (span.high < span.low) {
                continue;
            }
            const double u0 = ring.low + ring.cell * i;
            const double v0 = b0 + slope * (u0 - a0);
            const double v1 = b0 + slope * (u0 + ring.cell - a0);
            const int j0 = std::max<int>(ring.CellOf(std::min(v0, v1) - room), span.low);
            const int j1 = std::min<int>(ring.CellOf(std::max(v0, v1) + room), span.high);
            for (int j = j0; j <= j1; ++j) {
                take(shallow ? i : j, shallow ? j : i);
            }
        }
    }
    const auto keep = [&]() {
        // The list's order. Each point is found once: many are put in order
        // through a bit per point, read word by word and left clear.
        points.reserve(found.size());
        const auto add = [&](std::size_t i) {
            points.push_back(m_PlainPoints[i]);
            if (positions != nullptr) {
                positions->push_back(m_PlainPointPlaces[i].pos);
            }
        };
        constexpr std::size_t kSorted = 32;
        if (found.size() < kSorted) {
            std::sort(found.begin(), found.end());
            for (const std::uint32_t i : found) {
                add(i);
            }
            return true;
        }
        std::vector<std::uint64_t>& bits = m_PointsFoundBits;
        if (bits.size() * 64 < m_PlainPoints.size()) {
            bits.resize((m_PlainPoints.size() + 63) / 64);
        }
        std::size_t low = bits.size();
        std::size_t high = 0;
        for (const std::uint32_t i : found) {
            bits[i >> 6] |= std::uint64_t{1} << (i & 63);
            low = std::min<std::size_t>(low, i >> 6);
            high = std::max<std::size_t>(high, i >> 6);
        }
        for (std::size_t w = low; w <= high; ++w) {
            for (std::uint64_t word = bits[w]; word != 0; word &= word - 1) {
                add(w * 64 + static_cast<std::size_t>(std::countr_zero(word)));
            }
            bits[w] = 0;
        }
        return true;
    };
    if (m_PointHeads.empty()) {
        return keep();
    }
    const auto take = [&](int column, int row) {
        chain(m_PointHeads[static_cast<std::size_t>(row) * kCarrierCells + column]);
    };
    // The floored cell, -1 below the grid and kCarrierCells above it: a
    // truncation is the floor from 0 on. A box's cells in floats, as its
    // points' cells were found; a band's in doubles, with room for the difference.
    const auto cellOf = [](auto v) {
        using Real = decltype(v);
        const Real c = (v - static_cast<Real>(kCarrierWindow)) / static_cast<Real>(kCarrierCell);
        if (!(c >= Real{0})) {
            return -1;
        }
        return c >= static_cast<Real>(kCarrierCells) ? kCarrierCells : static_cast<int>(c);
    };
    // Each column (or row) of cells from `first` to `last` is taken over the span
    // the band covers there, kept between `low` and `high` across; only the
    // columns (rows) and cells where points lie hold any.
    const auto walkBand = [&](int first, int last, int low, int high) {
        const double room = margin + rounding + 1e-6 * (-kCarrierWindow + kCarrierCells * kCarrierCell);
        const int axis = shallow ? 0 : 1;
        const auto& spans = m_PointSpans[static_cast<std::size_t>(axis)];
        for (int i = first; i <= last; ++i) {
            // Most far columns are empty: their span is read before the band.
            const PointSpan& span = spans[static_cast<std::size_t>(i)];
            if (span.high < span.low) {
                continue;
            }
            const double u0 = kCarrierWindow + static_cast<double>(i) * kCarrierCell;
            const double u1 = u0 + kCarrierCell;
            const double v0 = b0 + slope * (u0 - a0);
            const double v1 = b0 + slope * (u1 - a0);
            const int j0 = std::max({cellOf(std::min(v0, v1) - room), static_cast<int>(span.low), low});
            const int j1 = std::min({cellOf(std::max(v0, v1) + room), static_cast<int>(span.high), high});
            for (int j = j0; j <= j1; ++j) {
                take(shallow ? i : j, shallow ? j : i);
            }
        }
    };
    if (test.kind == Nearness::Box) {
        const int x0 = std::max(cellOf(test.a), m_GridLow[0]);
        const int y0 = std::max(cellOf(test.b), m_GridLow[1]);
        const int x1 = std::min(cellOf(test.c), m_GridHigh[0]);
        const int y1 = std::min(cellOf(test.d), m_GridHigh[1]);
        // A box over more cells than there are points is walked point by point.
        if (static_cast<std::size_t>(std::max(0, x1 - x0 + 1)) * static_cast<std::size_t>(std::max(0, y1 - y0 + 1)) >
            m_PlainPoints.size()) {
            return false;
        }
        if (followBand) {
            // A segment's box along its line: of each of the box's columns (rows)
            // only the cells its band covers.
            walkBand(shallow ? x0 : y0, shallow ? x1 : y1, shallow ? y0 : x0, shallow ? y1 : x1);
            return keep();
        }
        for (int row = y0; row <= y1; ++row) {
            const PointSpan& span = m_PointSpans[1][static_cast<std::size_t>(row)];
            for (int column = std::max<int>(x0, span.low); column <= std::min<int>(x1, span.high); ++column) {
                take(column, row);
            }
        }
    } else {
        const int axis = shallow ? 0 : 1;
        walkBand(m_GridLow[axis], m_GridHigh[axis], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    return keep();
}

const std::vector<ElementPoint*>& ElementGraphIndex::PlainPoints() const
{
    if (Usable()) {
        return m_PlainPoints;
    }
    m_PlainPointsWalk.clear();
    for (const auto& e : m_Elements) {
        if (IsPlainPoint(*e)) {
            m_PlainPointsWalk.push_back(static_cast<ElementPoint*>(e.get()));
        }
    }
    return m_PlainPointsWalk;
}

ElementGraphIndex::Nearness ElementGraphIndex::NearnessTest(const ElementBase& elt, float radius)
{
    // The slack covers the rounding of the element's own test.
    const float reach = radius + 1.0f;
    const auto finite = [](std::initializer_list<float> values) {
        return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
    };
    Nearness test;
    if (ElementKind::Is(elt, EltKind::Segment)) {
        const auto& s = static_cast<const ElementLineBase&>(elt);
        test = {Nearness::Box, std::min(s.m_P1.x, s.m_P2.x) - reach, std::min(s.m_P1.y, s.m_P2.y) - reach,
                std::max(s.m_P1.x, s.m_P2.x) + reach, std::max(s.m_P1.y, s.m_P2.y) + reach};
    } else if (ElementKind::Is(elt, EltKind::Circle)) {
        const auto& c = static_cast<const ElementCircle&>(elt);
        const float r = std::fabs(c.m_Radius) + reach;
        test = {Nearness::Box, c.m_Center.x - r, c.m_Center.y - r, c.m_Center.x + r, c.m_Center.y + r};
    } else if (elt.IsExactly<ElementLine>() || elt.IsExactly<ElementLineHalf>()) {
        // Both touch only within the radius of the line through their ends.
        const auto& l = static_cast<const ElementLineBase&>(elt);
        const Vector2 d = l.m_P2 - l.m_P1;
        const float length2 = d.x * d.x + d.y * d.y;
        test = {Nearness::Band, l.m_P1.x, l.m_P1.y, d.x, d.y, reach * reach * length2};
        if (!(length2 > 0.0f)) {
            test.kind = Nearness::Any;
        }
    } else if (ElementKind::Is(elt, EltKind::CargoLine)) {
        // Its pieces lie near the support line.
        const auto& support = static_cast<const ElementCargoLine&>(elt).m_LineSupport;
        if (support) {
            const Vector2 a = support->m_P1;
            const Vector2 d = support->m_P2 - a;
            const float length2 = d.x * d.x + d.y * d.y;
            // The pieces' ends may lie a same-place distance from the carrier's points.
            const float band = reach + 1.5f;
            test = {Nearness::Band, a.x, a.y, d.x, d.y, band * band * length2};
            if (!(length2 > 0.0f)) {
                test.kind = Nearness::Any;
            }
        }
    }
    if (!finite({test.a, test.b, test.c, test.d, test.e})) {
        test.kind = Nearness::Any;
    }
    return test;
}

void ElementGraphIndex::MarkIndexed() const
{
    if (!m_PointIndexBuilt) {
        return;
    }
    m_IndexedCount = m_Elements.size();
    m_IndexedLast = m_Elements.empty() ? nullptr : m_Elements.back().get();
}

} // namespace Mirabon::Zovudedu::Core::Elements
