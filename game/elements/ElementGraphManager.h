#pragma once
// The construction graph of one level: every element of the board, and the only
// way in or out. Insertion (AddElt) rejects duplicates, files straight elements
// on their carrier line, completes goal elements, creates the intersection points
// of a new line or circle, hands out ids and raises onElementAdded.
//
// Index of ElementGraphManager.cpp:
//   [SECTION] Construction and reset
//   [SECTION] Insertion
//   [SECTION] Insertion steps
//   [SECTION] Removal
//   [SECTION] Shapes' missing-properties effects
//   [SECTION] Colour groups
//   [SECTION] Level files, editor and copies
//   [SECTION] Lists and counts
//   [SECTION] By id and position
//   [SECTION] Carrier lines by point and direction
//   [SECTION] Angles and neighbours
//   [SECTION] Lengths on shapes
//
// Walks that insert while they walk go over copies: GetFullElements answers one
// list shared by every graph, valid until the next call on any graph.

#include "game/construction/display/AcceptSnap.h"
#include "game/elements/ElementBase.h"
#include "game/elements/ElementEncode.h"
#include "game/elements/ElementGraphFunction.h"

#include "platform/core/Event.h"
#include "platform/core/Vector2.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Actions {
class ActionBase;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
}

namespace Mirabon::Zovudedu::Core::Display {
class AnimationManager;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementAngleBase;
class ElementCargoBase;
class ElementCargoLine;
class ElementCircle;
class ElementLength;
class ElementLengthManager;
class ElementLine;
class ElementLineBase;
class ElementLineSegment;
class ElementMacaron;
class ElementMacaronManager;
class ElementCollisionColorManager;
class ElementPoint;
class ElementShapeBase;
class ElementShapeTriBase;

class ElementGraphManager {
public:
    using Vector2 = Platform::Core::Vector2;
    using State = ElementBase::State;
    using AcceptSnap = Display::AcceptSnap;
    using ElementPtr = std::shared_ptr<ElementBase>;
    using ElementList = ElementBase::ElementList;
    using Func = std::function<void()>;

    explicit ElementGraphManager(Utilities::FontManager* fonts = nullptr, bool animated = true);
    ~ElementGraphManager();
    ElementGraphManager(const ElementGraphManager&) = delete;
    ElementGraphManager& operator=(const ElementGraphManager&) = delete;

    // --- insertion and removal ------------------------------------------------

    // The usual call is pass 0, no filter, both flags on. Intersection points and
    // carriers that the graph makes go in with pass + 1. False when nothing was
    // added or placed (a duplicate point, an absent element).
    bool AddElt(const ElementPtr& eb, int _pass = 0, const ElementList& _filtre = {}, bool doTestTarget = true,
                bool doAnimation = true);
    // The same without a filter.
    bool AddElt(const ElementPtr& eb, int _pass, bool doTestTarget, bool doAnimation);
    // False when the graph does not hold the element.
    bool RemoveElt(const ElementPtr& elt, bool _resetAllSkin = false);

    bool FindIfEltAlreadyExist(const ElementPtr& elt, AcceptSnap accept) const;
    // The first element of the full list (carrier pieces included) at the same
    // place, of exactly the same class when sameType.
    ElementPtr FindIfEltAlreadyExistAndGetElt(const ElementPtr& elt, bool sameType) const;
    ElementPtr FindIfEltAlreadyExistAndGetEltNoLine(const ElementPtr& elt, bool sameType) const;
    // The shared list: elements, the carriers' pieces when asked, lengths,
    // direction markers.
    ElementList& GetFullElements(bool _subCargoElt) const;
    // The pieces of an existing line blink.
    void HighLightElt(const ElementPtr& elt);

    void InitShapeProperties();
    bool RemoveShapeActProper(const std::shared_ptr<ElementShapeBase>& shape);
    void ClearShapeActions() { shapeActionMap.clear(); }

    // The group ids in use (carriers left out) and their counts.
    std::map<int, int> CountGroupOccurence() const;
    // A free colour from a random start first, then the same colours under the
    // next group numbers; -1, logged, when all 30 are taken.
    int GetAvailableGroup() const;

    void DeserializeSecondPass();
    void AddStartingElt(const ElementList& lelt, bool keepConstructElt);
    void CopyEltToGraph(ElementGraphManager& other) const;
    void Reset();
    void ResetEltMesh();
    // Once per frame: the picking manager counts zoom and pan changes.
    void Update();
    void TestElementAddes();
    void InitPass() {}

