/*
 * Runs the metadata synchroniser against a stubbed cloud and checks the profile's entries, the
 * cloud record and the date of the local commit. The first fixture makes synchronisers without
 * triggers and lets a test start each run through Run, while PutRemote and Remote reach the cloud
 * side directly. The restart test puts a file-backed profile manager underneath and builds it
 * twice over the same file. Both fixtures register the entry types and set the package name before
 * a synchroniser is made, because records name their entries by type and the resource path
 * contains the package name.
 */
#include "profiles/profiles/synchronization/metadata/ProfileMetadataCloudSynchronizer.h"

#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/CloudTestLoop.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileExtensions.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/profiles/UnknownProfileMetadata.h"
#include "profiles/profiles/storage/ProfileManagerStorer.h"
#include "profiles/profiles/synchronization/metadata/LocalMetadataChange.h"
#include "profiles/sync/stubs/CloudStorageServiceStubWithRefresh.h"

#include "libs/appservices/buildenv/BuildEnv.h"
#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/files/FileBaseDataStorage.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "platform/core/DateTime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/TestFolder.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/os/AndroidBridge.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillet::Profiles::Synchronization::Metadata {
namespace {

namespace CS = Quillet::CloudStorage;
namespace QS = Quillet::Synchronization;
using CS::Testing::Await;
using CS::Utilities::EncodingUtility;
using MH = CS::MetadataHolderExtensions;
using Platform::Core::DateTime;
using SyncState = QS::SynchronizationState;

// Deriving from IProfileCloudMetadata is all that makes ProfileCloudData take this entry into a
// record and ApplyTo drop it from the profile on a pull.
class CloudAvatar : public IProfileCloudMetadata {
public:
    CloudAvatar() = default;
    explicit CloudAvatar(std::string e) : emote(std::move(e)) {}
    std::string emote;
    void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("emote", emote); }
};

// A second cloud type, so that tests can see both the order of the entries and their concrete
// types survive the way through JSON.
class CloudCulture : public IProfileCloudMetadata {
public:
    CloudCulture() = default;
    explicit CloudCulture(std::string n) : name(std::move(n)) {}
    std::string name;
    void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("name", name); }
};

// An entry that stays on the device.
class LocalBirthday : public IProfileMetadata {
public:
    LocalBirthday() = default;
    explicit LocalBirthday(int y) : year(y) {}
    int year = 0;
    void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("year", year); }
};

void RegisterEntryTypes()
{
    using Platform::Core::TypeRegistry;
    RegisterTypes();
    HLDN::Persistence::RegisterPersistenceTypes();
    // The cloud types are registered under the element type of the record's list, the birthday
    // under the general one. The name is namespace and class joined by a dot, the same pair that a
    // record holds as "ns" and "class".
    TypeRegistry::Register<CloudAvatar, IProfileCloudMetadata>("Quillet.Profiles.Testing.CloudAvatar");
    TypeRegistry::Register<CloudCulture, IProfileCloudMetadata>("Quillet.Profiles.Testing.CloudCulture");
    TypeRegistry::Register<LocalBirthday, IProfileMetadata>("Quillet.Profiles.Testing.LocalBirthday");
}

// The entries as text, in list order, for comparisons.
std::vector<std::string> Describe(const std::vector<std::shared_ptr<IProfileMetadata>>& entries)
{
    std::vector<std::string> out;
    for (const auto& entry : entries) {
        // Asked first, because the casts below fail on an empty slot too and it would come out as
        // "other".
        if (!entry) {
            out.push_back("none");
        } else if (auto a = std::dynamic_pointer_cast<CloudAvatar>(entry)) {
            out.push_back("avatar " + a->emote);
        } else if (auto c = std::dynamic_pointer_cast<CloudCulture>(entry)) {
            out.push_back("culture " + c->name);
        } else if (auto b = std::dynamic_pointer_cast<LocalBirthday>(entry)) {
            out.push_back("birthday " + std::to_string(b->year));
        } else if (std::dynamic_pointer_cast<LocalMetadataChange>(entry)) {
            out.push_back("local change");
        } else {
            out.push_back("other");
        }
    }
    return out;
}

