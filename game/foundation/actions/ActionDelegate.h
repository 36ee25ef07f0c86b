#pragma once
// An action made of callbacks. The step in which the step callbacks first answer
// false still reports running; the action ends at the following step, and its
// end callbacks run once per run wherever it is stepped.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Event.h"

#include <functional>

namespace Mirabon::Zovudedu::Actions {

class ActionDelegate : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionDelegate"; }

    using VoidDelegate = std::function<void()>;
    // Answers true to keep the action running.
    using BoolDelegate = std::function<bool()>;

    ActionDelegate() = default;

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    // Several step callbacks: the answer of the last one counts; none answers false.
    Platform::Core::ResultEvent<bool> DoActionEvent;
    Platform::Core::Event<> StartActionEvent;
    Platform::Core::Event<> EndActionEvent;

    bool doAction() const { return m_DoAction; }

protected:
    bool m_DoAction = false;

private:
    void EndWork();
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
