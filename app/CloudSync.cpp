/*
 * Connects one profile's state synchroniser to a signed-URL storage client and takes it through a
 * run of the game. The settings decide whether there is a sync at all; the constructor then builds
 * the profile, its session manager, the client and the synchroniser. After that the calls follow
 * the game: one bounded sync before play, the start of the session, and the close. The session
 * manager is shared with the factory of the profile's state managers, so both work on the same
 * sessions.
 */
#include "CloudSync.h"

#include "profiles/cloudstorage/sasprovider/BlobStorageService.h"
#include "profiles/cloudstorage/sasprovider/CloudStorageSasService.h"
#include "profiles/cloudstorage/sasprovider/SasProviderWithAuthTokenService.h"
#include "profiles/profiles/Profile.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace Demo {

namespace CS = Quillet::CloudStorage;
namespace QS = Quillet::Synchronization;
namespace State = Quillet::Profiles::Synchronization::State;
namespace Session = Quillet::Profiles::Session;

namespace {

// Given to both the service that asks for signed access and the one that moves the blobs, so each
// has its own limit.
constexpr int kTimeoutSeconds = 20;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A token from the environment cannot be renewed: its renewal fails as a refused
// one, so that a refused token pauses the sync for the run instead of being tried
// again at every save.
class SignedUrlClient final : public CS::SasProvider::CloudStorageSasService,
                              public QS::ICloudStorageServiceWithRefreshableToken {
public:
    using CloudStorageSasService::CloudStorageSasService;
    Platform::Async::Task<void> RefreshToken(Platform::Async::CancellationToken) override
    {
        // The body has no co_await or co_return, so it is not a coroutine: the exception leaves
        // the call itself rather than the returned task. A caller has to make the call inside its
        // try block, not just the await.
        throw std::runtime_error(RefusedRenewalMessage);
    }
};

// Synchronises after each new local commit of its synchroniser's state manager.
class StateChangedTrigger final
    : public QS::SynchronizationTriggerFor<State::ProfileStateCloudSynchronizer, State::ProfilePtr> {
public:
    using SynchronizationTrigger::Initialize;
    // The synchroniser must already be set, as it is used here without a check. The using
    // declaration above keeps the base class's other Initialize overloads visible beside this one.
    void Initialize() override
    {
        auto* synchronizer = Synchronizer();
        observer = std::make_shared<Observer>(synchronizer);
        subscription = synchronizer->StateManager()->Subscribe(observer);
    }
    void Dispose() override
    {
        // The member is emptied before the subscription is disposed, so a second or nested call
        // finds null and does nothing.
        if (const auto taken = std::exchange(subscription, nullptr)) {
            taken->Dispose();
        }
    }

private:
    // Holds the synchroniser by plain pointer and does not own it, so the subscription has to end
    // before the synchroniser does.
    struct Observer final : Platform::Rx::IObserver<State::CommitPtr> {
        explicit Observer(State::ProfileStateCloudSynchronizer* synchronizer) : synchronizer(synchronizer) {}
        // Starts from the state the synchroniser has at that moment and does not wait: the commit
        // that raised the call goes on while the sync runs.
        void OnNext(const State::CommitPtr&) override { synchronizer->Synchronize(synchronizer->State(), {}).Forget(); }
        void OnError(const std::exception_ptr&) override {}
        void OnCompleted() override {}
        State::ProfileStateCloudSynchronizer* synchronizer;
    };
    std::shared_ptr<Observer> observer;
    std::shared_ptr<Platform::Rx::IDisposable> subscription;
};

} // namespace

// Only the provider decides whether there is a sync. An empty certificate path or token is passed
// on as it is.
std::optional<CloudSyncSettings> CloudSyncSettings::FromEnvironment()
{
    // Filled by position, so the order must stay that of the struct's fields: provider,
    // certificates, token.
    CloudSyncSettings settings{Environment("ZOVUDEDU_CLOUD_PROVIDER"), Environment("ZOVUDEDU_CLOUD_CA"),
                               Environment("ZOVUDEDU_CLOUD_TOKEN")};
    if (settings.provider.empty()) {
        return std::nullopt;
    }
    return settings;
}

CloudSync::CloudSync(const CloudSyncSettings& settings, const std::string& profileId,
                     std::shared_ptr<Mirabon::AccountServices::Storage::IDataStorageManager> storageManager,
                     std::shared_ptr<HLDN::Persistence::ISerializor<std::string>> serializer,
                     Mirabon::Zovudedu::Scenes::ProfileStateManager::SavePath savePath)
    : profile(std::make_shared<Quillet::Profiles::Profile>(profileId, "")),
      profiles(std::make_shared<Quillet::Profiles::ProfileManager>(1))
{
    // Done before the client is built, so its first request already uses the bundle.
    if (!settings.caBundle.empty()) {
        Platform::Net::HttpClient::SetTrustedCertificates(settings.caBundle);
    }
    profiles->Add(profile);
    sessions = std::make_shared<Session::ProfileSessionManagerStub>(profiles);
    auto client =
        std::make_shared<SignedUrlClient>(std::make_shared<CS::SasProvider::SasProviderWithAuthTokenService>(
                                              settings.token, settings.provider, kTimeoutSeconds),
                                          std::make_shared<CS::SasProvider::BlobStorageService>(kTimeoutSeconds));
    State::ProfileStateSynchronizerFactory factory(
        client, std::make_shared<QS::FuncFactory<QS::SynchronizerBase::Triggers>>([] {
            // Makes a new trigger at each call, because a trigger keeps the subscription of a
            // single synchroniser and cannot be shared between two.
            return QS::SynchronizerBase::Triggers{std::make_shared<StateChangedTrigger>()};
        }),
        std::make_shared<Mirabon::Zovudedu::Scenes::ProfileStateManager::Factory>(
            sessions, std::move(storageManager), std::move(serializer), std::move(savePath)),
        std::make_shared<QS::FuncFactory<QS::CloudStorageSynchronizer::Settings>>(
            [] { return QS::CloudStorageSynchronizer::Settings{}; }));
    synchronizer = std::dynamic_pointer_cast<State::ProfileStateCloudSynchronizer>(factory.Create(profile));
    synchronizer->Initialize();
}

// Starts one sync and turns a temporary frame loop until the task completes or the time is up.
// Each turn sleeps 5 ms, so 2 seconds allow about 400 turns at most; with zero seconds no frame
// runs. The steady clock keeps the limit unaffected by changes of the system time.
QS::SynchronizationState CloudSync::SynchronizeBeforePlay(double seconds)
{
    const auto running = synchronizer->Synchronize(synchronizer->State(), {});
    // Only the task loop runs: the game's frames have not begun.
    Platform::Core::FrameLoop loop(std::make_shared<Platform::Core::RealClock>(), {.targetFrameRate = 60});
    loop.AddClient(&Platform::Async::TaskLoop::Instance());
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!running.IsCompleted() && std::chrono::steady_clock::now() < end) {
        loop.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A result is read only from a task that succeeded. After a failure or a timeout the
    // synchroniser's present state is returned instead, and nothing here cancels a sync that is
    // still running.
    const auto state = running.IsCompletedSuccessfully() ? running.GetResult() : synchronizer->State();
    Platform::Core::Log("Cloud sync before play: " + std::string(QS::SynchronizationStateName(state)));
    return state;
}

void CloudSync::StartPlay()
{
    Session::Start(*sessions, profile).Forget();
}

void CloudSync::Close()
{
    // The session is ended first, while the synchroniser still exists to take part in it.
    Session::Quit(*sessions, profile).Forget();
    synchronizer->DisposeKeepingState();
}

} // namespace Demo
