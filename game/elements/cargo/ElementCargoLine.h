#pragma once
// The carrier of one straight line of the board. It owns the board points on the
// line between two world-end points at +-WorldEnd on the line's dominant axis,
// ordered from the negative end, and one slot per pair of neighbours. A drawn
// segment, ray or line is stored as the segment pieces of the slots it covers,
// so overlapping drawings share pieces and a new point splits the piece under it.
//
// Where the original rules would lose drawn pieces or break the slot count, the
// carrier keeps them: a point on a carrier whose only slot is filled splits that
// piece too, and removing a point empties only the two slots beside it.

#include "game/elements/cargo/ElementCargoBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLine;
class ElementLineBase;
class ElementLength;
class ElementLineSegment;

class ElementCargoLine : public ElementCargoBase {
public:
    ElementCargoLine() = default;
    ElementCargoLine(Vector2 pt1, Vector2 pt2);

    // A new carrier through the ends of a line, ray or segment (exactly those
    // kinds); any other element is logged and gives none.
    static std::shared_ptr<ElementCargoLine> GetCargot(const ElementBase* elt);

    // Carrier operations.
    bool AddElt(const std::shared_ptr<ElementBase>& elt) override;
    std::shared_ptr<ElementBase> GetEltByID(std::string_view id) const override;
    bool RemoveElt(const std::shared_ptr<ElementBase>& elt) override;
    bool FindIfEltAlreadyExist(const ElementBase* elt, AcceptSnap mode) const override;
    bool EltOwnToMe(const ElementBase* elt) const override;
    std::optional<ElementList> GetLEltFromPos(Vector2 pos, float distance, AcceptSnap mode,
                                              const NameFilter& filter = {}) const override;
    // The world ends are not counted.
    int GetNbPoint() const override;
    std::shared_ptr<ElementPoint> GetPoint(int which) const override;

    // Element operations.
    std::string ToString() const override;
    std::shared_ptr<ElementBase> Clone() const override;
    void Copy(const ElementBase& other) override;
    bool IsSamePlace(const ElementBase* other) const override;
    // Some filled, non-target piece lies within the radius, between its ends.
    bool DoTouch(Vector2 pos, float radius) const override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    void DeserializeSecondPass(ElementGraphManager& graph) override;
    Json::JsonObject GetData() override;
    Vector2 Snap(Vector2 pos) const override;

    void InitCargoLine(Vector2 pt1, Vector2 pt2);
    bool AddEltPnt(const std::shared_ptr<ElementPoint>& point);
    bool AddEltLineBase(const std::shared_ptr<ElementLineBase>& line);
    bool RemoveEltPnt(const ElementPoint& point);
    bool RemoveEltLineBase(const ElementLineBase& line);
    // The slots I1 to I2 - 1 that the element covers; mustInvert when it runs
    // against the carrier's order. False when an end is not a carrier point.
    bool FindTwoPointInterval(const ElementLineBase& line, int& I1, int& I2, bool& mustInvert) const;
    // Reports broken invariants in the log; changes nothing.
    void VerifyCargo() const;

