/*
 * Gives carriers their default behaviour over two parallel lists, the points and the pieces drawn
 * between them. Adding, removing and looking up by ID or position do nothing here and are left to
 * derived carriers such as ElementCargoLine. Containment turns two positions into point indices
 * and then needs every slot between them filled. When a line is drawn, the goal pieces it covers
 * are marked complete, after a cached check that skips carriers holding no goal.
 */
#include "game/elements/cargo/ElementCargoBase.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementKind.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementPoint.h"

#include "platform/core/Log.h"
#include "platform/core/Vector2.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

// A half-line's sameness ignores its origin, but a goal ray counts as drawn only
// when the new line reaches back to its start: a ray from a crossing point
// further along leaves the goal's first stretch undrawn.
bool ReachesGoalStart(const ElementBase& goal, const ElementLineBase& drawn)
{
    if (!goal.IsExactly<ElementLineHalf>()) {
        return true;
    }
    const Platform::Core::Vector2 start = static_cast<const ElementLineBase&>(goal).m_P1;
    // For a goal ray from (0, 0) towards +x, a ray drawn from (50, 0) the same way is refused,
    // while one drawn from (-50, 0) covers the start and passes.
    return ElementFunction::IsSamePlace(start, drawn.m_P1) || ElementFunction::LineTouchPnt(start, drawn);
}

} // namespace

// An override may also return false after changing the carrier: ElementCargoLine does so when a
// line has been turned into slot pieces. False therefore does not mean that nothing happened.
bool ElementCargoBase::AddElt(const std::shared_ptr<ElementBase>&)
{
    return false;
}

void ElementCargoBase::AddToListExistingSubElt(ElementList& list) const
{
    for (const auto& piece : m_LSubElt) {
        if (piece) {
            list.push_back(piece);
        }
    }
}

ElementBase::ElementList ElementCargoBase::GetLExistingSubElt() const
{
    ElementList list;
    AddToListExistingSubElt(list);
    return list;
}

std::shared_ptr<ElementBase> ElementCargoBase::GetEltByID(std::string_view) const
{
    return nullptr;
}

bool ElementCargoBase::RemoveElt(const std::shared_ptr<ElementBase>&)
{
    return false;
}

bool ElementCargoBase::ContainElt(const ElementBase* elt) const
{
    if (elt == nullptr) {
        return false;
    }
    if (elt->IsExactly<ElementPoint>()) {
        return std::any_of(m_LPont.begin(), m_LPont.end(),
                           [elt](const std::shared_ptr<ElementPoint>& p) { return p->IsSamePlace(elt); });
    }
    if (!ElementKind::Is(*elt, EltKind::LineBase)) {
        return false;
    }
    const auto* line = static_cast<const ElementLineBase*>(elt);
    // Goal pieces count as filled here, since drawnOnly is left false.
    return ContainStretch(line->m_P1, line->m_P2);
}

int ElementCargoBase::FindLastPntAt(Vector2 pos) const
{
    // Searched from the end, so the highest index wins when several points share a place.
    for (int i = static_cast<int>(m_LPont.size()) - 1; i >= 0; --i) {
        if (ElementFunction::IsSamePlace(m_LPont[i]->m_Pos, pos)) {
            return i;
        }
    }
    return -1;
}

bool ElementCargoBase::ContainStretch(Vector2 P1, Vector2 P2, bool drawnOnly) const
{
    const int a = FindLastPntAt(P1);
    const int b = a < 0 ? -1 : FindLastPntAt(P2);
    if (a < 0 || b < 0) {
        return false;
    }
    // The ends may come in either order: points 1 and 4 need slots 1, 2 and 3. Two positions at
    // the same carrier point need no slot and give true.
    for (int i = std::min(a, b); i < std::max(a, b); ++i) {
        if (i >= static_cast<int>(m_LSubElt.size()) || !m_LSubElt[i] || (drawnOnly && m_LSubElt[i]->IsTarget())) {
            return false;
        }
    }
    return true;
}

bool ElementCargoBase::TestTargetOnNewElt(const ElementBase* elt)
{
    // A new line asks this of every carrier, and most hold no goal piece: those
    // answer before the element is looked at.
    if (!MayHoldGoalPiece()) {
        return false;
    }
    return TestTargetOnPieces(elt, 0, m_LSubElt.size());
}

