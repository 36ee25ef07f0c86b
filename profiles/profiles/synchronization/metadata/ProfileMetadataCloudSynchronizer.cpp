/*
 * Ties the profile's internal updates and the cloud framework's pulls to one cached commit.
 * GetLocal builds that commit on first use from the profile and its stored date, OnLocalChange
 * replaces it with a newly dated one, and SetLocal replaces it with the pulled one after applying
 * its entries. The subscription made in the constructor feeds OnLocalChange until Dispose or the
 * destructor removes it.
 */
#include "profiles/profiles/synchronization/metadata/ProfileMetadataCloudSynchronizer.h"

#include "profiles/profiles/ProfileExtensions.h"
#include "profiles/profiles/synchronization/ProfileCloudStorageExtensions.h"
#include "profiles/profiles/synchronization/metadata/LocalMetadataChange.h"

#include "libs/appservices/buildenv/BuildEnv.h"
#include "profiles/cloudstorage/Constants.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"

#include <stdexcept>

namespace Quillet::Profiles::Synchronization::Metadata {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::DateTime;
namespace Field = Quillet::CloudStorage::Constants::MetadataField;

namespace {

std::string AppVersion()
{
    const auto& env = HLDN::Core::BuildEnv::instance();
    return env.ContainsPref("BUILD_VERSION") ? env.GetBuildVersion().value_or("") : std::string();
}

} // namespace

ProfileMetadataCloudSynchronizer::Commit::Commit(IProfile& profile, const DateTime& date)
{
    const CloudStorage::MetadataMap metadata{
        {Field::LastModified, date.ToGeneralString()},
        {Field::DataFormatInt, std::string("1")},
        {Field::AppVersion, AppVersion()},
    };
    // The entries are turned into bytes here, so a commit is a snapshot: editing the profile
    // afterwards does not alter it.
    commit = std::make_shared<Quillet::Synchronization::Commit>(ProfileCloudData(profile).ToBytes(), metadata);
}

ProfileMetadataCloudSynchronizer::Commit::Commit(std::shared_ptr<Quillet::Synchronization::ICommit> inner)
    : commit(std::move(inner))
{
    if (!commit) {
        throw std::invalid_argument("commit");
    }
}

// The profile is copied rather than moved into the delegated call, because the last argument still
// dereferences it and C++ does not fix the order in which arguments are evaluated.
ProfileMetadataCloudSynchronizer::ProfileMetadataCloudSynchronizer(
    ProfilePtr profile, std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud,
    Triggers triggers, Settings settings)
    : ProfileMetadataCloudSynchronizer(profile, std::move(cloud), std::move(triggers), std::move(settings),
                                       ProfileCloudStorageExtensions::GetCloudResourcePath(*profile, "metadata"))
{
}

ProfileMetadataCloudSynchronizer::ProfileMetadataCloudSynchronizer(
    ProfilePtr profile, std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud,
    Triggers triggers, Settings settings, std::string remoteResourcePath)
    : CloudStorageSynchronizerOf<ProfilePtr>(profile, std::move(cloud), std::move(triggers), std::move(settings)),
      m_RemoteResourcePath(std::move(remoteResourcePath))
{
    // The profile outlives the subscription: Dispose, or at the latest the
    // destructor, removes it.
    m_Subscription = profile->onInternalUpdate().Add([this](const std::shared_ptr<IProfile>&) { OnLocalChange(); });
}

ProfileMetadataCloudSynchronizer::~ProfileMetadataCloudSynchronizer()
{
    // Empty when Dispose has already run, so the handler is not removed a second time. Otherwise
    // it must go now, since it captures this.
    if (m_Subscription) {
        Entity()->onInternalUpdate().Remove(*m_Subscription);
    }
}

std::string ProfileMetadataCloudSynchronizer::ToString() const
{
    return CloudStorageSynchronizer::ToString() + "[" + Entity()->Id() + "]";
}

void ProfileMetadataCloudSynchronizer::Dispose()
{
    CloudStorageSynchronizer::Dispose();
    // Taking the token out of the field leaves nothing for a second Dispose or the destructor to
    // remove.
    if (const auto token = std::exchange(m_Subscription, std::nullopt)) {
        Entity()->onInternalUpdate().Remove(*token);
    }
}

ProfileMetadataCloudSynchronizer::CommitPtr ProfileMetadataCloudSynchronizer::GetLocal()
{
    // Once built, the commit is returned as it is. A change to the profile's entries shows up only
    // after an internal update or a pull has replaced it.
    if (!commit) {
        DateTime date;
        const auto stored = Get<LocalMetadataChange>(*Entity());
        if (stored && !stored->lastModified.empty()) {
            try {
                date = DateTime::Parse(stored->lastModified);
            } catch (const std::exception&) {
                // An unreadable stored date counts as no local change.
                date = DateTime();
            }
        }
        commit = std::make_shared<Commit>(*Entity(), date);
    }
    return commit;
}

void ProfileMetadataCloudSynchronizer::OnLocalChange()
{
    using MH = CloudStorage::MetadataHolderExtensions;
    const DateTime t1 = m_Clock().AddSeconds(dateTimeEpsilon);
    // Read before the new date is stored: with no commit cached yet, GetLocal takes its date from
    // the stored one, which then still is that of the previous change.
    const DateTime current = MH::GetLastModifiedDateTime(*GetLocal());
    // With the clock at 12:00:00, t1 is 12:01:00. Against a commit of year 1 the result is
    // 12:01:00; against one of 12:05:00 it is 12:06:00, so a device whose clock lags still dates
    // its change after the commit it builds on.
    const DateTime date = t1 < current ? current.AddSeconds(dateTimeEpsilon) : t1;
    // Kept on the profile before the commit is built, and outside the record.
    GetOrCreate<LocalMetadataChange>(*Entity())->lastModified = date.ToGeneralString();
    commit = std::make_shared<Commit>(*Entity(), date);
}

void ProfileMetadataCloudSynchronizer::OnOutdatedClientSynchronizationException()
{
    throw std::logic_error(
        "ProfileMetadataCloudSynchronizer.OnOutdatedClientSynchronizationException is not implemented");
}

Task<void> ProfileMetadataCloudSynchronizer::SetLocal(CommitPtr pulled, CancellationToken)
{
    // A commit without data is read as empty text. If reading throws, neither the profile's
    // entries nor the cached commit have changed.
    const auto record = ProfileCloudData::FromBytes(pulled->Data().value_or(std::vector<std::uint8_t>{}));
    record->ApplyTo(*Entity());
    // Wrapping the pulled commit keeps the cloud's own date and metadata for later comparisons,
    // instead of dating the profile anew.
    commit = std::make_shared<Commit>(std::move(pulled));
    co_return;
}

ProfileDataSynchronizerFactory::ProfileDataSynchronizerFactory(
    std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud_,
    std::shared_ptr<TriggerListFactory> triggerFactory_, std::shared_ptr<SettingsFactory> settingsFactory_)
    : cloud(std::move(cloud_)), triggerFactory(std::move(triggerFactory_)), settingsFactory(std::move(settingsFactory_))
{
}

std::shared_ptr<Quillet::Synchronization::ISynchronizerOf<ProfilePtr>>
ProfileDataSynchronizerFactory::Create(const ProfilePtr& profile)
{
    // Two separate statements fix the order of the requests; as arguments of a single call their
    // order would be unspecified.
    auto triggers = triggerFactory->Create();
    auto settings = settingsFactory->Create();
    return std::make_shared<ProfileMetadataCloudSynchronizer>(profile, cloud, std::move(triggers), std::move(settings));
}

} // namespace Quillet::Profiles::Synchronization::Metadata
