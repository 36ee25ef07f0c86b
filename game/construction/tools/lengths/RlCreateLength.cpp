/*
 * Turns one tap on a segment into a length element built from it. The tap moves the tool from
 * Started to JustFinished, and the same update runs the rule on the picked list and then clears
 * the snap selection.
 */
#include "game/construction/tools/lengths/RlCreateLength.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/lengths/LengthToolPicking.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementLength;
using Elements::ElementLineSegment;

void RlCreateLength::UpdateMouse()
{
    RlBase::UpdateMouse();
    if (m_State != State::Started) {
        return;
    }
    const auto segment = LengthToolPicking::TappedElement("ElementLineSegment");
    auto* level = Levels::LevelController::instance;
    // With no segment under the tap, or no level with a graph, the state stays Started, so a later
    // tap can still do the job.
    if (!segment || level == nullptr || !level->elementGraphManager) {
        return;
    }
    SetState(State::JustFinished, segment);
    ExecuteRule(*level->elementGraphManager, m_LEltClicked);
    if (auto* snap = Snapper()) {
        snap->UnSelect();
    }
}

bool RlCreateLength::ExecuteRule(Graph& graph, const ElementList& elements)
{
    // The list is checked for its size before elements[0] is read, so an empty list is refused,
    // not indexed.
    if (elements.size() != 1) {
        return false;
    }
    const auto* segment = dynamic_cast<const ElementLineSegment*>(elements[0].get());
    if (segment == nullptr) {
        return false;
    }
    graph.AddElt(ElementBase::Make<ElementLength>(*segment, ElementBase::State::Constructed, true), 0, {}, true, true);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules
