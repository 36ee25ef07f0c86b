/*
 * Forwards the action hooks to callback events; both end paths meet in EndWork, whose flag
 * StartAction clears.
 */
#include "game/foundation/actions/ActionDelegate.h"

namespace Mirabon::Zovudedu::Actions {

void ActionDelegate::StartAction()
{
    m_EndDone = false;
    StartActionEvent.Invoke();
    m_DoAction = true;
}

bool ActionDelegate::Update_LL()
{
    if (m_DoAction) {
        m_DoAction = DoActionEvent.Invoke().value_or(false);
        return true;
    }
    EndWork();
    return false;
}

void ActionDelegate::EndAction()
{
    EndWork();
}

void ActionDelegate::EndWork()
{
    if (m_EndDone) {
        return;
    }
    // Set before invoking, so a callback that calls EndAction does not recurse.
    m_EndDone = true;
    EndActionEvent.Invoke();
}

} // namespace Mirabon::Zovudedu::Actions