    // The board holding this graph (the one it was given, else the current board
    // when it holds the graph), or none: insertion uses that board's planner,
    // timelines and hint player, and a graph of no board starts no effects.
    Levels::LevelController* Board() const;
    void SetBoard(std::weak_ptr<Levels::LevelController* const> board)
    {
        // The handle's pointer never changes: only whether it still lives is asked later.
        const auto owner = board.lock();
        m_BoardHeld = owner ? *owner : nullptr;
        m_Board = std::move(board);
    }

    // --- queries --------------------------------------------------------------

    ElementPtr GetElt(int index) const;
    int GetEltCount() const;
    ElementList GetLSubEltFromCargo() const;
    ElementList GetTopElements() const;
    // The shared full list, without carriers.
    ElementList& GetAllElementsNoCargo() const;
    ElementList GetElementsForState(const std::vector<State>& _astate) const;
    ElementList GetElementFromType(const std::vector<std::string>& names) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetElementFromType() const
    {
        std::vector<std::shared_ptr<T>> list;
        for (const auto& e : GetFullElements(true)) {
            if (auto t = std::dynamic_pointer_cast<T>(e)) {
                list.push_back(std::move(t));
            }
        }
        return list;
    }
    // The element as a T; fails with "Obj is not : " and T's full type name.
    template <class T>
    static std::shared_ptr<T> Encode(const ElementPtr& elt)
    {
        return EncodeAs<T>(elt);
    }
    std::vector<std::shared_ptr<ElementPoint>> GetLPoint() const;
    std::vector<std::shared_ptr<ElementCargoBase>> GetLCargo() const;
    std::vector<std::shared_ptr<ElementCircle>> GetLCircle() const;
    std::shared_ptr<ElementCircle> GetLCircle(Vector2 center, float radius) const;
    std::vector<std::shared_ptr<ElementAngleBase>> GetLAngle() const;
    int GetNbAngle() const;
    // The triangle shapes of the elements, every kind.
    std::vector<std::shared_ptr<ElementShapeTriBase>> GetLTriangle() const;
    std::vector<std::shared_ptr<ElementLineSegment>> GetLLineSegment() const;
    std::vector<std::shared_ptr<ElementPoint>> GetTriLPoint(AcceptSnap _snap) const;

    ElementPtr GetEltByID(std::string_view id) const;
    std::shared_ptr<ElementPoint> GetPointByID(std::string_view aId) const;
    bool FindNearestPnt(Vector2 position, Vector2& pDst, float& DistMin) const;
    // The position of the nearest plain point closer than 0.1, else the position.
    Vector2 AffinePnt(Vector2 position) const;
    // The first plain point exactly at AffinePnt(position), or none.
    std::shared_ptr<ElementPoint> GetPoint(Vector2 position) const;
    std::vector<std::shared_ptr<ElementPoint>> GetLPntOnElt(const ElementBase* elt) const;
    std::shared_ptr<ElementCargoBase> GetCargoFromElt(const ElementBase* elt) const;
    bool CargotIsPresent(const ElementCargoBase& _cargo) const;
    std::optional<ElementList> FindIfElementLineAlreadyExistAndGetElementLine(const ElementLineBase& line) const;
    std::shared_ptr<ElementLineSegment> EltLineSegmentExist(Vector2 P1, Vector2 P2) const;

    std::vector<std::shared_ptr<ElementCargoLine>>&
    GetCargoLineFromPnt(const ElementPoint& point, std::vector<std::shared_ptr<ElementCargoLine>>& _lCargo) const;
    std::shared_ptr<ElementCargoLine> GetCargoLineFromPntDirection(Vector2 position, Vector2 direction) const;
    // -1 for the epsilon means 0.001 radians.
    std::shared_ptr<ElementLineBase> GetSubSegFromPntDir(Vector2 position, Vector2 direction, float _epsilon) const;
    bool OppositeAngle(const ElementAngleBase& _angle) const;
    const std::vector<std::shared_ptr<ElementPoint>>& GetLPointFromCargo(const ElementCargoLine& cargo) const;
    std::vector<std::shared_ptr<ElementPoint>>
    GetLPointFromCargo(const std::vector<std::shared_ptr<ElementCargoLine>>& cargos) const;
    std::vector<std::shared_ptr<ElementPoint>>
    GetPntFromEltLineSeg(const std::vector<std::shared_ptr<ElementLineSegment>>& _lseg) const;
    std::vector<std::shared_ptr<ElementLineSegment>> GetLSegRadiusFromCircle(const ElementCircle& _circle) const;
    std::shared_ptr<ElementLine> GetLineFromMacaron(const ElementMacaron& _mac) const;

