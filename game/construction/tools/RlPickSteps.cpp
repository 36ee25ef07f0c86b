/*
 * Turns the pointer event of the moment into picks for a construction tool. Each call reads the
 * event afresh, looks at the tool's state and either moves the state on with the element found or
 * leaves the tool as it was. Called once per event, the steps lead a tool from Started through
 * Clic1Done to JustFinished, by way of Clic2Done where a free corner is still to come. The picks
 * are read back from the tool's m_LEltClicked, which Run hands to the rule together with the
 * level's element graph.
 */
#include "game/construction/tools/RlPickSteps.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Input::MouseController;
using State = RlBase::State;

namespace {

// Null without a mouse or while it emits nothing, so an old m_CurrentEvt is not taken for a new
// pick.
const MouseController::Evt* Event()
{
    const auto* mouse = RlBase::Mouse();
    return mouse != nullptr && mouse->m_DoEmit ? &mouse->m_CurrentEvt : nullptr;
}

} // namespace

bool RlPickSteps::IsFirstPickEvent()
{
    const auto* evt = Event();
    return evt != nullptr &&
           (evt->m_Type == MouseController::Type::DragStart || evt->m_Type == MouseController::Type::ClicUp);
}

bool RlPickSteps::IsLaterPickEvent()
{
    const auto* evt = Event();
    return evt != nullptr &&
           (evt->m_Type == MouseController::Type::DragEnd || evt->m_Type == MouseController::Type::ClicUp);
}

void RlPickSteps::Run(RlBase& tool)
{
    if (auto* level = Levels::LevelController::instance; level != nullptr && level->elementGraphManager) {
        tool.ExecuteRule(*level->elementGraphManager, tool.m_LEltClicked);
    }
}

void RlPickSteps::TwoPointsThenCorner(RlBase& tool)
{
    const auto* evt = Event();
    if (evt == nullptr) {
        return;
    }
    // Dragging from A over B picks B during the move, so the release of that same gesture already
    // places the corner. The test against the first pick keeps a drag still close to A from taking
    // A twice.
    if (tool.m_State == State::Clic1Done && !tool.m_LEltClicked.empty() &&
        evt->m_Type == MouseController::Type::DragMove) {
        if (auto near = tool.IsValidPnt(evt->m_RealPos, RlBase::PickDistance); near && near != tool.m_LEltClicked[0]) {
            tool.SetState(State::Clic2Done, near);
        }
        return;
    }
    // The return keeps the event that picked the second point from also placing the corner.
    if (tool.m_State == State::Started || tool.m_State == State::Clic1Done) {
        TwoPoints(tool, false);
        return;
    }
    if (tool.m_State == State::Clic2Done && tool.m_LEltClicked.size() == 2 && IsLaterPickEvent()) {
        // No element goes with this state change: the corner need not lie on a point, and the rule
        // gets just the two points.
        tool.SetState(State::JustFinished);
        Run(tool);
    }
}

void RlPickSteps::TwoPoints(RlBase& tool, bool runRule)
{
    const auto* evt = Event();
    if (evt == nullptr) {
        return;
    }
    if (tool.m_State == State::Started) {
        if (IsFirstPickEvent()) {
            // Looks where the gesture started, as the pointer may have moved on by the time a drag
            // is recognised.
            if (auto first = tool.IsValidPnt(evt->m_StartRealPos, RlBase::PickDistance)) {
                tool.SetState(State::Clic1Done, first);
            }
        }
        return;
    }
    if (tool.m_State != State::Clic1Done || tool.m_LEltClicked.empty()) {
        return;
    }
    if (!IsLaterPickEvent()) {
        return;
    }
    auto second = tool.IsValidPnt(evt->m_RealPos, RlBase::PickDistance);
    if (!second) {
        return;
    }
    if (second == tool.m_LEltClicked[0]) {
        tool.Abort();
        return;
    }
    tool.SetState(runRule ? State::JustFinished : State::Clic2Done, second);
    if (runRule) {
        Run(tool);
    }
}

bool RlPickSteps::PickLine(RlBase& tool, State next, bool atGestureStart)
{
    if (!(atGestureStart ? IsFirstPickEvent() : IsLaterPickEvent())) {
        return false;
    }
    const auto* snapper = RlBase::Snapper();
    const auto locked = snapper != nullptr ? snapper->elementLocked : nullptr;
    // The cast gives null both for no locked element and for one that is not a line, so one test
    // covers both.
    if (!std::dynamic_pointer_cast<Elements::ElementLineBase>(locked)) {
        return false;
    }
    tool.SetState(next, locked);
    return true;
}

std::shared_ptr<Elements::ElementPoint> RlPickSteps::PickPoint(RlBase& tool)
{
    const auto* evt = Event();
    if (evt == nullptr || !IsLaterPickEvent()) {
        return nullptr;
    }
    return tool.IsValidPnt(evt->m_RealPos, RlBase::PickDistance);
}

bool RlPickSteps::DrawPulse(const RlBase& tool, Vector2 at)
{
    const float t = Platform::Core::Time::time() - tool.m_LastChangeTime;
    // The size shrinks evenly with age: 12 right after the change, 8 after 0.1 s, 4 after 0.2 s,
    // and nothing is drawn from 0.3 s on.
    if (t >= 0.3f) {
        return false;
    }
    Utilities::DrawUtility::DrawPoint(at, (0.3f - t) * 40.0f, Platform::Core::Color::white(),
                                      Utilities::DrawUtility::AdaptMode::AdaptWidth);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules
