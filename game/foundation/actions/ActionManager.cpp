#include "game/foundation/actions/ActionManager.h"

#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Actions {

namespace detail {

void CollectOfType(const std::vector<std::shared_ptr<ActionBase>>& actions, std::type_index type,
                   std::vector<std::shared_ptr<ActionBase>>& out)
{
    for (const auto& a : actions) {
        if (!a) {
            continue;
        }
        if (std::type_index(typeid(*a)) == type) {
            out.push_back(a);
        }
        if (auto* serie = dynamic_cast<const ActionSerie*>(a.get())) {
            serie->GetActionOfType(type, out);
        } else if (auto* parallel = dynamic_cast<const ActionParallel*>(a.get())) {
            parallel->GetActionOfType(type, out);
        }
    }
}

} // namespace detail

ActionManager::ActionManager() : m_Self(std::make_shared<ActionManager* const>(this)) {}

ActionManager::~ActionManager() = default;

void ActionManager::Add(const std::shared_ptr<ActionBase>& action)
{
    if (!action) {
        return;
    }
    action->m_Root = m_Self;
    m_Actions.push_back(action);
    action->StartAction();
}

void ActionManager::Remove(const std::shared_ptr<ActionBase>& action)
{
    if (action) {
        m_ActionsToRemove.push_back(action);
    }
}

void ActionManager::Update()
{
    Pass<false>();
}

void ActionManager::FixedUpdate()
{
    Pass<true>();
}

template <bool Fixed>
void ActionManager::Pass()
{
    const unsigned generation = m_ListGeneration;
    // The length is read afresh: actions added during the pass are stepped in it.
    for (std::size_t i = 0; i < m_Actions.size(); ++i) {
        // Held for the step: the step may drop the action from every list.
        std::shared_ptr<ActionBase> action = m_Actions[i];
        const bool running = Fixed ? action->FixedUpdate() : action->Update();
        if (generation != m_ListGeneration) {
            // Cleared from inside the pass: the visited list is gone, and the
            // action that cleared it was ended by the Clear.
            break;
        }
        if (!running) {
            m_ActionsToRemove.push_back(std::move(action));
        }
    }
    ApplyRemovals();
}

template void ActionManager::Pass<false>();
template void ActionManager::Pass<true>();

void ActionManager::ApplyRemovals()
{
    if (m_ActionsToRemove.empty()) {
        return;
    }
    // Each queued entry takes out the first listed occurrence that is left, so
    // counting entries per action and sweeping the list once gives the same
    // result as removing them one by one in queue order.
    for (const auto& a : m_ActionsToRemove) {
        ++a->m_PendingRemovals;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_Actions.size(); ++i) {
        ActionBase& a = *m_Actions[i];
        if (a.m_PendingRemovals > 0) {
            --a.m_PendingRemovals;
            continue;
        }
        if (kept != i) {
            m_Actions[kept] = std::move(m_Actions[i]);
        }
        ++kept;
    }
    for (const auto& a : m_ActionsToRemove) {
        a->m_PendingRemovals = 0;
    }
    m_Actions.erase(m_Actions.begin() + static_cast<std::ptrdiff_t>(kept), m_Actions.end());
    // The queue holds the last references of removed actions: they die here,
    // once the list is whole again.
    m_ActionsToRemove.clear();
}

void ActionManager::OnGUI()
{
    const unsigned generation = m_ListGeneration;
    for (std::size_t i = 0; i < m_Actions.size(); ++i) {
        std::shared_ptr<ActionBase> action = m_Actions[i];
        action->OnGUI();
        if (generation != m_ListGeneration) {
            break;
        }
    }
}

void ActionManager::Start()
{
    Clear();
}

void ActionManager::Clear()
{
    ++m_ListGeneration;
    std::vector<std::shared_ptr<ActionBase>> dropped;
    dropped.swap(m_Actions);
    // Actions that an EndAction adds go to the fresh list and stay there.
    for (const auto& a : dropped) {
        a->EndAction();
    }
    dropped.clear();
    // Keep the grown storage for the next list of this owner.
    if (m_Actions.empty() && m_Actions.capacity() < dropped.capacity()) {
        m_Actions.swap(dropped);
    }
}

void ActionManager::PutOnTop(const std::shared_ptr<ActionBase>& action)
{
    const auto it = std::find(m_Actions.begin(), m_Actions.end(), action);
    if (it == m_Actions.end() || !action) {
        return;
    }
    std::rotate(it, it + 1, m_Actions.end());
}

std::vector<std::shared_ptr<ActionBase>> ActionManager::GetActionsOfType(std::type_index type) const
{
    std::vector<std::shared_ptr<ActionBase>> out;
    for (const auto& a : m_Actions) {
        if (std::type_index(typeid(*a)) == type) {
            out.push_back(a);
        }
    }
    return out;
}

std::vector<std::shared_ptr<ActionBase>> ActionManager::GetActionsOfTypeRecursive(std::type_index type) const
{
    std::vector<std::shared_ptr<ActionBase>> out;
    detail::CollectOfType(m_Actions, type, out);
    return out;
}

} // namespace Mirabon::Zovudedu::Actions