    std::shared_ptr<ElementAngleBase> GetAngle(Vector2 Pt, Vector2 PtBefore, Vector2 PtAfter) const;
    void GenerateVoisin(std::map<std::string, std::vector<std::string>>& aResult,
                        const std::vector<Vector2>* _lPnFiltre) const;
    static bool FiltreContainPnt(const std::vector<Vector2>* list, const ElementPoint& point);
    void DebugInfo() const;

    // --- lengths on shapes ----------------------------------------------------

    void FindOneLength(Vector2 P0, Vector2 P1, std::vector<std::shared_ptr<ElementLength>>& found,
                       std::vector<std::shared_ptr<ElementLength>>& created, State state) const;
    void FindAndCreateSnakesOnShape(const ElementShapeBase& shape, std::vector<std::shared_ptr<ElementLength>>& found,
                                    std::vector<std::shared_ptr<ElementLength>>& created, State state) const;

    // --- fields, in declaration order -----------------------------------------

    int idCount = 0;
    ElementList elements;
    // The name the first callers knew the element list by.
    ElementList& m_LElt = elements;
    std::shared_ptr<ElementLengthManager> elementLengthManager;
    std::shared_ptr<ElementMacaronManager> elementMacaronManager;
    // The board's colour picking; every inserted length, direction marker or shape
    // asks it for a new picture.
    std::shared_ptr<ElementCollisionColorManager> elementColorCollisionManager;
    std::unordered_map<std::shared_ptr<ElementShapeBase>, std::shared_ptr<Actions::ActionBase>> shapeActionMap;
    static inline ElementList fullElements;
    static constexpr int MaxGroup = 32;
    static inline bool showClickedPoint = false;
    Platform::Core::Event<> onElementAdded;
    bool drawElement = true;
    Utilities::FontManager* fontManager = nullptr;
    bool withAnimation = true;
    float alphaForeground = 0.0f;
    float alphaBackGround = 1.0f;

    // --- drawing and display switches (ElementGraphManagerDrawing.cpp) ----------

    // The board in the GUI pass, in layers: back veil, meshes, lengths, lines and
    // the other elements, ordinary points and markers, goal points on top, front
    // veil. Nothing but the back veil while drawElement is off.
    void Draw();
    // The texture over the whole reference screen at opacity 1 - visibility.
    static void DrawScreenWithAlpha(const std::shared_ptr<Platform::Render::Texture>& texture, float visibility);
    // Drawn after the others of its layer; appended when not yet held.
    void DrawOnTop(const ElementPtr& elt);
    // Lengths, markers, areas and shapes; points, circles and carriers stay.
    void ShowNightElt(bool show);
    void SetNightEltAlpha(float alpha);
    // The mesh depth of the elements and carrier pieces of exactly those classes.
    void SetLEltLayer(float layer, const std::vector<const Platform::Core::TypeInfo*>& classes);
    void SetAllPntMinimizedValue(bool value);

    std::shared_ptr<Platform::Render::Texture> backgroundTexture;
    std::shared_ptr<Platform::Render::Texture> blackTexture;

    // The elements other than plain points (carriers, circles, goals of other
    // kinds, shapes), in list order; valid until the next change of the graph.
    const std::vector<ElementBase*>& NonPoints() const;
    // Beside NonPoints, each element's kind bits (ElementKind::Of): walks test
    // kinds without reading the elements. Valid with NonPoints.
    const std::vector<std::uint16_t>& NonPointKinds() const
    {
        NonPoints();
        return m_NonPointKinds;
    }
    // Whether none of the elements at NonCarrierPositions is a goal. A walk's
    // answer is kept while no goal state is written; false when the index is
    // not in step.
    bool NonCarriersGoalFree() const;
    // The carrier lines whose support line may pass through the box, as positions
    // in NonPoints, ascending; false when the index cannot tell (a box beyond its
    // window, carriers of another kind), and then any carrier may.
    bool CarriersInBox(Vector2 low, Vector2 high, std::vector<std::uint32_t>& positions) const;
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
    // The positions in NonPoints of the elements other than carriers, ascending;
    // none when the index is not in step. Valid until the next change.
    const std::vector<std::uint32_t>* NonCarrierPositions() const
    {
        return PointIndexUsable() ? &m_NonCarriers : nullptr;
    }
    // Beside NonCarrierPositions, each element's crossing bounds when it was
    // indexed (an element of the graph keeps its place). Valid with them.
    const std::vector<std::optional<ElementGraphFunction::Bounds>>* NonCarrierBounds() const
    {
        return PointIndexUsable() ? &m_NonCarrierBounds : nullptr;
    }

private:
    Display::AnimationManager* Animator() const;
    std::weak_ptr<Levels::LevelController* const> m_Board;
    Levels::LevelController* m_BoardHeld = nullptr;