struct Cloud {
    // The service is initialised from this field, so store has to be declared before it. Copies of
    // a Cloud share both through the pointers; a newly constructed one starts with its own store.
    std::shared_ptr<CS::Stubs::CloudStorageStub> store = std::make_shared<CS::Stubs::CloudStorageStub>();
    std::shared_ptr<QS::Stubs::CloudStorageServiceStubWithRefresh> service =
        std::make_shared<QS::Stubs::CloudStorageServiceStubWithRefresh>(
            "owner", std::make_shared<CS::Stubs::NetworkStub>(0.1f), store);
};

class ProfileMetadataCloudSynchronizerTest : public ::testing::Test {
protected:
    ProfileMetadataCloudSynchronizerTest()
    {
        RegisterEntryTypes();
        // Becomes the middle part of the resource path, as in "p1/com.example.app/metadata".
        Platform::Os::AndroidBridge::SetPackageName("com.example.app");
        auto& env = HLDN::Core::BuildEnv::instance();
        // The build environment is shared by the whole process, so its values are kept here and
        // put back by the destructor.
        savedEnv = env.Dict;
        // Gives the commits a known app_version; without the entry, AppVersion would return an
        // empty string.
        env.Dict["BUILD_VERSION"] = Platform::Io::SerialValue::String("4.5.6");
        loop.Step(CS::Testing::kFrame);
        sync = Make(profile);
    }
    ~ProfileMetadataCloudSynchronizerTest() override
    {
        // Covers each synchroniser that came from Make, also those no longer held in sync. One
        // that a test has already disposed holds no subscription any more, so nothing is removed
        // twice.
        for (const auto& made : synchronizers) {
            made->Dispose();
        }
        HLDN::Core::BuildEnv::instance().Dict = savedEnv;
    }

    std::shared_ptr<ProfileMetadataCloudSynchronizer> Make(const std::shared_ptr<Profile>& p)
    {
        auto made = std::make_shared<ProfileMetadataCloudSynchronizer>(
            p, cloud.service, QS::SynchronizerBase::Triggers{}, QS::CloudStorageSynchronizer::Settings{});
        made->Initialize();
        synchronizers.push_back(made);
        return made;
    }
    SyncState Run(ProfileMetadataCloudSynchronizer& s, SyncState from) { return Await(loop, s.Synchronize(from, {})); }
    // Looks at the path of the current sync. A second device is visible here only when its profile
    // has the same id.
    std::shared_ptr<CS::Models::ReadResult> Remote()
    {
        return Await(loop, cloud.service->Read(sync->RemoteResourcePath(), nullptr, {}));
    }
    // Goes past the synchroniser, so the text can be one that ProfileCloudData would not write. It
    // too uses the path of sync, which must be set beforehand.
    void PutRemote(const std::string& text)
    {
        auto request = std::make_shared<CS::Models::CreateRequest>();
        request->File = EncodingUtility::GetBytes(text);
        Await(loop, cloud.service->Create(request, sync->RemoteResourcePath(), nullptr, {}));
    }
    static std::string LastModified(QS::ICommit& commit) { return MH::GetLastModified(commit); }

    std::map<std::string, Platform::Io::SerialValue> savedEnv;
    Cloud cloud;
    std::shared_ptr<Profile> profile = std::make_shared<Profile>("p1", "Ann");
    std::shared_ptr<ProfileMetadataCloudSynchronizer> sync;
    std::vector<std::shared_ptr<ProfileMetadataCloudSynchronizer>> synchronizers;
    Platform::Testing::LogCapture log;
    Platform::Testing::TestLoop loop;
};

