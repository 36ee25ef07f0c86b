#pragma once
// Keeps one profile's cloud metadata entries in step with its cloud resource
// "<profile id>/<application id>/metadata". The local commit is built from the
// profile: each local change (the profile's internal update) dates a new one a
// minute ahead of the device's clock, or a minute after the current commit when
// that is later still, so that it wins against the copy the cloud stamps around
// the same time. The date of the last local change is kept on the profile, so a
// restart rebuilds the commit with it; a profile never changed locally has a
// commit of year 1, which any cloud copy beats.

#include "profiles/profiles/synchronization/metadata/ProfileCloudData.h"
#include "profiles/sync/CloudStorageSynchronizer.h"
#include "profiles/sync/Commit.h"
#include "profiles/sync/IFactory.h"

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quillet::Profiles::Synchronization::Metadata {

using ProfilePtr = std::shared_ptr<IProfile>;

class ProfileMetadataCloudSynchronizer : public Quillet::Synchronization::CloudStorageSynchronizerOf<ProfilePtr> {
public:
    // A commit of the profile's cloud entries at a date, or a pulled one.
    class Commit final : public Quillet::Synchronization::ICommit {
    public:
        Commit(IProfile& profile, const Platform::Core::DateTime& date);
        explicit Commit(std::shared_ptr<Quillet::Synchronization::ICommit> inner);

        const Quillet::Synchronization::CommitData& Data() const override { return commit->Data(); }
        std::shared_ptr<CloudStorage::MetadataMap> Metadata() const override { return commit->Metadata(); }
        bool Equals(const ICommit* other) const override { return commit->Equals(other); }
        int CompareTo(const ICommit& other) const override { return commit->CompareTo(other); }

    private:
        std::shared_ptr<Quillet::Synchronization::ICommit> commit;
    };

    using CommitPtr = std::shared_ptr<Quillet::Synchronization::ICommit>;
    using UtcClock = std::function<Platform::Core::DateTime()>;

    ProfileMetadataCloudSynchronizer(
        ProfilePtr profile, std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud,
        Triggers triggers, Settings settings);
    // A host layer that keeps the resource elsewhere names its path.
    ProfileMetadataCloudSynchronizer(
        ProfilePtr profile, std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud,
        Triggers triggers, Settings settings, std::string remoteResourcePath);
    ~ProfileMetadataCloudSynchronizer() override;

    // The type name, "[", the profile id, "]".
    std::string ToString() const override;
    // The framework's disposal, then the profile's changes are no longer followed.
    void Dispose() override;
    std::string RemoteResourcePath() const override { return m_RemoteResourcePath; }

    // Built from the profile when there is none yet: dated at its stored last
    // local change, or at year 1.
    CommitPtr GetLocal() override;
    // The device's clock, for tests that fix it.
    void SetClock(UtcClock clock) { m_Clock = std::move(clock); }

protected:
    void OnOutdatedClientSynchronizationException() override;
    // Reads the record before touching anything; the profile manager is not told.
    Platform::Async::Task<void> SetLocal(CommitPtr commit, Platform::Async::CancellationToken token) override;
    bool LocalExists() override { return true; }

private:
    void OnLocalChange();

    // The lead of a new local commit, in seconds.
    const double dateTimeEpsilon = 60;
    CommitPtr commit;
    const std::string m_RemoteResourcePath;
    UtcClock m_Clock = [] { return Platform::Core::DateTime::UtcNow(); };
    std::optional<Platform::Core::EventToken> m_Subscription;
};

using TriggerListFactory = Quillet::Synchronization::IFactory<Quillet::Synchronization::SynchronizerBase::Triggers>;
using SettingsFactory =
    Quillet::Synchronization::IFactory<Quillet::Synchronization::CloudStorageSynchronizer::Settings>;

// One metadata synchroniser per profile, returned uninitialised.
class ProfileDataSynchronizerFactory final
    : public Quillet::Synchronization::IFactory<
          ProfilePtr, std::shared_ptr<Quillet::Synchronization::ISynchronizerOf<ProfilePtr>>> {
public:
    ProfileDataSynchronizerFactory(
        std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud,
        std::shared_ptr<TriggerListFactory> triggerFactory, std::shared_ptr<SettingsFactory> settingsFactory);

    // Asks for the triggers, then the settings.
    std::shared_ptr<Quillet::Synchronization::ISynchronizerOf<ProfilePtr>> Create(const ProfilePtr& profile) override;

private:
    std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud;
    std::shared_ptr<TriggerListFactory> triggerFactory;
    std::shared_ptr<SettingsFactory> settingsFactory;
};

} // namespace Quillet::Profiles::Synchronization::Metadata