    // One more change request to the picking manager.
    void RequestPicking();
    // The id of the class name and the running number.
    void GiveNextID(ElementBase& elt);
    // The hash of each class name numbered so far: an id's hash goes on from its
    // name's over the count's digits alone.
    struct IdPrefix {
        const Platform::Core::TypeInfo* type = nullptr;
        std::uint32_t hash = 0;
        bool ascii = true;
    };
    std::vector<IdPrefix> m_IdPrefixes;
    // Whether plain points at a point's place are held, goals and others apart.
    struct PointPlace {
        bool other = false;
        bool target = false;
    };
    PointPlace PlainPointsAt(Vector2 pos) const;
    // AddElt, with what is at a plain point's place when already known.
    bool AddEltKnown(const ElementPtr& eb, int _pass, const ElementList& _filtre, bool doTestTarget, bool doAnimation,
                     const PointPlace* known);
    bool AddToCargoLine(const ElementPtr& elt, int _pass);
    bool TestTargetOnNewElt(const ElementPtr& elt, const PointPlace* place);
    // The goal test's carriers in a segment's bounds and its walk, as positions in NonPoints.
    std::vector<std::uint32_t> m_GoalCarriers;
    std::vector<std::uint32_t> m_GoalWalk;
    bool AddPoint(const ElementPtr& elt, int _pass, const PointPlace* place);
    bool AddElt_LL(const ElementPtr& elt, const PointPlace* place = nullptr);
    void Intersection(const ElementPtr& elt, const ElementList& _filtre, int _pass);
    // Starts the planner's frame; the points on the element's carrier before it
    // comes, when it will be finalized.
    std::vector<std::shared_ptr<ElementPoint>> InitAnimation(const ElementPtr& elt, bool finalized) const;
    void FinalizePass0(const ElementPtr& elt, const std::vector<std::shared_ptr<ElementPoint>>& before,
                       bool doTestTarget);
    // FinalizePass0's lists, kept between insertions to spare their allocations;
    // a nested insertion finds them taken and makes its own.
    std::vector<ElementPoint*> m_FinalizeNear;
    std::vector<ElementPoint*> m_FinalizeTouched;
    std::vector<std::shared_ptr<ElementCargoLine>> CargoLines() const;