TEST_F(ProfileMetadataCloudSynchronizerTest, BeforeAnyChangeTheLocalCommitIsOfYearOneWithFormatAndVersion)
{
    EXPECT_EQ(sync->RemoteResourcePath(), "p1/com.example.app/metadata");
    EXPECT_EQ(sync->ToString(), "ProfileMetadataCloudSynchronizer[p1]");

    const auto local = sync->GetLocal();
    const auto metadata = local->Metadata();
    ASSERT_EQ(metadata->size(), 3u);
    // No internal update has happened, so the profile has no stored date and the commit carries a
    // default DateTime.
    EXPECT_EQ(*metadata->Find("last-modified"), std::optional<std::string>("01/01/0001 00:00:00"));
    EXPECT_EQ(*metadata->Find("data_format_int"), std::optional<std::string>("1"));
    EXPECT_EQ(*metadata->Find("app_version"), std::optional<std::string>("4.5.6"));
    EXPECT_EQ(sync->GetLocal(), local) << "built once, then kept";

    // No cloud entries: a record with an empty array, and local entries stay out.
    profile->Metadata().push_back(std::make_shared<LocalBirthday>(2019));
    // Built directly, since GetLocal would go on returning the commit cached before the birthday
    // was added.
    const std::string text =
        EncodingUtility::GetString(*ProfileMetadataCloudSynchronizer::Commit(*profile, DateTime()).Data());
    EXPECT_NE(text.find("\"data\":[]"), std::string::npos) << text;
    EXPECT_EQ(text.find("2019"), std::string::npos) << text;
}

TEST_F(ProfileMetadataCloudSynchronizerTest, ALocalChangeIsDatedAMinuteAheadOfTheClockOrOfALaterPulledCommit)
{
    DateTime now(2026, 12, 20, 12, 0, 0, Platform::Core::DateTimeKind::Utc);
    // The clock is captured by reference, so a test can move the time by assigning to its
    // variable.
    sync->SetClock([&now] { return now; });
    profile->Metadata().push_back(std::make_shared<CloudAvatar>("fox"));
    profile->InternalUpdate();
    // The commit before is of year 1, so the clock decides: 12:00:00 plus the lead of 60 seconds.
    EXPECT_EQ(LastModified(*sync->GetLocal()), "12/20/2026 12:01:00");
    const auto data = ProfileCloudData::FromBytes(*sync->GetLocal()->Data());
    EXPECT_EQ(Describe({data->data.begin(), data->data.end()}), (std::vector<std::string>{"avatar fox"}));

    // A fresh device pulls a cloud copy; a change five minutes before the pulled
    // commit's date is dated a minute after it.
    PutRemote(EncodingUtility::GetString(ProfileCloudData(*profile).ToBytes()));
    // The same id as the fixture's profile gives the same resource path, so this device finds the
    // record just written.
    auto other = std::make_shared<Profile>("p1", "Ann");
    const auto device = Make(other);
    EXPECT_EQ(Run(*device, SyncState::None), SyncState::Synchronized);
    // The date comes with the pulled copy and is not known in advance, so the checks below are
    // relative to it.
    const DateTime pulled = MH::GetLastModifiedDateTime(*device->GetLocal());
    DateTime before = pulled.AddSeconds(-300);
    device->SetClock([&before] { return before; });
    other->InternalUpdate();
    // The clock's candidate is 300 seconds before the pulled date plus 60, thus 240 before it.
    // That is earlier than the current commit, so the new date is the pulled one plus 60.
    EXPECT_EQ(LastModified(*device->GetLocal()), pulled.AddSeconds(60).ToGeneralString());

    // With the clock past it, the clock's minute wins again.
    before = pulled.AddSeconds(3600);
    other->InternalUpdate();
    // The current commit now stands at 60 seconds after the pull. The clock's candidate, 3600 plus
    // 60, is later and is taken.
    EXPECT_EQ(LastModified(*device->GetLocal()), pulled.AddSeconds(3660).ToGeneralString());
}

TEST_F(ProfileMetadataCloudSynchronizerTest, APullReplacesOnlyTheCloudEntriesAndDropsEmptyOnes)
{
    ProfileCloudData record;
    // The empty slot in the middle is written into the record too, so the check in ApplyTo has
    // something to leave out when it appends.
    record.data = {std::make_shared<CloudCulture>("fr-FR"), nullptr, std::make_shared<CloudAvatar>("owl")};
    PutRemote(EncodingUtility::GetString(record.ToBytes()));

    profile->Metadata() = {std::make_shared<LocalBirthday>(2018), std::make_shared<CloudAvatar>("fox"), nullptr,
                           std::make_shared<LocalBirthday>(2019), std::make_shared<CloudCulture>("en-GB")};
    EXPECT_EQ(Run(*sync, SyncState::None), SyncState::Synchronized);
    // The fox, the empty slot and en-GB go, and the birthdays keep their order. Culture precedes
    // avatar because the record's order counts, not the order the profile had.
    EXPECT_EQ(Describe(profile->Metadata()),
              (std::vector<std::string>{"birthday 2018", "birthday 2019", "culture fr-FR", "avatar owl"}));

    // The pulled commit is the local one now: nothing more moves.
    const auto remote = Remote();
    // Zero shows that SetLocal kept the pulled commit's date; a commit dated anew would compare as
    // different.
    EXPECT_EQ(sync->GetLocal()->CompareTo(QS::Commit(*remote->Metadata())), 0);
    EXPECT_EQ(Run(*sync, SyncState::Synchronized), SyncState::Synchronized);
    // The identifier from before the second run is compared with the present one to see that this
    // run wrote nothing.
    EXPECT_EQ(MH::GetIdentifier(*Remote()), MH::GetIdentifier(*remote));
}

// A newer build's entry type reaches this one through the cloud record: it is
// kept as it came, replaces the copy the profile's own file had kept (no longer
// known there as a cloud entry) and goes back to the cloud unchanged.
TEST_F(ProfileMetadataCloudSynchronizerTest, AnEntryOfANewerBuildGoesBackToTheCloudAsItCame)
{
    // Laid out exactly as ToBytes writes it, because the test ends by comparing whole texts.
    const std::string newer =
        R"({"data":[{"rid":1000},{"rid":1001}],"references":{"version":2,"RefIds":[)"
        R"({"rid":1000,"type":{"class":"CloudAvatar","ns":"Quillet.Profiles.Testing","asm":"Zovudedu"},"data":{"emote":"owl"}},)"
        R"({"rid":1001,"type":{"class":"Later","ns":"X","asm":"Newer"},"data":{"v":[1,2]}}]}})";
    PutRemote(newer);
    // Has the type of the record's second entry but other data, [0] against [1,2], so the two
    // copies can be told apart after the pull.
    auto kept = std::make_shared<UnknownProfileMetadata>();
    kept->type = Platform::Io::SerialText::FromJson(R"({"class":"Later","ns":"X","asm":"Newer"})");
    kept->data = Platform::Io::SerialText::FromJson(R"({"v":[0]})");
    profile->Metadata() = {std::make_shared<LocalBirthday>(2018), kept, std::make_shared<CloudAvatar>("fox")};
    EXPECT_EQ(Run(*sync, SyncState::None), SyncState::Synchronized);
    // The fox goes as a cloud entry and the kept copy because its type name matches one in the
    // record. "other" is therefore the record's own entry, appended last.
    EXPECT_EQ(Describe(profile->Metadata()), (std::vector<std::string>{"birthday 2018", "avatar owl", "other"}));
    // Equal texts also prove which copy survived: the profile's old one would have brought [0]
    // back.
    EXPECT_EQ(EncodingUtility::GetString(ProfileCloudData(*profile).ToBytes()), newer);
}

TEST_F(ProfileMetadataCloudSynchronizerTest, PulledTextThatIsNoRecordFaultsAndLeavesTheProfileUntouched)
{
    // The second case is valid JSON with a number where the list belongs. Read as a record without
    // entries, it would make ApplyTo drop the fox.
    const char* cases[] = {"not json", "{\"data\": 5}", "[1, 2]", ""};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Cloud fresh;
        // Each case uses the same profile id and so the same path; a store of its own keeps the
        // previous case's text out of it.
        cloud = fresh;
        auto p = std::make_shared<Profile>("p1", "Ann");
        p->Metadata().push_back(std::make_shared<CloudAvatar>("fox"));
        const auto s = Make(p);
        sync = s;
        PutRemote(text);
        // Asking now builds and caches the commit, which gives the comparison of pointers after
        // the run its meaning.
        const auto before = s->GetLocal();

        EXPECT_EQ(Run(*s, SyncState::None), SyncState::Faulted) << "a fault, never a success";
        ASSERT_NE(s->Fault(), nullptr);
        EXPECT_EQ(Describe(p->Metadata()), (std::vector<std::string>{"avatar fox"}));
        // SetLocal assigns the commit as its last step, so a record that cannot be read leaves the
        // earlier pointer in place.
        EXPECT_EQ(s->GetLocal(), before);
        EXPECT_TRUE(log.Contains("ProfileMetadataCloudSynchronizer[p1].Synchronize: unexpected error"));
    }
}

