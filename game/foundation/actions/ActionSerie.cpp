/*
 * Runs child actions in order, with currentAction as the index of the running child, or -1 when
 * there is none. One per-frame step can go through several children that end at once, while a
 * drawing pass moves on by at most one. Whichever pass gets beyond the last child empties the
 * list, and a step without a current child returns false.
 */
#include "game/foundation/actions/ActionSerie.h"

#include "game/foundation/actions/ActionManager.h"

#include <utility>

namespace Mirabon::Zovudedu::Actions {

ActionSerie::ActionSerie() : ActionSerie(16) {}

ActionSerie::ActionSerie(std::size_t capacity)
{
    actions.reserve(capacity);
}

void ActionSerie::StartAction()
{
    if (actions.empty()) {
        return;
    }
    currentAction = 0;
    const auto first = actions[0];
    first->StartAction();
}

bool ActionSerie::Update_LL()
{
    for (;;) {
        if (!IsCurrentInList()) {
            return false;
        }
        // A copy of the pointer keeps the child alive through its own step, even if that step
        // removes it from the list.
        const auto child = actions[static_cast<std::size_t>(currentAction)];
        if (child->Update()) {
            return true;
        }
        ++currentAction;
        // If the child cleared the sequence during its step, currentAction went from -1 to 0 and
        // fails here against a count of 0.
        if (currentAction < actionCount && IsCurrentInList()) {
            const auto next = actions[static_cast<std::size_t>(currentAction)];
            next->StartAction();
            continue; // its first step comes in this same step
        }
        RemoveAllAction();
        return false;
    }
}

bool ActionSerie::OnGUI()
{
    if (!IsCurrentInList()) {
        return false;
    }
    const auto child = actions[static_cast<std::size_t>(currentAction)];
    if (child->OnGUI()) {
        return true;
    }
    ++currentAction;
    if (currentAction < actionCount && IsCurrentInList()) {
        const auto next = actions[static_cast<std::size_t>(currentAction)];
        next->StartAction(); // first stepped in the next per-frame pass
        return true;
    }
    RemoveAllAction();
    return false;
}

void ActionSerie::Abort()
{
    if (IsCurrentInList()) {
        const auto child = actions[static_cast<std::size_t>(currentAction)];
        child->Abort();
    }
    ActionBase::Abort();
}

void ActionSerie::AddAction(std::shared_ptr<ActionBase> action)
{
    if (!action) {
        return;
    }
    actions.push_back(std::move(action));
    ++actionCount;
}

void ActionSerie::RemoveAllAction()
{
    actions.clear(); // keeps the storage: a refilled sequence allocates nothing
    currentAction = -1;
    actionCount = 0;
}

void ActionSerie::RemoveLastAction()
{
    if (actions.empty()) {
        return;
    }
    actions.pop_back();
    --actionCount;
    // With two children and the second current, removal leaves a count of 1, so index 1 is reset
    // to -1. With the first current, index 0 stays valid.
    if (currentAction >= actionCount) {
        currentAction = -1;
    }
}

void ActionSerie::GetActionOfType(std::type_index type, std::vector<std::shared_ptr<ActionBase>>& out) const
{
    detail::CollectOfType(actions, type, out);
}

} // namespace Mirabon::Zovudedu::Actions