    std::shared_ptr<ElementLine> GetLineSupport() const { return m_LineSupport; }
    std::vector<std::shared_ptr<ElementPoint>>& GetLPoint() { return m_LPont; }
    Vector2 GetExtremPnt1() const;
    Vector2 GetExtremPnt2() const;
    // Unit vector towards the positive world end.
    Vector2 GetDirection() const;
    bool ArePara(const ElementCargoLine* other) const;
    float ComputePointOrder(Vector2 pos) const;
    // The slots first to last - 1, the only ones whose piece can hold a point of
    // the box: the points run in the order of their distance from the first
    // world end and lie within 0.3 of the support line, so a piece's points are
    // never much nearer that end than its first point, nor farther than its last.
    // All slots when the points and slots do not match. Pieces from the slot
    // count on are appended goals. None when no piece lies within reach of the
    // box. A caller that holds the support's first end passes it, sparing the
    // read of the support line.
    void SlotsNear(Vector2 low, Vector2 high, int& first, int& last, int& slots,
                   const Vector2* supportEnd = nullptr) const;
    // False when the carrier holds no appended goal and none of its pieces can
    // hold a point of the box, as SlotsNear would find for the box or any box
    // inside it: its test of the pieces' extent, on squares and with half a unit
    // more slack, so that it asks for no root. The support's first end is the
    // caller's. Inline: the crossing walk asks it of every carrier whose support
    // meets a stroke's bounds.
    bool PiecesMayLieIn(Vector2 low, Vector2 high, Vector2 supportEnd) const
    {
        if (!m_LineSupport || m_NbAppendedTarget > 0 || m_OrderedCount != m_LPont.size() ||
            m_LPont.size() != m_LSubElt.size() + 1) {
            return true;
        }
        constexpr float slack = 3.0f;
        const float nearest = m_PieceOrders[0] - slack;
        const float farthest = m_PieceOrders[1] + slack;
        const float nx = supportEnd.x - std::clamp(supportEnd.x, low.x, high.x);
        const float ny = supportEnd.y - std::clamp(supportEnd.y, low.y, high.y);
        if (farthest >= 0.0f && nx * nx + ny * ny > farthest * farthest) {
            return false;
        }
        const float fx = std::max(std::fabs(supportEnd.x - low.x), std::fabs(supportEnd.x - high.x));
        const float fy = std::max(std::fabs(supportEnd.y - low.y), std::fabs(supportEnd.y - high.y));
        return !(nearest > 0.0f && fx * fx + fy * fy < nearest * nearest);
    }
    // Some point lies within squared distance 1e-10.
    bool ContainPnt(Vector2 pos) const;
    // Some point is at the same place.
    bool ContainsPnt(Vector2 pos) const;
    // The first point at the same place, or -1.
    int FindPntInList(Vector2 pos) const;
    bool ContainsSegment(Vector2 a, Vector2 b) const;
    ElementList GetSegFromPont(const ElementPoint& point) const;
    ElementList GetSegFromPont(Vector2 pos) const;
    // The pieces of the element's interval in its own direction, empty slots as none.
    std::vector<std::shared_ptr<ElementLineBase>> GetSubElt(const ElementLineBase& line) const;
    ElementList GetLSubSegFromSeg(const ElementLineBase& line) const;
    int GetNbSubElt() const;
    // How many of the two outer slots are filled; 0 with fewer than two slots.
    int GetNbHalfLine() const;
    // Every slot is filled: the whole line is drawn.
    bool CanShowMacaron() const;
    void DrawMacaron() {}
    static bool AreAtSamePlace(const ElementLength& length, const ElementLineSegment& segment);
    std::shared_ptr<ElementLineBase> GetSubSegFromPntDir(Vector2 pos, Vector2 direction) const;

    ElementList m_LSubEltForDeserialize;
    ElementList m_LOldLengthFOrDeserialize;
    std::shared_ptr<ElementLine> m_LineSupport;
    static inline bool m_PatchForLevelConversion = false;
    static inline float WorldEnd = 2000.0f;

    // A plain point at the place of a carrier point; otherwise as every carrier.
    bool ContainElt(const ElementBase* elt) const override;

protected:
    int FindLastPntAt(Vector2 pos) const override;

private:
    // Whether the points run in the order of ComputePointOrder, as insertion keeps
    // them; checked again whenever their count changed otherwise.
    bool PointsInOrder() const { return m_OrderedCount == m_LPont.size() || OrderPoints(); }
    // PointsInOrder's answer once the orders are made again from the points.
    bool OrderPoints() const;
    void KeepOrderKnown() const { m_OrderedCount = m_LPont.size(); }
    // The points whose order lies within the same-place distance of the
    // position's, as indices [from, to): every point at its place is among them.
    void PointsAround(Vector2 pos, int& from, int& to) const;
    // The same for a finite order of points known in order.
    void PointsAroundOrder(float order, int& from, int& to) const;
    // The invariants of the slots begin to end - 1 only, and the slot count.
    void VerifySlots(int begin, int end) const;
    // The next piece id of this carrier, written into id; id may be the piece's own.
    void WritePieceID(const ElementBase& piece, std::string& id);
    // AddEltPnt and AddEltLineBase on a shared pointer of either static type,
    // to the kind that they take.
    template <class Owner>
    bool AddPointOf(const Owner& owner);
    template <class Owner>
    bool AddLineOf(const Owner& owner);
    void CreateSubElt(int slot, State state);
    void CompleteSubElt(int slot);
    // A piece leaving the carrier: its mesh is destroyed and its skin detached.
    static void DropPiece(ElementBase& piece);
    // Drops a slot's piece and empties the slot.
    void EmptySlot(int slot);

    // Widens m_PieceOrders by the slot's two points, while they are known in order.
    void KeepPieceOrder(int slot) const;

    mutable std::size_t m_OrderedCount = static_cast<std::size_t>(-1);
    // Each point's ComputePointOrder while the points are known in order.
    mutable std::vector<float> m_Orders;
    // While the points are known in order: no slot holding a piece begins before
    // the first of these orders or ends after the second. A box beyond them
    // reaches no piece, which spares SlotsNear its searches on the many carriers
    // whose pieces lie far along their line from where a stroke crosses it.
    mutable std::array<float, 2> m_PieceOrders{0.0f, 0.0f};
};

} // namespace Mirabon::Zovudedu::Core::Elements
