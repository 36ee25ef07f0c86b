/*
 * Removes elements, either those in a given list or the one under the finger. UpdateMouse relies
 * on the snapper's lock to know that something is there, lets ElementToErase choose between the
 * lock and a nearby length, and sends the choice through m_LEltClicked to ExecuteRule. The removal
 * itself needs no pointer or snapper.
 */
#include "game/construction/tools/drawing/RlEraser.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Input::MouseController;
using Utilities::DrawUtility;

namespace {

// The hover locks the side under a length, as the tools that pick lines want;
// the eraser takes the length drawn over it first, when it is as near.
RlBase::ElementPtr ElementToErase(const Display::SnapManager& snap, Platform::Core::Vector2 finger)
{
    const RlBase::ElementPtr locked = snap.elementLocked;
    // A second search restricted to lengths, since the lock may hold the side beneath.
    const RlBase::ElementPtr length = snap.GetSnapElt(finger, Display::SnapManager::m_Dst,
                                                      Display::SnapManager::AcceptSnap::NoTarget, {"ElementLength"});
    if (!length) {
        return locked;
    }
    // Measures from the finger to where the element snaps it. Equal distances go to the length: at
    // 4 units from both, the length is erased and the side stays. The locked element must not be
    // null here, which UpdateMouse checks first.
    const auto distance = [finger](const RlBase::ElementPtr& e) {
        return Platform::Core::Vector2::Distance(e->Snap(finger), finger);
    };
    return distance(length) <= distance(locked) ? length : locked;
}

} // namespace

void RlEraser::UpdateMouse()
{
    RlBase::UpdateMouse();
    const auto* mouse = Mouse();
    auto* snap = Snapper();
    if (mouse == nullptr || snap == nullptr || !mouse->m_DoEmit || !snap->elementLocked) {
        return;
    }
    const MouseController::Type type = mouse->m_CurrentEvt.m_Type;
    // DragMove counts as well, so a drag that began on empty board erases the first element it
    // reaches.
    if (type != MouseController::Type::ClicUp && type != MouseController::Type::DragStart &&
        type != MouseController::Type::DragMove) {
        return;
    }
    SetState(State::JustFinished, ElementToErase(*snap, mouse->m_CurrentEvt.m_RealPos));
    if (auto* level = Levels::LevelController::instance; level != nullptr && level->elementGraphManager) {
        ExecuteRule(*level->elementGraphManager, m_LEltClicked);
    }
}

void RlEraser::OnGUI()
{
    DrawUtility::DrawCircle(m_MousePosition, 30.0f, 30.0f, Platform::Core::Color::white(),
                            DrawUtility::AdaptMode::AdaptWidth, 1.0f);
}

bool RlEraser::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (elements.empty()) {
        return false;
    }
    // A copy: the list given may be m_LEltClicked itself.
    const ElementList doomed = elements;
    auto* level = Levels::LevelController::instance;
    for (const auto& e : doomed) {
        if (!e) {
            continue;
        }
        graph.RemoveElt(e, true);
        // The copied list still owns the element after the graph has dropped it, so reading it
        // here is valid.
        if (const auto* length = dynamic_cast<const Elements::ElementLength*>(e.get())) {
            // Without a running level, the graph's own length manager is used, so the rule also
            // works on a graph alone.
            auto* lengths = level != nullptr ? level->GetEltLengthMgr() : graph.elementLengthManager.get();
            if (lengths != nullptr) {
                lengths->RemoveElement(*length);
            }
        }
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules
