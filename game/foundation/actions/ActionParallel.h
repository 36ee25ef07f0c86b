#pragma once
// Children run side by side; the group runs until every child has finished. The
// group steps its children's own steps directly and never ends them: kinds that
// must end inside a group end themselves in their step.

#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Mirabon::Zovudedu::Actions {

class ActionParallel : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionParallel"; }

    ActionParallel();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;

    // A null child is ignored.
    void AddAction(const std::shared_ptr<ActionBase>& action);
    // Aborts the children, reaching into nested groups with their forced abort,
    // then marks every child finished.
    void SpecialAbort();

    void GetActionOfType(std::type_index type, std::vector<std::shared_ptr<ActionBase>>& out) const;

    int GetNbAction() const { return static_cast<int>(actions.size()); }
    int GetCompleteCount() const { return actionCompleteCount; }
    bool IsForceAborted() const { return forceAbort; }
    const std::vector<std::shared_ptr<ActionBase>>& children() const { return actions; }

protected:
    std::vector<std::shared_ptr<ActionBase>> actions;
    std::vector<bool> actionCompletions;
    int actionCount = 0;
    int actionCompleteCount = 0;
    bool forceAbort = false;
};

} // namespace Mirabon::Zovudedu::Actions