TEST_F(ProfileMetadataCloudSynchronizerTest, AChangeReachesTheCloudWithoutStoreKeysAndASecondDeviceGetsIt)
{
    profile->Metadata() = {std::make_shared<LocalBirthday>(2019), std::make_shared<CloudAvatar>("fox"),
                           std::make_shared<CloudCulture>("de-DE")};
    // Dates the change and stores that date on the profile. Without it, the check for
    // LocalMetadataChange in the pushed text would have nothing to catch.
    profile->InternalUpdate();
    EXPECT_EQ(Run(*sync, SyncState::None), SyncState::Synchronized);

    const auto remote = Remote();
    EXPECT_EQ(*remote->Metadata()->Find("data_format_int"), std::optional<std::string>("1"));
    EXPECT_EQ(*remote->Metadata()->Find("app_version"), std::optional<std::string>("4.5.6"));
    const std::string text = EncodingUtility::GetString(remote->File);
    // The stored date derives from IProfileMetadata alone, so the cast that collects the cloud
    // entries passes it over.
    EXPECT_EQ(text.find("LocalMetadataChange"), std::string::npos) << "the local date stays on the device";
    EXPECT_EQ(text.find("2019"), std::string::npos);

    auto other = std::make_shared<Profile>("p1", "");
    other->Metadata().push_back(std::make_shared<LocalBirthday>(2020));
    // This device has never changed its entries, so its commit is of year 1 and the cloud's copy
    // wins. Its own birthday stays in front of the pulled entries.
    EXPECT_EQ(Run(*Make(other), SyncState::None), SyncState::Synchronized);
    EXPECT_EQ(Describe(other->Metadata()), (std::vector<std::string>{"birthday 2020", "avatar fox", "culture de-DE"}));
}

TEST_F(ProfileMetadataCloudSynchronizerTest, AfterDisposalAChangeDatesNothing)
{
    // Forces the commit to exist before disposal, so that the same pointer afterwards means it was
    // not replaced.
    const auto before = sync->GetLocal();
    sync->Dispose();
    profile->Metadata().push_back(std::make_shared<CloudAvatar>("fox"));
    profile->InternalUpdate();
    EXPECT_EQ(sync->GetLocal(), before);
    // OnLocalChange would have created this entry, so its absence shows that the handler no longer
    // runs.
    EXPECT_EQ(Get<LocalMetadataChange>(*profile), nullptr);
}

TEST_F(ProfileMetadataCloudSynchronizerTest, TheFactoryAsksForTriggersThenSettingsAndDoesNotInitialise)
{
    std::vector<std::string> asked;
    auto triggers = std::make_shared<QS::FuncFactory<QS::SynchronizerBase::Triggers>>([&] {
        asked.push_back("triggers");
        return QS::SynchronizerBase::Triggers{};
    });
    auto settings = std::make_shared<QS::FuncFactory<QS::CloudStorageSynchronizer::Settings>>([&] {
        asked.push_back("settings");
        return QS::CloudStorageSynchronizer::Settings{};
    });
    ProfileDataSynchronizerFactory factory(cloud.service, triggers, settings);
    const auto made = std::dynamic_pointer_cast<ProfileMetadataCloudSynchronizer>(factory.Create(profile));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"triggers", "settings"}));
    EXPECT_EQ(made->State(), SyncState::None);
    // Made by the factory and not through Make, so the fixture's destructor does not know it.
    made->Dispose();
}

