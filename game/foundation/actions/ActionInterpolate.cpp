/*
 * Turns the time since StartAction into an eased value and reports it through updateValueCallback.
 * Reaching the duration and being ended early both pass through EndWork, which stores the exact
 * end value and reports it once per start.
 */
#include "game/foundation/actions/ActionInterpolate.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Utilities::InterpolationUtility;

ActionInterpolate::ActionInterpolate(Equations equation, float startValue_, float endValue_, float duration_,
                                     std::function<void()> callback)
    : result(startValue_), duration(duration_), startValue(startValue_), endValue(endValue_), interpolation(equation)
{
    if (callback) {
        updateValueCallback.Add(std::move(callback));
    }
}

void ActionInterpolate::StartAction()
{
    m_EndDone = false;
    startTime = Time::time();
}

bool ActionInterpolate::Update_LL()
{
    const float elapsed = Time::time() - startTime;
    // Tested before easing, so a zero duration ends at the first step and is never handed to
    // Interpol.
    if (duration <= elapsed) {
        EndWork();
        return false;
    }
    result = startValue + InterpolationUtility::Interpol(interpolation, elapsed, 0.0f, endValue - startValue, duration);
    updateValueCallback.Invoke();
    return true;
}

void ActionInterpolate::EndAction()
{
    EndWork();
}

void ActionInterpolate::EndWork()
{
    if (m_EndDone) {
        return;
    }
    m_EndDone = true;
    result = endValue;
    updateValueCallback.Invoke();
}

} // namespace Mirabon::Zovudedu::Actions
