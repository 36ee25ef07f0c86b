/*
 * Holds the geometry and the picking steps shared by the tools that start from two lines.
 * PickTwoLines collects the lines in the tool's m_LEltClicked and runs the rule, DrawPicked shows
 * what has been collected, and Of turns such a list into a point and two directions. Of keeps no
 * state, so a rule can also call it on a list that did not come from picking.
 */
#include "game/construction/tools/angles/RlLineCrossing.h"

#include "game/construction/tools/RlPickSteps.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/foundation/drawing/DrawUtility.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementFunction;
using Elements::ElementLineBase;
using State = RlBase::State;

std::optional<RlLineCrossing> RlLineCrossing::Of(const RlBase::ElementList& elements)
{
    if (elements.size() != 2) {
        return std::nullopt;
    }
    const auto* l1 = dynamic_cast<const ElementLineBase*>(elements[0].get());
    const auto* l2 = dynamic_cast<const ElementLineBase*>(elements[1].get());
    if (l1 == nullptr || l2 == nullptr || ElementFunction::AreLinesParallel(*l1, *l2)) {
        return std::nullopt;
    }
    RlLineCrossing c;
    if (!ElementFunction::IntersectLineLine(l1->m_P1, l1->m_P2, l2->m_P1, l2->m_P2, c.I)) {
        return std::nullopt;
    }
    // Picks the longer arm of the line. With the crossing at (2, 0) on a line from (0, 0) to (10,
    // 0), the distances are 2 and 8, so the direction is (1, 0). When both ends are equally far,
    // m_P2 is taken.
    auto far = [&c](const ElementLineBase& l) {
        const Vector2 end = Vector2::Distance(c.I, l.m_P1) > Vector2::Distance(c.I, l.m_P2) ? l.m_P1 : l.m_P2;
        return ElementFunction::Normalize(end - c.I);
    };
    c.d1 = far(*l1);
    c.d2 = far(*l2);
    return c;
}

void RlLineCrossing::PickTwoLines(RlBase& tool)
{
    if (tool.m_State == State::Started) {
        RlPickSteps::PickLine(tool, State::Clic1Done, true);
        return;
    }
    if (tool.m_State != State::Clic1Done || tool.m_LEltClicked.empty()) {
        return;
    }
    const auto first = tool.m_LEltClicked[0];
    if (RlPickSteps::PickLine(tool, State::JustFinished, false)) {
        // A repeated line is taken off the list and the state goes back to Clic1Done, so the first
        // pick survives and another line can still be chosen.
        if (tool.m_LEltClicked.size() == 2 && tool.m_LEltClicked[1] == first) {
            tool.m_LEltClicked.pop_back();
            tool.SetState(State::Clic1Done);
            return;
        }
        RlPickSteps::Run(tool);
    }
}

void RlLineCrossing::DrawPicked(const RlBase& tool)
{
    if (tool.m_State != State::Clic1Done) {
        return;
    }
    for (const auto& e : tool.m_LEltClicked) {
        if (const auto* line = dynamic_cast<const ElementLineBase*>(e.get())) {
            Utilities::DrawUtility::DrawLine(line->m_P1, line->m_P2, 2.0f * Elements::ElementBase::m_BaseWidth,
                                             RlPickSteps::PreviewColour, Utilities::DrawUtility::AdaptMode::AdaptWidth);
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Rules
