#pragma once
// An ordered timeline of running actions, stepped by its owner: Update once per
// frame, FixedUpdate once per fixed step, OnGUI in every GUI pass. Finished and
// removed actions leave the list at the end of a stepping pass.

#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Mirabon::Zovudedu::Actions {

// Raised by ActionManager::Encode.
class ActionEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// Depth-first search of exact type matches through sequences and parallel groups.
void CollectOfType(const std::vector<std::shared_ptr<ActionBase>>& actions, std::type_index type,
                   std::vector<std::shared_ptr<ActionBase>>& out);
} // namespace detail

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    // Actions point back at their manager, so a manager stays where it was made.
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Lists the action and starts it before returning. A null action is ignored.
    void Add(const std::shared_ptr<ActionBase>& action);
    // Queues the action's removal at the end of the current or next pass.
    void Remove(const std::shared_ptr<ActionBase>& action);

    void Update();
    void FixedUpdate();
    void OnGUI();

    // Clear, then a fresh list.
    void Start();
    // Ends every listed action (EndAction, not Abort) and drops them; the
    // removal queue is left as it is.
    void Clear();

    int GetNbAction() const { return static_cast<int>(m_Actions.size()); }
    // Moves a listed action to the end, so that it is stepped and drawn last.
    void PutOnTop(const std::shared_ptr<ActionBase>& action);

    // Listed actions of exactly the type, in list order.
    std::vector<std::shared_ptr<ActionBase>> GetActionsOfType(std::type_index type) const;
    // Actions of exactly the type, also inside sequences and parallel groups.
    std::vector<std::shared_ptr<ActionBase>> GetActionsOfTypeRecursive(std::type_index type) const;

    template <typename T>
    std::vector<std::shared_ptr<T>> GetActionsOfType() const
    {
        return Typed<T>(GetActionsOfType(typeid(T)));
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> GetActionsOfTypeRecursive() const
    {
        return Typed<T>(GetActionsOfTypeRecursive(typeid(T)));
    }

    // Listed actions that are T or derived from it, in list order; children are not searched.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetLActFromType() const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& a : m_Actions) {
            if (auto t = std::dynamic_pointer_cast<T>(a)) {
                out.push_back(std::move(t));
            }
        }
        return out;
    }

    // The object as a T; fails with "Obj is not : " and the name of T.
    template <typename T, typename U>
    static std::shared_ptr<T> Encode(const std::shared_ptr<U>& object)
    {
        if (auto t = std::dynamic_pointer_cast<T>(object)) {
            return t;
        }
        throw ActionEncodeError("Obj is not : " + std::string(T::TypeName()));
    }

    // A reference to this manager that reads as none once the manager is gone.
    using Ref = std::weak_ptr<ActionManager* const>;
    Ref ref() const { return m_Self; }
    static ActionManager* Resolve(const Ref& ref)
    {
        const auto alive = ref.lock();
        return alive ? *alive : nullptr;
    }

    const std::vector<std::shared_ptr<ActionBase>>& actions() const { return m_Actions; }
    const std::vector<std::shared_ptr<ActionBase>>& actionsToRemove() const { return m_ActionsToRemove; }

private:
    friend class ActionBase;

    template <typename T>
    static std::vector<std::shared_ptr<T>> Typed(const std::vector<std::shared_ptr<ActionBase>>& found)
    {
        std::vector<std::shared_ptr<T>> out;
        out.reserve(found.size());
        for (const auto& a : found) {
            out.push_back(std::static_pointer_cast<T>(a));
        }
        return out;
    }

    template <bool Fixed>
    void Pass();
    void ApplyRemovals();

    std::vector<std::shared_ptr<ActionBase>> m_Actions;
    std::vector<std::shared_ptr<ActionBase>> m_ActionsToRemove;
    // Changes whenever the list is dropped, so that a pass notices a Clear made
    // from inside it.
    unsigned m_ListGeneration = 0;
    // What actions hold of their manager: it reads as none once the manager is gone.
    std::shared_ptr<ActionManager* const> m_Self;
};

} // namespace Mirabon::Zovudedu::Actions
