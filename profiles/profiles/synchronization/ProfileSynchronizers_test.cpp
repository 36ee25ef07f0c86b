// A profile's composite of its three synchronisers (profile service, cloud
// metadata, game state) built by the profile synchroniser factory, over the
// signed-URL client, the provider stand-in and the blob-storage emulator, with
// the in-memory profile service: two devices of one account.

#include "profiles/profiles/synchronization/ProfileSynchronizerFactory.h"

#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/cloudstorage/sasprovider/SasTestFixture.h"
#include "profiles/profiles/ProfileExtensions.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/profiles/service/ProfileServiceStub.h"
#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"
#include "profiles/profiles/synchronization/metadata/ProfileMetadataCloudSynchronizer.h"
#include "profiles/profiles/synchronization/service/ProfileServiceSynchronizer.h"
#include "profiles/profiles/synchronization/state/ProfileStateCloudSynchronizer.h"
#include "profiles/sync/Commit.h"

#include "platform/core/DateTime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/os/AndroidBridge.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Quillet::Profiles::Synchronization {
namespace {

namespace CS = Quillet::CloudStorage;
namespace QS = Quillet::Synchronization;
using CS::Utilities::EncodingUtility;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::DateTime;
using SyncState = QS::SynchronizationState;

// A metadata entry with a single field. The field name given in VisitFields is the key that the
// test later looks for in the stored text.
class CloudEmote : public Metadata::IProfileCloudMetadata {
public:
    std::string emote;
    void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("emote", emote); }
};

// The game's side of the profile's progress: one commit, kept in memory.
class Progress final : public State::IProfileStateManager {
public:
    // Null until the test or a synchronisation sets it, which stands for a device without any
    // progress.
    State::CommitPtr local;
    State::CommitPtr GetState() override { return local; }
    void SetState(const State::CommitPtr& commit) override { local = commit; }
    std::shared_ptr<Platform::Rx::IDisposable>
    Subscribe(const std::shared_ptr<Platform::Rx::IObserver<State::CommitPtr>>&) override
    {
        // No subscription is made, so a new commit is announced to nobody: it is noticed only when
        // a synchronisation asks for GetState.
        return nullptr;
    }
    void Dispose() override {}
};

class Client final : public CS::SasProvider::CloudStorageSasService,
                     public QS::ICloudStorageServiceWithRefreshableToken {
public:
    using CloudStorageSasService::CloudStorageSasService;
    // Throws at the call itself, not through the task, so a synchronisation that asks for a new
    // token cannot pass unnoticed.
    Task<void> RefreshToken(CancellationToken) override { throw std::runtime_error("no renewal in this test"); }
};

// A factory over one captured value: each call of the function returns a copy of it.
template <class T>
std::shared_ptr<QS::FuncFactory<T>> Always(T value)
{
    return std::make_shared<QS::FuncFactory<T>>([value] { return value; });
}

// One device: its own client, its own profiles and progress, the account's
// profile service.
struct Device {
    std::shared_ptr<Client> client;
    // Shared with the state synchroniser's factory, so the test can set a commit here and read
    // back one that was pulled.
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    // The collection beneath the synchronising manager; adding to it directly causes no
    // synchronisation.
    std::shared_ptr<ProfileManager> local = std::make_shared<ProfileManager>(4);
    std::shared_ptr<ProfileSynchronizerManager> synchronizers;
    std::shared_ptr<SyncProfileManager> profiles;

    Device(const std::string& providerUrl, const std::shared_ptr<Profiles::Service::IProfileService>& service)
        : client(std::make_shared<Client>(std::make_shared<CS::SasProvider::SasProviderService>(providerUrl, 20),
                                          std::make_shared<CS::SasProvider::BlobStorageService>(20)))
    {
        using Triggers = QS::SynchronizerBase::Triggers;
        struct ProgressFactory final : State::StateManagerFactory {
            std::shared_ptr<Progress> progress;
            // Ignores the profile and hands out the device's one progress object, which is enough
            // because each device holds a single profile.
            std::shared_ptr<State::IProfileStateManager> Create(const State::ProfilePtr&) override { return progress; }
        };
        auto progressFactory = std::make_shared<ProgressFactory>();
        progressFactory->progress = progress;
        const auto settings = Always(QS::CloudStorageSynchronizer::Settings{});
        // The composite gets its children in this order: profile service, metadata, state. They
        // have no triggers of their own, so the test asks for each synchronisation itself.
        ProfileSynchronizerFactory::ChildFactories children{
            std::make_shared<Service::ProfileServiceSynchronizerFactory>(service, Always(Triggers{}),
                                                                         Always(QS::SynchronizerBase::DebugSettings{})),
            std::make_shared<Metadata::ProfileDataSynchronizerFactory>(client, Always(Triggers{}), settings),
            std::make_shared<State::ProfileStateSynchronizerFactory>(client, Always(Triggers{}), progressFactory,
                                                                     settings),
        };
        synchronizers = std::make_shared<ProfileSynchronizerManager>(
            std::make_shared<ProfileSynchronizerFactory>(std::move(children), Always(Triggers{})));
        profiles = std::make_shared<SyncProfileManager>(local, service, synchronizers);
    }
    // The destructor's body runs before the members are destroyed, so the client and the
    // synchronisers still exist while the profiles are cleared.
    ~Device() { profiles->Clear(); }
};

