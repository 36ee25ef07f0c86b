#pragma once
// Children run one after another; a child that ends lets the next one take its
// first step in the same frame.

#include "game/foundation/actions/ActionBase.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

namespace Mirabon::Zovudedu::Actions {

class ActionSerie : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionSerie"; }

    ActionSerie();
    // With room for that many children from the start.
    explicit ActionSerie(std::size_t capacity);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void Abort() override;

    // A child added while the sequence runs runs after the others. A null child is ignored.
    // Taken by value: a child handed over is moved in, a held one copied.
    void AddAction(std::shared_ptr<ActionBase> action);
    void RemoveAllAction();
    // When the current child is taken out, the sequence finishes at its next step.
    void RemoveLastAction();

    int GetNbAction() const { return static_cast<int>(actions.size()); }
    int GetCurrentAction() const { return currentAction; }
    const std::vector<std::shared_ptr<ActionBase>>& children() const { return actions; }

    // Appends the children of exactly the type to the list, searching nested containers.
    void GetActionOfType(std::type_index type, std::vector<std::shared_ptr<ActionBase>>& out) const;

protected:
    std::vector<std::shared_ptr<ActionBase>> actions;
    int currentAction = -1;
    int actionCount = 0;

private:
    bool IsCurrentInList() const { return currentAction >= 0 && currentAction < static_cast<int>(actions.size()); }
};

} // namespace Mirabon::Zovudedu::Actions
