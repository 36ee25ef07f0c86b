/*
 * Collects three lengths tap by tap and builds a triangle on their ends. UpdateMouse moves the
 * state from Started through Clic1Done and Clic2Done to JustFinished, and fills elementLen1,
 * elementLen2 and elementLen3 in that order. IsValidLength reads the same state and the earlier
 * picks to decide whether a tapped length may come next. The third pick runs ExecuteRule, which
 * takes its geometry from the three stored lengths, so they must be set before it is called. The
 * selected flag put on a picked length is taken off by ExecuteRule on success, or by Forget.
 */
#include "game/construction/tools/lengths/RlLengthToEquil.h"

#include "game/construction/tools/lengths/LengthToolPicking.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/levels/play/LevelController.h"

#include <algorithm>
#include <vector>

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementFunction;
using Elements::ElementLength;
using Elements::ElementLineSegment;
using Utilities::DrawUtility;

namespace {

// The second test refuses a length lying on the very segment already picked, which would otherwise
// pass as an equal length and count as another side.
bool Apart(const ElementLength& a, const ElementLength& b)
{
    return a.IsSameLength(b) && !ElementFunction::AreTwoVectorAtSamePlace(a.m_P1, a.m_P2, b.m_P1, b.m_P2);
}

bool EndToEnd(const ElementLength& a, const ElementLength& b)
{
    return ElementFunction::IsSegmentAdjacent(a.m_P1, a.m_P2, b.m_P1, b.m_P2);
}

// Three lengths end to end two by two close a triangle only with three corners
// between them: three meeting at one end (radii from a centre) have four.
bool ThreeCorners(const ElementLength& a, const ElementLength& b, const ElementLength& c)
{
    // Ends that IsSamePlace takes as one are stored once. Sides (0,0)-(2,0), (2,0)-(1,1.73) and
    // (1,1.73)-(0,0) have six ends, which shrink to three corners.
    std::vector<Platform::Core::Vector2> corners;
    for (const Platform::Core::Vector2 end : {a.m_P1, a.m_P2, b.m_P1, b.m_P2, c.m_P1, c.m_P2}) {
        if (std::none_of(corners.begin(), corners.end(),
                         [end](Platform::Core::Vector2 seen) { return ElementFunction::IsSamePlace(seen, end); })) {
            corners.push_back(end);
        }
    }
    return corners.size() == 3;
}

} // namespace

// The answer depends on m_State as well as on the length, so it must be asked before the state
// moves on for that pick. Once the tool has finished, no length is valid.
bool RlLengthToEquil::IsValidLength(const ElementLength& length) const
{
    switch (m_State) {
    case State::Started:
        return true;
    case State::Clic1Done:
        return elementLen1 && Apart(length, *elementLen1) && EndToEnd(length, *elementLen1);
    case State::Clic2Done:
        // Meeting both picks is not enough. After (0,0)-(2,0) and (2,0)-(1,1.73), the length
        // (2,0)-(3,1.73) is equal and touches both at (2,0), but it makes four corners and is
        // refused. Three different segments over three corners can only be the sides of one
        // triangle.
        return elementLen1 && elementLen2 && Apart(length, *elementLen1) && Apart(length, *elementLen2) &&
               EndToEnd(length, *elementLen2) && EndToEnd(length, *elementLen1) &&
               ThreeCorners(*elementLen1, *elementLen2, length);
    default:
        return false;
    }
}