    // Plain points of `elements` by the 1-unit cell of their position: a point
    // within 1 unit of another lies in one of the 3 x 3 cells around it. Kept in
    // step by insertion; rebuilt when `elements` changed otherwise (removal, a
    // reset, a caller's own change), which the recorded size and last entry show.
    bool PointIndexUsable() const
    {
        // The usual answer, asked on every step of an insertion, without a call.
        if (m_PointIndexBuilt && m_IndexedCount == elements.size() && m_IndexedCount != 0 &&
            m_IndexedLast == elements.back().get()) {
            return true;
        }
        return RefreshPointIndex();
    }
    // PointIndexUsable's answer once the index is rebuilt when out of step.
    bool RefreshPointIndex() const;
    void IndexPoint(ElementPoint* point) const;
    void IndexElement(ElementBase* e) const;
    void MarkIndexed() const;
    // Whether a plain point of the list within a cell of pos passes the test.
    template <class Test>
    bool AnyPlainPointNear(Vector2 pos, const Test& test) const;
    // Every plain point of `elements`, in list order; valid until the next change.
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
                return !(p.x < a || p.x > c || p.y < b || p.y > d);
            }
            if (kind == Band) {
                const float cross = (p.y - b) * c - (p.x - a) * d;
                return !(cross * cross > e);
            }
            return true;
        }
    };
    static Nearness NearnessTest(const ElementBase& elt, float radius);
    // The plain points, in list order, of the grid cells that the test's box or
    // band reaches and those beyond the grid's window that pass it: every one it
    // passes is among them. False when the grid cannot tell (a test of any
    // position, a box over more cells than there are points).
    bool PlainPointsNear(const Nearness& test, std::vector<ElementPoint*>& points) const;
    // Positions in m_PlainPoints by the carrier grid's cells: each cell the head
    // of a chain through m_PointNext, latest point first, so that a cell holds
    // no list of its own where one point is usual.
    static constexpr std::uint32_t kNoPoint = ~0u;
    mutable std::vector<std::uint32_t> m_PointHeads;
    // PlainPointsNear's positions, kept between calls to spare an allocation.
    mutable std::vector<std::uint32_t> m_PointsFound;
    // A bit per plain point for putting many found in order; clear between calls.
    mutable std::vector<std::uint64_t> m_PointsFoundBits;
    // The plain points the grid cannot hold, as indices in m_PlainPoints.
    mutable std::vector<std::uint32_t> m_OffGridPoints;
    // The lowest and highest column and row of the grid holding a point.
    mutable std::array<int, 2> m_GridLow{1 << 20, 1 << 20};
    mutable std::array<int, 2> m_GridHigh{-1, -1};
    // For each column of the grid the lowest and highest row holding a point,
    // and for each row the columns (low above high when none): the walks skip
    // the empty cells of the sparse far columns and rows.
    struct PointSpan {
        std::int16_t low = 0x7fff;
        std::int16_t high = -1;
    };
    mutable std::array<std::array<PointSpan, 192>, 2> m_PointSpans{};
    // Every id of the full list to its first holder, rebuilt after any change.
    void RefreshIdMap() const;
    void Changed() { ++m_Changes; }

    // The carrier lines passing near each cell of a window around the board, as
    // positions in NonPoints (so in list order); none for a position outside the
    // window or while carriers of another kind are held.
    const std::vector<std::uint32_t>* CarriersNear(Vector2 pos) const;
    void IndexCarrier(const ElementCargoLine& cargo, std::uint32_t position) const;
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

    // The carrier lines by the direction of their support, as positions in
    // NonPoints; those of no direction apart.
    static constexpr int kDirectionBuckets = 64;
    static int DirectionBucket(const ElementCargoLine& cargo);
    bool CarriersAlong(const ElementCargoLine& cargo, std::vector<std::uint32_t>& positions) const;
    // AddToCargoLine's carriers along a new carrier, kept to spare an allocation.
    std::vector<std::uint32_t> m_CarriersAlong;
    mutable std::array<std::vector<std::uint32_t>, kDirectionBuckets> m_CarrierDirections;
    mutable std::vector<std::uint32_t> m_CarrierAnyDirection;
    // A cell's carriers and how many of its block's carriers it has been checked
    // against, side by side: a cell asked about reads one cache line before its list.
    struct CarrierCellList {
        std::vector<std::uint32_t> positions;
        std::uint32_t seen = 0;
    };
    mutable std::vector<CarrierCellList> m_CarrierCells;
    // By blocks of cells, the carriers whose span reaches the block, as indices
    // in m_CarrierSpans (so ascending): a cell asked first checks only its block's.
    mutable std::vector<std::vector<std::uint32_t>> m_CarrierBlocks;
    // Beside m_CarrierBlocks, for as many of each block's carriers as its cells
    // have asked about, the cells the carrier covers there and its position: a
    // cell asked first reads one bit of each.
    struct BlockCarrier {
        std::uint64_t cells = 0;
        std::uint32_t position = 0;
    };
    mutable std::vector<std::vector<BlockCarrier>> m_CarrierBlockCells;
    mutable std::vector<CarrierSpan> m_CarrierSpans;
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
    void KeepNonPoint(ElementBase* e) const;
    // Whether the place lies near the support of the carrier line at that
    // position in NonPoints (any carrier for no place): MayConcern, with the
    // place the caller chose (ConcernPlace's, or a line's first end).
    bool NearSupportAt(std::size_t position, const Vector2* place) const;
    // GoalWrites() when the first m_NoGoalOthers of m_NonCarriers were last seen
    // not to be goals.
    mutable std::uint64_t m_NoGoalOthersAsOf = ~0ull;
    mutable std::size_t m_NoGoalOthers = 0;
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
    // The indices in m_SegmentsAt, ascending, of the segments that can have an end
    // at the same place as the position; false when the cells cannot tell.
    bool SegmentsWithEndAt(Vector2 pos, std::vector<std::uint32_t>& found) const;
    mutable std::size_t m_ShapeCount = 0;
    mutable std::size_t m_IndexedCount = 0;
    mutable const ElementBase* m_IndexedLast = nullptr;
    mutable bool m_PointIndexBuilt = false;
    std::uint64_t m_Changes = 0;
    mutable std::uint64_t m_IdMapChanges = ~0ull;
    mutable std::size_t m_IdMapSizes = 0;
    mutable std::unordered_map<std::string, std::weak_ptr<ElementBase>> m_IdMap;
};

} // namespace Mirabon::Zovudedu::Core::Elements