// One run of the application over the stored profile state: the manager, its
// storer over the file, and a synchroniser for the profile.
struct AppRun {
    std::shared_ptr<HLDN::Persistence::FileBaseDataStorage> store;
    std::shared_ptr<ProfileManager> manager = std::make_shared<ProfileManager>(4);
    std::shared_ptr<Storage::ProfileManagerStorer> storer;

    explicit AppRun(const std::filesystem::path& file)
        : store(std::make_shared<HLDN::Persistence::FileBaseDataStorage>(
              std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                  std::make_shared<HLDN::Persistence::JsonSerializor>(), file)))
    {
        // The first run starts without a file. In a later run the stored state is loaded before
        // the storer is created over it.
        if (std::filesystem::exists(file)) {
            store->Load();
        }
        storer = std::make_shared<Storage::ProfileManagerStorer>(manager, manager, store);
        storer->Initialize();
    }
    ~AppRun() { storer->Dispose(); }
};

class MetadataRestartTest : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        RegisterEntryTypes();
        Platform::Os::AndroidBridge::SetPackageName("com.example.app");
        loop.Step(CS::Testing::kFrame);
    }
    // Unlike Make, this neither initialises nor records the synchroniser; the test runs and
    // disposes it itself.
    std::shared_ptr<ProfileMetadataCloudSynchronizer> Sync(const std::shared_ptr<IProfile>& p)
    {
        return std::make_shared<ProfileMetadataCloudSynchronizer>(p, cloud.service, QS::SynchronizerBase::Triggers{},
                                                                  QS::CloudStorageSynchronizer::Settings{});
    }
    // Belongs to the fixture and so outlives both runs, as the real cloud outlives a restart.
    Cloud cloud;
    Platform::Testing::TestLoop loop;
};

TEST_F(MetadataRestartTest, AChangeNotPushedBeforeTheAppStoppedStillWinsAfterARestart)
{
    const auto file = Folder() / "profiles.json";
    std::string path;
    {
        // The enclosing block ends the first run. Its manager and profile objects are gone
        // afterwards, so the second run can learn of the change only from the file.
        AppRun first(file);
        auto ann = std::make_shared<Profile>("p1", "Ann");
        ann->Metadata().push_back(std::make_shared<CloudAvatar>("fox"));
        first.manager->Add(ann);
        // Made before the update below, because the constructor is what subscribes to the
        // profile's changes.
        const auto sync = Sync(ann);
        path = sync->RemoteResourcePath();
        ann->InternalUpdate();
        // Puts the fox into the cloud, so that the second run meets a dated copy it has to beat.
        EXPECT_EQ(Await(loop, sync->Synchronize(SyncState::None, {})), SyncState::Synchronized);

        // Offline: the child picks another avatar, and the app stops before a push.
        Get<CloudAvatar>(*ann)->emote = "owl";
        // Stores the new date on the profile, so that the save below writes it to the file
        // together with the owl.
        ann->InternalUpdate();
        first.manager->Update(ann);
        first.store->Save();
        // Disposed without another Synchronize: the cloud still holds the fox and only the file
        // knows the owl.
        sync->Dispose();
    }

    AppRun second(file);
    const auto ann = second.manager->Get("p1");
    ASSERT_NE(ann, nullptr);
    // Has no commit yet, so GetLocal parses the date stored by the first run. Without that date
    // the commit would be of year 1 and a pull would bring the fox back.
    const auto sync = Sync(ann);
    EXPECT_EQ(Await(loop, sync->Synchronize(SyncState::None, {})), SyncState::Synchronized);
    EXPECT_EQ(Get<CloudAvatar>(*ann)->emote, "owl") << "the stored change was pushed, not undone by a pull";
    const auto remote = Await(loop, cloud.service->Read(path, nullptr, {}));
    const auto record = ProfileCloudData::FromBytes(remote->File);
    // The avatar is the only cloud entry; the stored date on the profile must not be counted here.
    ASSERT_EQ(record->data.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<CloudAvatar>(record->data[0])->emote, "owl");
    sync->Dispose();
}

} // namespace
} // namespace Quillet::Profiles::Synchronization::Metadata