void RlLengthToEquil::UpdateMouse()
{
    RlBase::UpdateMouse();
    if (m_State != State::Started && m_State != State::Clic1Done && m_State != State::Clic2Done) {
        return;
    }
    auto* level = Levels::LevelController::instance;
    auto* lengths = level != nullptr ? level->GetEltLengthMgr() : nullptr;
    if (lengths == nullptr) {
        return;
    }
    // A picked length the board no longer holds (an undo puts copies back, a proof
    // replaces a length) would close a triangle over a side without its length:
    // the tool starts over.
    const auto held = [lengths](const std::shared_ptr<ElementLength>& picked) {
        // The search compares pointers, so an equal copy of a picked length does not count as
        // held. An empty slot does count, or the tool would restart before its picks were made.
        const auto& all = lengths->m_LEltLength;
        return !picked || std::find(all.begin(), all.end(), picked) != all.end();
    };
    if (!held(elementLen1) || !held(elementLen2)) {
        Forget();
        Start();
    }
    const auto segment =
        std::dynamic_pointer_cast<ElementLineSegment>(LengthToolPicking::TappedElement("ElementLineSegment"));
    if (!segment) {
        return;
    }
    auto length = lengths->FindSegmentLength(*segment);
    // Only lengths that can close an equilateral triangle with those picked:
    // any three lengths would make a triangle that is not one.
    if (!length || !IsValidLength(*length)) {
        return;
    }
    // The flag is set only after IsValidLength has accepted the length, so a refused tap leaves no
    // mark on the board.
    length->m_IsSelected = true;
    if (m_State == State::Started) {
        elementLen1 = length;
        SetState(State::Clic1Done, segment);
    } else if (m_State == State::Clic1Done) {
        elementLen2 = length;
        SetState(State::Clic2Done, segment);
    } else {
        elementLen3 = length;
        SetState(State::JustFinished, segment);
        if (level->elementGraphManager) {
            ExecuteRule(*level->elementGraphManager, m_LEltClicked);
        }
    }
}

bool RlLengthToEquil::ExecuteRule(Graph& graph, const ElementList& elements)
{
    // The list serves only for its count here; the corners come from the three stored lengths.
    if (elements.size() != 3 || !elementLen1 || !elementLen2 || !elementLen3) {
        return false;
    }
    const Vector2 a = elementLen1->m_P1;
    const Vector2 b = elementLen1->m_P2;
    const Vector2 candidates[] = {elementLen2->m_P1, elementLen2->m_P2, elementLen3->m_P1, elementLen3->m_P2};
    Vector2 c = candidates[0];
    // The first length gives two corners, and the third is the first candidate that is neither of
    // them. With a=(0,0), b=(2,0) and a second length (2,0)-(1,1.73), candidate 0 equals b, so c
    // becomes (1,1.73). The bound of 4 ends the search at the last candidate.
    for (std::size_t next = 1; next < 4 && (ElementFunction::IsSamePlace(c, a) || ElementFunction::IsSamePlace(c, b));
         ++next) {
        c = candidates[next];
    }
    graph.AddElt(ElementBase::Make<Elements::ElementShapeTriEquil>(a, b, c, ElementBase::State::Constructed), 0, {},
                 true, true);
    elementLen1->m_IsSelected = false;
    elementLen2->m_IsSelected = false;
    elementLen3->m_IsSelected = false;
    return true;
}

// The loop goes over the addresses of the three fields so that it can reset the fields themselves.
// The flag is cleared before the pointer is dropped, because the length can live on in the board's
// list and would stay marked.
void RlLengthToEquil::Forget()
{
    for (auto* length : {&elementLen1, &elementLen2, &elementLen3}) {
        if (*length) {
            (*length)->m_IsSelected = false;
        }
        *length = nullptr;
    }
}

void RlLengthToEquil::Abort()
{
    RlBase::Abort();
    Forget();
}

void RlLengthToEquil::OnGUI()
{
    const Platform::Core::Color colour{1.0f, 0.2f, 0.2f, 0.6f};
    const float width = 2.0f * ElementBase::m_BaseWidth;
    const auto draw = [&](const std::shared_ptr<ElementLength>& length) {
        if (length) {
            DrawUtility::DrawSegment(length->m_P1, length->m_P2, width, colour, DrawUtility::AdaptMode::AdaptWidth);
        }
    };
    // Drawing follows the state, not the pointers: the fields stay set after a finished triangle,
    // and testing them alone would keep the old picks in red.
    if (m_State == State::Clic1Done) {
        draw(elementLen1);
    } else if (m_State == State::Clic2Done) {
        draw(elementLen1);
        draw(elementLen2);
    }
}

} // namespace Mirabon::Zovudedu::Core::Rules
