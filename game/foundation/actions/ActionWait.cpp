/*
 * Both hooks answer through Waiting, so stepping and drawing agree on the end.
 */
#include "game/foundation/actions/ActionWait.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;

void ActionWait::StartAction()
{
    startTime = Time::fixedTime();
}

bool ActionWait::Update_LL()
{
    return Waiting();
}

bool ActionWait::OnGUI()
{
    return Waiting();
}

void ActionWait::ToTheEnd()
{
    waitLength = 0.0f;
}

bool ActionWait::Waiting() const
{
    // The end itself still waits: start 2, length 1 holds at 3.0.
    return Time::fixedTime() <= startTime + waitLength;
}

} // namespace Mirabon::Zovudedu::Actions
