#pragma once
// The base of carriers: elements that own, in order, the board points on them and
// one slot between each pair of consecutive points; a slot holds the piece drawn
// there, or none. Never made by name.

#include "game/construction/display/picking/AcceptSnap.h"
#include "game/elements/ElementBase.h"
#include "game/elements/ElementEncode.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementPoint;

class ElementCargoBase : public ElementBase {
public:
    using AcceptSnap = Display::AcceptSnap;
    using NameFilter = std::vector<std::string>;

    // Operations every carrier knows, in their order.
    virtual bool AddElt(const std::shared_ptr<ElementBase>& elt);
    virtual void ComputeSubElts() {}
    // Appends every filled slot's piece, in slot order.
    virtual void AddToListExistingSubElt(ElementList& list) const;
    virtual ElementList GetLExistingSubElt() const;
    virtual bool TestTargetOnNewElt() { return false; }
    virtual std::shared_ptr<ElementBase> GetEltByID(std::string_view id) const;
    virtual bool RemoveElt(const std::shared_ptr<ElementBase>& elt);
    // A plain point at the place of a carrier point; a line kind whose two ends
    // are carrier points with every slot between them filled.
    virtual bool ContainElt(const ElementBase* elt) const;
    // The line kinds' test of ContainElt on two positions, without an element;
    // with drawnOnly, a goal piece not yet drawn leaves its slot open.
    bool ContainStretch(Vector2 P1, Vector2 P2, bool drawnOnly = false) const;
    // Target pieces that the new line equals or contains become complete; true
    // when one did.
    virtual bool TestTargetOnNewElt(const ElementBase* elt);
    // The same over the pieces first to last - 1 only.
    bool TestTargetOnPieces(const ElementBase* elt, std::size_t first, std::size_t last);
    // Whether a piece may be a goal. A walk that finds none is remembered until a
    // goal state is written anywhere (ElementBase::GoalWrites, which also counts
    // a goal line appended): pieces that fill or split slots are made or cloned,
    // which writes their state, so every new goal piece is seen.
    bool MayHoldGoalPiece() const;
    virtual bool FindIfEltAlreadyExist(const ElementBase* elt, AcceptSnap mode) const;
    virtual std::optional<ElementList> ComputeEltToDraw_LL() { return std::nullopt; }
    virtual bool EltOwnToMe(const ElementBase* elt) const;
    virtual std::optional<ElementList> GetLEltFromPos(Vector2 pos, float distance, AcceptSnap mode,
                                                      const NameFilter& filter = {}) const;
    virtual int GetNbPoint() const;
    // None out of range.
    virtual std::shared_ptr<ElementPoint> GetPoint(int which) const;

    // Appends the other carrier's points (the same objects) and clones of its
    // pieces; the common element fields are not copied.
    void Copy(const ElementBase& other) override;
    // Draws every filled slot's piece; carriers have no look of their own.
    void Draw() override;

    // The filled slots' pieces that are a T, in slot order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetLSubExistingElt() const
    {
        std::vector<std::shared_ptr<T>> list;
        for (const auto& piece : m_LSubElt) {
            if (auto t = std::dynamic_pointer_cast<T>(piece)) {
                list.push_back(std::move(t));
            }
        }
        return list;
    }

    // The element as a T; fails with "Obj is not : " and T's full type name.
    template <class T>
    static std::shared_ptr<T> Encode(const std::shared_ptr<ElementBase>& elt)
    {
        return EncodeAs<T>(elt);
    }

    // The whole target lines appended after the slots.
    int AppendedTargetCount() const { return m_NbAppendedTarget; }

    std::vector<std::shared_ptr<ElementPoint>> m_LPont;
    // Slot i lies between point i and point i + 1. Whole target lines that fit no
    // slot interval follow the slots (see ElementCargoLine).
    ElementList m_LSubElt;
    int m_IDCount = 0;

protected:
    // The last point at the same place as the position, or -1.
    virtual int FindLastPntAt(Vector2 pos) const;
    // The number of entries of m_LSubElt that are slots.
    int SlotCount() const { return static_cast<int>(m_LSubElt.size()) - m_NbAppendedTarget; }
    int m_NbAppendedTarget = 0;

private:
    // GoalWrites() when a walk last found no goal piece.
    mutable std::uint64_t m_NoGoalAsOf = ~0ull;
};

} // namespace Mirabon::Zovudedu::Core::Elements
