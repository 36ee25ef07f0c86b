/*
 * Copies a length's group to another segment of equal size in two taps. The first tap stores the
 * source in elementLenSrc, the second stores the destination in elementSegDest, and ExecuteRule
 * works from these two fields and the current level, ignoring both of its arguments. Both must
 * therefore be set before it is called. They outlive a successful build, and Abort is what clears
 * them.
 */
#include "game/construction/tools/lengths/RlCopyLength.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/lengths/LengthToolPicking.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementFunction;
using Elements::ElementLength;
using Elements::ElementLineSegment;

namespace {

// Looked up again on each call instead of being kept, and null when there is no level, so callers
// test the result.
Elements::ElementLengthManager* Lengths()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->GetEltLengthMgr() : nullptr;
}

} // namespace

void RlCopyLength::UpdateMouse()
{
    RlBase::UpdateMouse();
    if (m_State != State::Started && m_State != State::Clic1Done) {
        return;
    }
    const auto segment =
        std::dynamic_pointer_cast<ElementLineSegment>(LengthToolPicking::TappedElement("ElementLineSegment"));
    auto* lengths = Lengths();
    if (!segment || lengths == nullptr) {
        return;
    }
    if (m_State == State::Started) {
        // A segment without a length is passed over.
        auto source = lengths->FindSegmentLength(*segment);
        if (!source) {
            return;
        }
        elementLenSrc = source;
        elementLenSrc->m_IsSelected = true;
        SetState(State::Clic1Done, source);
        // Returning here keeps one tap from serving as both source and destination.
        return;
    }
    // Stored before the check, so a refused segment stays here until the next tap replaces it;
    // UpdateMouse goes on to ExecuteRule only with a valid one.
    elementSegDest = segment;
    if (!elementLenSrc || !IsValidLine(*segment)) {
        return;
    }
    SetState(State::JustFinished, segment);
    if (auto* level = Levels::LevelController::instance; level != nullptr && level->elementGraphManager) {
        ExecuteRule(*level->elementGraphManager, m_LEltClicked);
    }
    if (auto* snap = Snapper()) {
        snap->UnSelect();
    }
}

bool RlCopyLength::IsValidLine(const ElementLineSegment& segment) const
{
    if (!elementLenSrc) {
        return false;
    }
    // The source's own segment, whichever way its ends are stored, is refused; a
    // parallel copy elsewhere is a segment like any other.
    if (ElementFunction::AreTwoVectorAtSamePlace(elementLenSrc->m_P1, elementLenSrc->m_P2, segment.m_P1,
                                                 segment.m_P2)) {
        return false;
    }
    // For a source of 100 units a segment of 100.05 is accepted and one of 100.2 refused.
    return ElementFunction::IsSameLength(elementLenSrc->GetLength(), segment.GetLength());
}

bool RlCopyLength::ExecuteRule(Graph&, const ElementList&)
{
    auto* level = Levels::LevelController::instance;
    if (!elementLenSrc || !elementSegDest || level == nullptr || !level->elementGraphManager) {
        return false;
    }
    const int group = elementLenSrc->m_GroupID;
    auto* lengths = level->GetEltLengthMgr();
    // Looking for an existing length first keeps a segment from getting two: one of group 7 on the
    // destination is moved to the source's group 3, and a new length is made only when there is
    // none.
    if (auto existing = lengths != nullptr ? lengths->FindSegmentLength(*elementSegDest) : nullptr) {
        existing->SetGroupID(group);
        // The ribbon shows its new group's colour at once.
        existing->SetSkinColor(Platform::Core::Color::black());
        // Nothing is inserted, yet the board changed: the regroup is a move to undo.
        level->elementsAddedSinceMove = true;
    } else {
        auto length = ElementBase::Make<ElementLength>(*elementSegDest, ElementBase::State::Constructed, false);
        // Set before AddElt, so the length is already in its group when it enters the graph.
        length->SetGroupID(group);
        level->elementGraphManager->AddElt(length, 0, {}, true, true);
    }
    // Both branches reach this, so the source loses its mark after a regroup as well as after an
    // insertion; the early return above leaves the mark alone.
    elementLenSrc->m_IsSelected = false;
    return true;
}

void RlCopyLength::Abort()
{
    RlBase::Abort();
    // The mark must go before the pointer does, because afterwards the tool can no longer reach
    // the length and it would stay selected on the board.
    if (elementLenSrc) {
        elementLenSrc->m_IsSelected = false;
    }
    elementLenSrc = nullptr;
    elementSegDest = nullptr;
}

} // namespace Mirabon::Zovudedu::Core::Rules
