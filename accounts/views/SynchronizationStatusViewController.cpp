/*
 * Keeps a status view in step with a synchroniser's state until it is cancelled. Initialize starts
 * Follow as a detached task with a fresh cancellation source; Dispose or another Initialize
 * cancels that source. Follow holds its own shared pointers to the synchroniser and the view, so
 * neither can vanish while it waits for a change.
 */
#include "accounts/views/SynchronizationStatusViewController.h"

#include "platform/async/AsyncSequence.h"

#include <utility>

namespace Mirabon::AccountServices::Profiles {

using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Quillet::Synchronization::ISynchronizer;
using Quillet::Synchronization::SynchronizationState;

SynchronizationStatusViewController::SynchronizationStatusViewController(
    std::shared_ptr<ISynchronizer> synchronizer, std::shared_ptr<ISynchronizationStatusView> statusView)
    : m_Synchronizer(std::move(synchronizer)), m_View(std::move(statusView))
{
}

void SynchronizationStatusViewController::Initialize()
{
    // The earlier follower is stopped before its source is replaced, so two of them do not go on
    // driving one view.
    if (m_Cancellation) {
        m_Cancellation->Cancel();
    }
    m_Cancellation.emplace();
    Follow(m_Synchronizer, m_View, m_Cancellation->Token()).Forget();
}

void SynchronizationStatusViewController::Dispose()
{
    if (m_Cancellation) {
        m_Cancellation->Cancel();
        m_Cancellation.reset();
    }
}

Task<> SynchronizationStatusViewController::Follow(std::shared_ptr<ISynchronizer> synchronizer,
                                                   std::shared_ptr<ISynchronizationStatusView> view,
                                                   CancellationToken token)
{
    // Shown before the first wait, so the view is right even if no change ever comes.
    view->SetState(synchronizer->State());
    auto stream = synchronizer->StateStream();
    auto states = stream.GetAsyncEnumerator(token);
    // The stream only looks at its token between changes: ending the enumerator
    // ends a wait for the next change at once.
    const auto stop = token.Register([&states] { states.Dispose(); });
    try {
        for (Task<bool> next = states.MoveNextAsync(); co_await next; next = states.MoveNextAsync()) {
            // A change can arrive together with the cancelling; it must not reach the view any
            // more.
            if (token.IsCancellationRequested()) {
                break;
            }
            view->SetState(states.Current());
        }
    } catch (const OperationCanceledException&) {
        // Cancelling is the ordinary end of the following.
    }
}

} // namespace Mirabon::AccountServices::Profiles
