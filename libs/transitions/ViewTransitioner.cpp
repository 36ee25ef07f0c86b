/*
 * Intro and Outro both go through Show, which switches the view first and then waits out the given
 * length. OnDestroy cancels the source whose token that wait holds.
 */
#include "libs/transitions/ViewTransitioner.h"

#include "libs/views/MissingReference.h"
#include "libs/views/View.h"
#include "platform/async/TaskLoop.h"

namespace Mirabon::Transitions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

Task<> ViewTransitioner::Intro(CancellationToken)
{
    return Show(true, introDuration);
}

Task<> ViewTransitioner::Outro(CancellationToken)
{
    return Show(false, outroDuration);
}

Task<> ViewTransitioner::Show(bool visible, float seconds)
{
    if (!view) {
        hldn::ViewSystem::LogMissingReference(*this, "ViewTransitioner", "view");
        co_return;
    }
    // The view switches before the wait, so the wait gives it time to appear or vanish.
    view->SetVisible(visible);
    co_await Platform::Async::Delay(seconds, destroyed.Token());
}

void ViewTransitioner::OnDestroy()
{
    destroyed.Cancel();
}

} // namespace Mirabon::Transitions
