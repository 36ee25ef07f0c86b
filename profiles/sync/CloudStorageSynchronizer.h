#pragma once
// Keeps one local commit in step with one resource of the cloud store: a peek
// at the resource's metadata, the local commit's own comparison with it, then a
// create, a pull, a push or nothing. It owns the error policy of cloud
// synchronisation:
//   - 429 and 500, 502, 503, 504, 507 pause it for the durations of its
//     settings; 413, 414 and a refused token renewal for the object's life;
//     while paused a Synchronize sends nothing and returns its fromState;
//   - other backend answers get one hot retry inside the request (a 401 renews
//     the token first, at most once per request), unless a recovery attempt is
//     already counted on the recorded fault;
//   - a network error fails the attempt at once;
//   - a remote copy too new for this client faults and calls the hook;
//   - any other error of an attempt (unreadable metadata, a failed SetLocal) is
//     logged and recorded as the fault, and the next recovery resolves again.
// Only cancellation reaches the caller as an error.

#include "profiles/sync/ICloudStorageServiceWithRefreshableToken.h"
#include "profiles/sync/ICommit.h"
#include "profiles/sync/SynchronizerBase.h"

#include <chrono>
#include <memory>
#include <string>

namespace Quillet::Synchronization {

class CloudStorageSynchronizer : public SynchronizerBase {
public:
    struct Settings {
        int tooManyRequestsPauseDuration = 5000; // ms, after 429
        int backendIssuePauseDuration = 15000;   // ms, after 500, 502, 503, 504, 507
        bool debug = false;
        Platform::Core::Color debugColor = RandomDebugColor();

        // A random hue at saturation 0.7 and value 1, opaque.
        static Platform::Core::Color RandomDebugColor();
    };

    // Without settings: the default durations, debug output off.
    CloudStorageSynchronizer(std::shared_ptr<ICloudStorageServiceWithRefreshableToken> cloudStorageService,
                             Triggers triggers);
    CloudStorageSynchronizer(std::shared_ptr<ICloudStorageServiceWithRefreshableToken> cloudStorageService,
                             Triggers triggers, Settings settings);

    const std::shared_ptr<ICloudStorageServiceWithRefreshableToken>& CloudStorageService() const
    {
        return m_CloudStorageService;
    }

    // True while the frame loop's clock is before the pause's end.
    bool IsPaused() const;
    // Pauses (milliseconds::max() for the object's life), then fails the attempt
    // with SynchronizationException(state, error).
    [[noreturn]] void Pause(std::chrono::milliseconds duration, SynchronizationState state, std::exception_ptr error);

    Platform::Async::Task<SynchronizationState> Synchronize(SynchronizationState fromState,
                                                            Platform::Async::CancellationToken token) override;

protected:
    Platform::Async::Task<SynchronizationState> SynchronizeState(SynchronizationState state, int requestId,
                                                                 Platform::Async::CancellationToken token) override;
    virtual Platform::Async::Task<SynchronizationState> RecoverState(SynchronizationState state, int requestId,
                                                                     Platform::Async::CancellationToken token);

    virtual void OnOutdatedClientSynchronizationException() = 0;
    virtual std::string RemoteResourcePath() const = 0;
    virtual Platform::Async::Task<void> SetLocal(std::shared_ptr<ICommit> commit,
                                                 Platform::Async::CancellationToken token) = 0;
    virtual std::shared_ptr<ICommit> GetLocal() = 0;
    virtual bool LocalExists() = 0;

    Settings settings;
    // The remote resource's identifier as last seen; sent with every push.
    std::string cachedResourceIdentifier;

private:
    Platform::Async::Task<SynchronizationState> Handle(SynchronizationState state, int requestId,
                                                       Platform::Async::CancellationToken token,
                                                       std::exception_ptr error);
    Platform::Async::Task<SynchronizationState> ResolveState(SynchronizationState state, int requestId,
                                                             Platform::Async::CancellationToken token);
    Platform::Async::Task<void> Create(int requestId, Platform::Async::CancellationToken token);
    Platform::Async::Task<void> Pull(int requestId, Platform::Async::CancellationToken token);
    Platform::Async::Task<void> Push(int requestId, Platform::Async::CancellationToken token);
    SynchronizationException ParseCloudStorageException(SynchronizationState fromState, std::exception_ptr error,
                                                        int requestId) const;
    std::string PausedUntilText() const;

    std::shared_ptr<ICloudStorageServiceWithRefreshableToken> m_CloudStorageService;
    // Seconds of the frame loop's clock; infinity pauses for the object's life.
    double m_PausedUntil;
    // The request that last renewed the token: one renewal per request.
    int m_RenewedInRequest = -1;
};

template <class T>
class CloudStorageSynchronizerOf : public CloudStorageSynchronizer, public ISynchronizerOf<T> {
public:
    CloudStorageSynchronizerOf(T entity, std::shared_ptr<ICloudStorageServiceWithRefreshableToken> cloudStorageService,
                               Triggers triggers, Settings settings)
        : CloudStorageSynchronizer(std::move(cloudStorageService), std::move(triggers), std::move(settings)),
          m_Entity(std::move(entity))
    {
    }

    const T& Entity() const override { return m_Entity; }

private:
    T m_Entity;
};

} // namespace Quillet::Synchronization