struct ProfileSynchronizers : CS::Testing::EmulatorFixture {
    ProfileSynchronizers()
    {
        RegisterTypes();
        Platform::Core::TypeRegistry::Register<CloudEmote, Metadata::IProfileCloudMetadata>(
            "Quillet.Profiles.Testing.CloudEmote");
        // The package name is the middle part of the cloud paths, so it is set before anything is
        // synchronised; Stored spells out the same name.
        Platform::Os::AndroidBridge::SetPackageName("com.example.app");
    }

    // Reads through the fixture's own client and not a device's, so it shows what really reached
    // the storage: "state" is read from "p1/com.example.app/state".
    std::string Stored(const std::string& resource)
    {
        return EncodingUtility::GetString(Run(client->Read("p1/com.example.app/" + resource, nullptr, {}))->File);
    }

    // Both devices get this one service, which makes them two devices of the same account.
    std::shared_ptr<Profiles::Service::ProfileServiceStub> service =
        std::make_shared<Profiles::Service::ProfileServiceStub>(
            std::vector<std::shared_ptr<Profile>>{std::make_shared<Profile>("p1", "Ann")}, 0.05f);
};

TEST_F(ProfileSynchronizers, ARenameAnEntryAndAWonLevelEachReachTheirResourceAndASecondDeviceGetsAllThree)
{
    namespace Ext = ISyncProfileManagerExtensions;
    Device first(provider.BaseUrl(), service);
    // Starts without a name, so "Ann" below can only have come from the service.
    const auto ann = std::make_shared<Profile>("p1", "");
    EXPECT_EQ(Run(Ext::SynchronizedAdd(*first.profiles, ann)), ann);
    EXPECT_EQ(ann->Nickname(), "Ann") << "the first synchronisation pulls the service's name";
    // The synchroniser was made during the add above; it is fetched here to check its state after
    // each step.
    const auto synchronizer = first.synchronizers->Get(ann);
    ASSERT_NE(synchronizer, nullptr);
    EXPECT_EQ(synchronizer->State(), SyncState::Synchronized);

    ann->SetNickname("Annie");
    GetOrCreate<CloudEmote>(*ann)->emote = "fox";
    // Dated 120 seconds ahead of the present moment, so that this commit is later than the first
    // synchronisation above.
    first.progress->local = std::make_shared<QS::Commit>(
        EncodingUtility::GetBytes("level 1 won"),
        CS::MetadataMap{{"last-modified", DateTime::UtcNow().AddSeconds(120).ToGeneralString()}});
    // One call carries all three changes: it raises the internal update first, then synchronises
    // the composite with its three children.
    EXPECT_EQ(Run(Ext::SynchronizedUpdate(*first.profiles, ann)), ann);
    EXPECT_EQ(synchronizer->State(), SyncState::Synchronized);

    // Each change is looked up where it is stored, not on the first device's objects, which would
    // show it without any synchronisation.
    EXPECT_EQ(Run(service->Get("p1", {}))->Nickname(), "Annie");
    EXPECT_NE(Stored("metadata").find("\"emote\":\"fox\""), std::string::npos) << Stored("metadata");
    EXPECT_EQ(Stored("state"), "level 1 won");

    // Another device of the account, which held the profile under its old
    // name, lists the account's profiles and synchronises them.
    Device second(provider.BaseUrl(), service);
    // Goes into the plain collection, so nothing is synchronised yet and the outdated name stays
    // until the call below.
    second.local->Add(std::make_shared<Profile>("p1", "Ann"));
    const auto listed = Run(second.profiles->Synchronize(CancellationToken{}));
    ASSERT_EQ(listed.size(), 1u);
    const auto copy = second.local->Get("p1");
    ASSERT_NE(copy, nullptr);
    // The second device must keep its own object; if it shared the first one's, the checks below
    // would prove no transfer.
    EXPECT_NE(copy, std::static_pointer_cast<IProfile>(ann));
    EXPECT_EQ(copy->Nickname(), "Annie");
    const auto emote = Get<CloudEmote>(*copy);
    ASSERT_NE(emote, nullptr);
    EXPECT_EQ(emote->emote, "fox");
    // This device never set a commit itself, so one can only have arrived through SetState. The
    // check also guards the dereference that follows.
    ASSERT_NE(second.progress->local, nullptr);
    EXPECT_EQ(EncodingUtility::GetString(*second.progress->local->Data()), "level 1 won");
}

} // namespace
} // namespace Quillet::Profiles::Synchronization
