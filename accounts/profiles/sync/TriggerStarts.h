#pragma once
// How the triggers start a synchronisation: from the synchroniser's current
// state, without waiting for it; a cancellation is no failure, any other
// failure stays in the synchroniser's fault or is logged by the task.

#include "profiles/sync/ISynchronizer.h"

namespace Mirabon::AccountServices::Profiles::Sync {

void StartSynchronization(Quillet::Synchronization::ISynchronizer& synchronizer,
                          Platform::Async::CancellationToken token = {});

} // namespace Mirabon::AccountServices::Profiles::Sync
