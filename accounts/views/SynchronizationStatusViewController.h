#pragma once
// Keeps one status view in step with one synchroniser, from its container's
// start to its teardown.

#include "accounts/views/ISynchronizationStatusView.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"
#include "profiles/sync/ISynchronizer.h"

#include <memory>
#include <optional>

namespace Mirabon::AccountServices::Profiles {

class SynchronizationStatusViewController : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    using Inject = Platform::Di::Inject<Quillet::Synchronization::ISynchronizer, ISynchronizationStatusView>;

    SynchronizationStatusViewController(std::shared_ptr<Quillet::Synchronization::ISynchronizer> synchronizer,
                                        std::shared_ptr<ISynchronizationStatusView> statusView);

    // Starts following the synchroniser without waiting for it.
    void Initialize() override;
    void Dispose() override;

    bool IsFollowing() const { return m_Cancellation.has_value(); }

    // Shows the synchroniser's state on the view now and at each change until the
    // token is cancelled; a cancellation is the ordinary end.
    static Platform::Async::Task<> Follow(std::shared_ptr<Quillet::Synchronization::ISynchronizer> synchronizer,
                                          std::shared_ptr<ISynchronizationStatusView> view,
                                          Platform::Async::CancellationToken token);

private:
    std::shared_ptr<Quillet::Synchronization::ISynchronizer> m_Synchronizer;
    std::shared_ptr<ISynchronizationStatusView> m_View;
    std::optional<Platform::Async::CancellationTokenSource> m_Cancellation;
};

} // namespace Mirabon::AccountServices::Profiles