bool ElementCargoBase::MayHoldGoalPiece() const
{
    const std::uint64_t writes = GoalWrites();
    // Only a walk that found nothing is remembered. The member starts at the largest 64-bit value,
    // so the first call walks the pieces.
    if (m_NoGoalAsOf == writes) {
        return false;
    }
    const bool any = std::any_of(m_LSubElt.begin(), m_LSubElt.end(),
                                 [](const std::shared_ptr<ElementBase>& piece) { return piece && piece->IsTarget(); });
    if (!any) {
        m_NoGoalAsOf = writes;
    }
    return any;
}

bool ElementCargoBase::TestTargetOnPieces(const ElementBase* elt, std::size_t first, std::size_t last)
{
    // Kinds are read from the stored bits: each new element asks this of every
    // carrier it meets.
    if (elt == nullptr || !ElementKind::Is(*elt, EltKind::LineBase) || elt->IsTarget() ||
        elt->IsExactly<ElementLineBase>()) {
        return false;
    }
    const auto& line = static_cast<const ElementLineBase&>(*elt);
    bool result = false;
    // Clamped, so a range reaching past the list is cut short rather than read out of bounds.
    last = std::min(last, m_LSubElt.size());
    for (std::size_t i = first; i < last; ++i) {
        const auto& piece = m_LSubElt[i];
        if (!piece || !piece->IsTarget()) {
            continue;
        }
        // A piece is completed by a line at its place that reaches its start, or by a line that
        // contains it. Only a result of 1 from LineIncludeLine counts here; other nonzero results
        // do not.
        if ((piece->IsSamePlace(elt) && ReachesGoalStart(*piece, line)) ||
            (ElementKind::Is(*piece, EltKind::LineBase) &&
             ElementFunction::LineIncludeLine(line, static_cast<const ElementLineBase&>(*piece)) == 1)) {
            piece->SetState(State::TargetComplete, true);
            // The loop goes on, as one long line can complete several goal pieces.
            result = true;
        }
    }
    return result;
}

bool ElementCargoBase::FindIfEltAlreadyExist(const ElementBase* elt, AcceptSnap mode) const
{
    if (elt == nullptr) {
        return false;
    }
    for (const auto& piece : m_LSubElt) {
        // The classes must match exactly: a segment lying on a drawn ray is not found here.
        // ElementCargoLine replaces this with a test over the slots.
        if (!piece || piece->GetTypeInfo() != elt->GetTypeInfo()) {
            continue;
        }
        if (mode == AcceptSnap::NoTarget && piece->IsTarget()) {
            continue;
        }
        if (piece->IsSamePlace(elt)) {
            return true;
        }
    }
    return false;
}

bool ElementCargoBase::EltOwnToMe(const ElementBase*) const
{
    return false;
}

std::optional<ElementBase::ElementList> ElementCargoBase::GetLEltFromPos(Vector2, float, AcceptSnap,
                                                                         const NameFilter&) const
{
    // No list at all, unlike ElementCargoLine, which returns an empty list when nothing is near.
    return std::nullopt;
}

int ElementCargoBase::GetNbPoint() const
{
    return static_cast<int>(m_LPont.size());
}

std::shared_ptr<ElementPoint> ElementCargoBase::GetPoint(int which) const
{
    if (which < 0 || which >= static_cast<int>(m_LPont.size())) {
        return nullptr;
    }
    // This is the raw index. ElementCargoLine adds one before calling, so that its world end
    // points are not counted.
    return m_LPont[which];
}

void ElementCargoBase::Copy(const ElementBase& other)
{
    const auto* cargo = dynamic_cast<const ElementCargoBase*>(&other);
    // Copying a carrier onto itself has to stop here, as a vector cannot insert its own range into
    // itself.
    if (cargo == nullptr || cargo == this) {
        if (cargo == nullptr) {
            Platform::Core::Log("ElementCargoBase.Copy : Wrong type of src");
        }
        return;
    }
    m_LPont.insert(m_LPont.end(), cargo->m_LPont.begin(), cargo->m_LPont.end());
    for (const auto& piece : cargo->m_LSubElt) {
        // Empty slots are copied as null, because leaving them out would shift later pieces away
        // from the points they lie between.
        m_LSubElt.push_back(piece ? piece->Clone() : nullptr);
    }
    // The count follows the pieces, so that SlotCount() in a copy made into an empty carrier still
    // leaves out the whole goal lines at the end.
    m_NbAppendedTarget += cargo->m_NbAppendedTarget;
}

void ElementCargoBase::Draw()
{
    for (const auto& piece : m_LSubElt) {
        if (piece) {
            piece->Draw();
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
