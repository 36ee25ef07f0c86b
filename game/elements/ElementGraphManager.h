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

#include "game/construction/display/picking/AcceptSnap.h"
#include "game/elements/ElementBase.h"
#include "game/elements/ElementEncode.h"
#include "game/elements/ElementGraphFunction.h"
#include "game/elements/ElementGraphIndex.h"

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
    // The first carrier line in list order whose support passes within the touch
    // tolerance of the position and runs along the direction, either sense (any
    // direction for one of no length).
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

    // The graph's spatial index (ElementGraphIndex) answers these; each is
    // valid until the next change of the graph.
    const std::vector<ElementBase*>& NonPoints() const { return m_Index.NonPoints(); }
    const std::vector<std::uint16_t>& NonPointKinds() const { return m_Index.NonPointKinds(); }
    bool NonCarriersGoalFree() const { return m_Index.NonCarriersGoalFree(); }
    bool CarriersInBox(Vector2 low, Vector2 high, std::vector<std::uint32_t>& positions) const
    {
        return m_Index.CarriersInBox(low, high, positions);
    }
    bool CarrierSupportAt(std::size_t position, Vector2& p1, Vector2& p2) const
    {
        return m_Index.CarrierSupportAt(position, p1, p2);
    }
    const std::vector<std::uint32_t>* NonCarrierPositions() const { return m_Index.NonCarrierPositions(); }
    const std::vector<std::optional<ElementGraphFunction::Bounds>>* NonCarrierBounds() const
    {
        return m_Index.NonCarrierBounds();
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
    // The same-place searches' walk of the full list, in its order (elements,
    // the carriers' pieces, lengths, markers): the first item that `matches`, or
    // a carrier that `holds` answers for whole. Of the same class only, elements
    // of another kind and carriers that cannot concern the element are skipped.
    template <class Match, class Holds>
    ElementBase* FirstInFullList(const ElementBase& elt, bool sameClass, const Match& matches,
                                 const Holds& holds) const;
    template <class Match>
    ElementBase* FirstLengthOrMarker(const Match& matches) const;
    // While no carrier of another kind than a line's is held: the first held
    // element of the other elements of elt's kind that `matches`, else the first
    // length or marker.
    template <class Match>
    ElementBase* FirstHeldOfKindOrLengthOrMarker(const ElementBase& elt, const Match& matches) const;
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
    std::vector<Vector2> m_FinalizePlaces;
    std::vector<Vector2> m_FinalizeMade;
    std::vector<ElementPoint*> m_FinalizeTouched;
    std::vector<std::shared_ptr<ElementCargoLine>> CargoLines() const;

    // Every id of the full list to its first holder, rebuilt after any change.
    void RefreshIdMap() const;
    void Changed() { ++m_Changes; }
    // AddToCargoLine's carriers along a new carrier, kept to spare an allocation.
    std::vector<std::uint32_t> m_CarriersAlong;
    // Plain points of `elements` by cell, and the other elements beside them;
    // kept in step by insertion, rebuilt when `elements` changed otherwise.
    ElementGraphIndex m_Index{elements};
    std::uint64_t m_Changes = 0;
    mutable std::uint64_t m_IdMapChanges = ~0ull;
    mutable std::size_t m_IdMapSizes = 0;
    mutable std::unordered_map<std::string, std::weak_ptr<ElementBase>> m_IdMap;
};

} // namespace Mirabon::Zovudedu::Core::Elements
