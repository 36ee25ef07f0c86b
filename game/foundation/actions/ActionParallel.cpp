/*
 * Runs a set of child actions side by side, with a completion flag for each child at the same
 * index and one running total. Update_LL and OnGUI share both: either one may finish a child,
 * after which neither calls it again. A plain abort leaves these records as they are, while a
 * forced one fills them in through EndAction.
 */
#include "game/foundation/actions/ActionParallel.h"

#include "game/foundation/actions/ActionManager.h"

namespace Mirabon::Zovudedu::Actions {

ActionParallel::ActionParallel()
{
    actions.reserve(16);
    actionCompletions.reserve(16);
}

void ActionParallel::StartAction()
{
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto child = actions[i];
        child->StartAction();
    }
}

bool ActionParallel::Update_LL()
{
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actionCompletions[i]) {
            continue;
        }
        const auto child = actions[i];
        if (!child->Update_LL()) {
            actionCompletions[i] = true;
            ++actionCompleteCount;
        }
    }
    // With three children and two finished, 2 < 3 keeps the group running. An empty group gives 0
    // < 0 and is over at its first step.
    return actionCompleteCount < actionCount;
}

bool ActionParallel::OnGUI()
{
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actionCompletions[i]) {
            continue;
        }
        const auto child = actions[i];
        if (!child->OnGUI()) {
            actionCompletions[i] = true;
            ++actionCompleteCount;
        }
    }
    return actionCompleteCount < actionCount;
}

void ActionParallel::EndAction()
{
    if (forceAbort) {
        // Every child counts as finished, so a step before the group leaves its
        // list touches none of the aborted children.
        actionCompleteCount = actionCount;
        for (std::size_t i = 0; i < actionCompletions.size(); ++i) {
            actionCompletions[i] = true;
        }
    }
}

void ActionParallel::Abort()
{
    if (forceAbort) {
        SpecialAbort();
        return;
    }
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto child = actions[i];
        child->Abort();
    }
    ActionBase::Abort();
}

void ActionParallel::SpecialAbort()
{
    // Set before the base abort, because EndAction marks the children finished only when it finds
    // this flag.
    forceAbort = true;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto child = actions[i];
        // The cast also accepts classes derived from ActionParallel.
        if (auto* group = dynamic_cast<ActionParallel*>(child.get())) {
            group->SpecialAbort();
        } else {
            child->Abort();
        }
    }
    ActionBase::Abort();
}

void ActionParallel::AddAction(const std::shared_ptr<ActionBase>& action)
{
    if (!action) {
        return;
    }
    actions.push_back(action);
    // Update_LL and OnGUI index both lists with the same i, so they must grow together.
    actionCompletions.push_back(false);
    ++actionCount;
}

void ActionParallel::GetActionOfType(std::type_index type, std::vector<std::shared_ptr<ActionBase>>& out) const
{
    detail::CollectOfType(actions, type, out);
}

} // namespace Mirabon::Zovudedu::Actions
