/*
 * Checks the profile entries, their storage and the default-value patcher through their public
 * calls. The first tests work on profiles in memory. The store tests then run whole starts of the
 * services, each with a new container and store over one file in a test folder, so only what
 * reached the disk carries over. The last test runs the patcher against a counting double of the
 * synchronised manager. The data folder path and the text lookup are shared by the whole process,
 * so the tests that set them also reset them.
 */
#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/ProfileManagerInstaller.h"
#include "accounts/profiles/ProfileManagerStorer.h"
#include "accounts/profiles/ProfileSettingsPatcher.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileExtensions.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/synchronization/ISyncProfileManager.h"

#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "platform/async/TaskLoop.h"
#include "platform/di/DiContainer.h"
#include "platform/io/Files.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles {
namespace {

namespace QP = Quillet::Profiles;
namespace Ext = ProfileExtensions;

// The code follows from the id, so "g7" gives "C-g7", and the name is the same unless given. Two
// groups built from different ids therefore differ in id and code.
GroupInfo Group(const std::string& id, const std::string& name = "Class")
{
    GroupInfo group;
    group.id = id;
    group.name = name;
    group.code = "C-" + id;
    return group;
}

std::shared_ptr<ProfileSettings> Settings(const std::string& culture, const std::string& avatar,
                                          const std::string& version)
{
    auto settings = std::make_shared<ProfileSettings>();
    settings->SetCultureName(culture);
    settings->SetAvatar(avatar);
    settings->SetVersion(version);
    return settings;
}

TEST(ProfileSettingsTest, CultureAndAvatarDecideEqualityAndHashTheVersionDoesNot)
{
    struct Case {
        const char* name;
        std::shared_ptr<ProfileSettings> a, b;
        bool equal;
    };
    // The differing field is isolated in each row, so a failure points at the field that was
    // wrongly counted or wrongly ignored.
    const Case cases[] = {
        {"only the version differs", Settings("fr-FR", "Fox", "1"), Settings("fr-FR", "Fox", "2"), true},
        {"both absent", Settings("", "", ""), Settings("", "", "9"), true},
        {"another culture", Settings("fr-FR", "Fox", "1"), Settings("en-GB", "Fox", "1"), false},
        {"the avatar's letter case", Settings("fr-FR", "Fox", "1"), Settings("fr-FR", "fox", "1"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a->Equals(*c.b), c.equal);
        // The operator is checked beside Equals because callers can use either and both must
        // agree.
        EXPECT_EQ(*c.a == *c.b, c.equal);
        // Hashes are compared for equal pairs only: equal settings must share a hash, while
        // unequal ones are allowed to collide.
        if (c.equal) {
            EXPECT_EQ(c.a->GetHashCode(), c.b->GetHashCode());
        }
    }
    EXPECT_FALSE(Settings("", "", "")->Equals(ProfileGroupMetadata())) << "another entry type";
    // The cast selects the pointer overload, where null has to compare unequal rather than be
    // dereferenced.
    EXPECT_FALSE(Settings("", "", "")->Equals(static_cast<const ProfileSettings*>(nullptr)));
    EXPECT_EQ(Settings("", "", "")->GetHashCode(), 0u) << "absent texts count 0";
}

TEST(ProfileExtensionsTest, AReadAppendsOneEntryThatLaterReadsAndWritesReuse)
{
    QP::Profile profile("p1", "Ann");
    // The profile starts without entries, so this read has to append the settings entry that the
    // next line counts.
    EXPECT_EQ(Ext::GetCultureName(profile), "");
    ASSERT_EQ(profile.Metadata().size(), 1u);
    Ext::SetAvatar(profile, "Owl");
    EXPECT_EQ(Ext::GetCultureName(profile), "");
    EXPECT_EQ(profile.Metadata().size(), 1u) << "the same settings entry";
    EXPECT_EQ(Ext::GetAvatar(profile), "Owl");

    // The culture is stored by name and made again on each GetCulture, which is why the round trip
    // is compared by name.
    Ext::SetCulture(profile, Platform::Os::CultureInfo("fr-FR"));
    EXPECT_EQ(Ext::GetCulture(profile).Name(), "fr-FR");
    Ext::SetCultureName(profile, "");
    EXPECT_THROW(Ext::GetCulture(profile), Platform::Os::CultureNotFoundException) << "no culture to make";
    // Setting an unknown name succeeds; the error appears only when GetCulture tries to make a
    // culture from it.
    Ext::SetCultureName(profile, "xx-NOPE-42");
    EXPECT_THROW(Ext::GetCulture(profile), Platform::Os::CultureNotFoundException) << "an unknown name";
}

TEST(ProfileExtensionsTest, AProfileInTheLocalClassIsOfflineAndOneWithoutClassesOnline)
{
    struct Case {
        const char* name;
        std::vector<GroupInfo> groups;
        bool online;
    };
    // One local class is enough to make a profile offline, even beside a real one such as "g7".
    // The local rows keep the default name "Class", so the id alone must decide.
    const Case cases[] = {
        {"no class", {}, true},
        {"a real class", {Group("g7")}, true},
        {"local and a real class", {Group("g7"), Group("local")}, false},
        {"only local", {Group("local")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QP::Profile profile("p", "");
        Ext::SetGroups(profile, c.groups);
        EXPECT_EQ(Ext::IsOnline(profile), c.online);
    }

    QP::Profile profile("p", "");
    // The lookup has to be in place before AddLocalGroup, since the label is fetched when the
    // group is made. It is cleared straight afterwards so that it does not leak into other tests;
    // the name checked below shows that the text was stored in the group.
    Ext::SetTextLookup([](const std::string& key) { return key == Ext::LocalClassLabelKey ? "My device" : key; });
    Ext::AddLocalGroup(profile);
    Ext::SetTextLookup(nullptr);
    // Keeps the address of the profile's own list, to show later that SetGroups refills that
    // object instead of replacing it.
    const std::vector<GroupInfo>* list = &Ext::GetGroups(profile);
    // Fatal on purpose, because front() on an empty vector is undefined.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().id, "local");
    EXPECT_EQ(list->front().name, "My device");
    EXPECT_EQ(list->front().code, "");
    Ext::SetGroups(profile, {Group("a"), Group("b")});
    // Code that holds a reference from GetGroups depends on this: it sees the new classes after a
    // SetGroups call. References to single elements do not have that guarantee, as the list is
    // emptied first.
    EXPECT_EQ(&Ext::GetGroups(profile), list) << "the same list, emptied and refilled";
    EXPECT_EQ(list->size(), 2u);
    EXPECT_TRUE(Ext::IsOnline(profile)) << "no local class left";
}

// The same two classes in another order count as a different list, and another entry type is
// unequal rather than an error.
TEST(ProfileGroupMetadataTest, ListsEqualElementByElementInOrder)
{
    ProfileGroupMetadata ab, ab2, ba;
    ab.SetGroups({Group("a"), Group("b")});
    ab2.SetGroups({Group("a"), Group("b")});
    ba.SetGroups({Group("b"), Group("a")});
    EXPECT_TRUE(ab.Equals(ab2));
    EXPECT_FALSE(ab.Equals(ba));
    EXPECT_FALSE(ab.Equals(ProfileSettings()));
}

// Gives each test its own data folder and lets it start the services repeatedly over the same
// file.
class ProfileStoreTest : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        // The base class comes first because the next line already needs its folder. TearDown runs
        // in the reverse order, so the data folder is reset before the test folder is torn down.
        TestFolder::SetUp();
        Platform::Io::DataFolder::SetPath(Folder());
        // Every Start registers the types again through the installer, so registration has to
        // tolerate being repeated.
        RegisterProfileMetadataTypes();
    }
    void TearDown() override
    {
        Platform::Io::DataFolder::Reset();
        TestFolder::TearDown();
    }
    // Each call makes a separate store object, so a second run sees only what the first one saved
    // to disk. Without a file there is nothing to load and the store starts empty.
    std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> Store()
    {
        auto store = std::make_shared<AccountServices::Storage::FileBaseStorageWithId>(
            "accounts", std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                            std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(), File()));
        if (std::filesystem::exists(File())) {
            store->Load();
        }
        return store;
    }
    std::filesystem::path File() const { return Folder() / "data" / "accounts.json"; }
    // One start of the services: the collection restored into a new manager.
    std::shared_ptr<QP::ProfileManager> Start(const std::shared_ptr<HLDN::Persistence::IFullDataStorage>& store)
    {
        // Held in the fixture so that the storer stays alive while the test changes the returned
        // manager. A test disposes the old container before the next Start replaces it.
        container = std::make_shared<Platform::Di::DiContainer>();
        container->Install<ProfileOfflineManagerInstaller>(ProfileManagerInstaller::Settings{}, store);
        // The storer restores the collection here; a manager resolved without this step would
        // still be empty.
        container->Initialize();
        return container->Resolve<QP::ProfileManager>();
    }
    std::shared_ptr<Platform::Di::DiContainer> container;
};

TEST_F(ProfileStoreTest, ThePathIsTheProductFolderOfTheDataFolderAndTheProfilesFileName)
{
    const QP::Profile profile("42", "Ann");
    EXPECT_EQ(ProfileStorageUtility::ProfileStoragePath(profile, "geometry"),
              (Folder() / "geometry" / "profile_42.json").string());
    // The slash becomes an underscore, so "../x" yields "profile_.._x.json" inside the product
    // folder instead of a path that leaves it.
    const QP::Profile climbing("../x", "");
    EXPECT_EQ(ProfileStorageUtility::ProfileStoragePath(climbing, "geometry"),
              (Folder() / "geometry" / "profile_.._x.json").string())
        << "an id stays a file name";
}

TEST_F(ProfileStoreTest, TheCollectionOutlivesTheRunUnderItsKeyWithItsEntriesAndStartsEmptyWithoutIt)
{
    auto store = Store();
    // With this record the store is not empty, so the count of 0 below tests a missing collection
    // key rather than a missing store.
    store->SetString("UserType", "0"); // the shared store holds other records too
    auto first = Start(store);
    EXPECT_EQ(first->Count(), 0) << "no collection stored yet";
    EXPECT_EQ(first->Capacity(), 20);
    auto ann = std::make_shared<QP::Profile>("p1", "Ann");
    // The entries are filled before the profile is added, because the setters announce nothing;
    // the add and select are the changes that make the storer write them.
    Ext::SetAvatar(*ann, "Owl");
    Ext::SetCultureName(*ann, "fr-FR");
    Ext::SetGroups(*ann, {Group("g7", "CM1"), Group("local")});
    QP::AddAndSelect(*first, ann);
    // The storer writes into the store object, and this call brings that to the file which the
    // second start reads.
    store->Save();
    container->Dispose();

    const std::string text = Platform::Io::Files::ReadText(File()).value_or("");
    EXPECT_NE(text.find("\"profileManagerState\""), std::string::npos);
    // The names are matched exactly as stored. Registering the type under another name would leave
    // entries in existing files without a match.
    EXPECT_NE(text.find("\"class\":\"ProfileSettings\",\"ns\":\"Mirabon.AccountServices.Profiles\""), std::string::npos)
        << text;
    // An exact comparison: one extra permission bit for group or others fails it, and so does a
    // missing owner bit.
    EXPECT_EQ(std::filesystem::status(File()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "children's names: the owner's only";
    // The logs cover the whole first run, including the install, the change and the save.
    for (const auto& line : m_Logs) {
        EXPECT_EQ(line.second.find("Ann"), std::string::npos) << line.second;
    }

    auto second = Start(Store());
    ASSERT_EQ(second->Count(), 1);
    const auto restored = second->Current();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Nickname(), "Ann");
    EXPECT_EQ(Ext::GetAvatar(*restored), "Owl");
    EXPECT_EQ(Ext::GetCultureName(*restored), "fr-FR");
    ASSERT_EQ(Ext::GetGroups(*restored).size(), 2u);
    EXPECT_EQ(Ext::GetGroups(*restored)[0].name, "CM1");
    // Offline only because the class with id "local" came back; had the list been lost, a profile
    // without classes would count as online.
    EXPECT_FALSE(Ext::IsOnline(*restored));
    // Checked after the reads above on purpose: a read that failed to find its restored entry
    // would have appended a new one and raised the count to 3.
    EXPECT_EQ(restored->Metadata().size(), 2u) << "no entry added or lost";
    container->Dispose();
}

// An entry type of a newer build (here the group list under another name) is
// kept through a start that changes and saves the profile, and is still in the
// file for the start after it.
TEST_F(ProfileStoreTest, AnEntryTypeOfANewerBuildOutlivesAStartThatSavesTheProfile)
{
    auto store = Store();
    auto first = Start(store);
    auto ann = std::make_shared<QP::Profile>("p1", "Ann");
    Ext::SetAvatar(*ann, "Owl");
    Ext::SetGroups(*ann, {Group("g7", "CM1")});
    QP::AddAndSelect(*first, ann);
    store->Save();
    // Disposed before the file is edited, so that the first run cannot write over the change.
    container->Dispose();

    std::string text = Platform::Io::Files::ReadText(File()).value_or("");
    const std::string known = R"("class":"ProfileGroupMetadata")";
    // Fatal because replace would throw on npos. One replacement is enough, as the single profile
    // has a single group entry.
    ASSERT_NE(text.find(known), std::string::npos) << text;
    text.replace(text.find(known), known.size(), R"("class":"LaterGroups")");
    Platform::Io::Files::WriteText(File(), text);

    // This store is kept in a variable, unlike in the other restarts, because the test has to save
    // it afterwards.
    auto secondStore = Store();
    auto second = Start(secondStore);
    const auto restored = second->Current();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Metadata().size(), 2u) << "the unknown entry is kept";
    // Uses the plain Get, which only looks. Ext::GetGroups would append an empty group entry and
    // spoil the count of 2 expected after the third start.
    EXPECT_EQ(QP::Get<ProfileGroupMetadata>(*restored), nullptr) << "and not read as this build's groups";
    Ext::SetAvatar(*restored, "Fox");
    // SetAvatar alone is silent; Update announces the change, which makes the storer write the
    // collection again, unknown entry included.
    second->Update(restored);
    secondStore->Save();
    container->Dispose();

    // The raw text is searched because this build cannot read the entry through its own types:
    // both the type name and the class id inside it must have survived.
    const std::string saved = Platform::Io::Files::ReadText(File()).value_or("");
    EXPECT_NE(saved.find(R"("class":"LaterGroups")"), std::string::npos) << saved;
    EXPECT_NE(saved.find("g7"), std::string::npos) << "with its data";
    auto third = Start(Store());
    ASSERT_NE(third->Current(), nullptr);
    // Proves that the second run really saved, so the unknown entry outlived a rewrite and not
    // just an untouched file.
    EXPECT_EQ(Ext::GetAvatar(*third->Current()), "Fox");
    EXPECT_EQ(third->Current()->Metadata().size(), 2u);
    container->Dispose();
}

// A synchronised manager that counts its synchronisations and updates.
class CountingSyncManager final : public QP::Synchronization::ISyncProfileManager {
public:
    // A real manager does the work behind the double, so lookups, events and state behave as usual
    // and only the counters are added.
    std::shared_ptr<QP::ProfileManager> local = std::make_shared<QP::ProfileManager>(4);
    int synchronized = 0;
    int updated = 0;

    Platform::Async::Task<std::shared_ptr<QP::IProfile>> Synchronize(std::shared_ptr<QP::IProfile> profile,
                                                                     Platform::Async::CancellationToken) override
    {
        // Only the single-profile overload counts. It hands the profile back unchanged and does
        // not call Update, so the two counters stay independent.
        ++synchronized;
        co_return profile;
    }
    Platform::Async::Task<QP::ProfileList> Synchronize(Platform::Async::CancellationToken,
                                                       QP::Synchronization::CatchException) override
    {
        co_return local->Profiles();
    }
    Platform::Async::Task<std::shared_ptr<QP::IProfile>> SynchronizedCreate(std::string,
                                                                            Platform::Async::CancellationToken) override
    {
        // Creating is not supported by this double: it yields null and leaves the collection as it
        // was.
        co_return nullptr;
    }
    Platform::Async::Task<std::shared_ptr<QP::IProfile>> SynchronizedDelete(std::shared_ptr<QP::IProfile> p,
                                                                            Platform::Async::CancellationToken) override
    {
        co_return p;
    }
    QP::ProfileEvent& onAdded() override { return local->onAdded(); }
    QP::ProfileEvent& onRemoved() override { return local->onRemoved(); }
    QP::ProfileEvent& onUpdated() override { return local->onUpdated(); }
    QP::ProfileEvent& onSelected() override { return local->onSelected(); }
    int Capacity() const override { return local->Capacity(); }
    std::shared_ptr<QP::IProfile> Current() const override { return local->Current(); }
    void SetCurrent(const std::shared_ptr<QP::IProfile>& p) override { local->SetCurrent(p); }
    void Update(const std::shared_ptr<QP::IProfile>& p) override
    {
        // Counted before forwarding, and the forward matters because it lets the local manager
        // raise its own update event.
        ++updated;
        local->Update(p);
    }
    std::shared_ptr<QP::IProfile> Get(const std::string& id) const override { return local->Get(id); }
    int Count() const override { return local->Count(); }
    bool IsReadOnly() const override { return false; }
    void Add(const std::shared_ptr<QP::IProfile>& p) override { local->Add(p); }
    void Clear() override { local->Clear(); }
    bool Contains(const std::shared_ptr<QP::IProfile>& p) const override { return local->Contains(p); }
    void CopyTo(std::span<std::shared_ptr<QP::IProfile>> a, int i) const override { local->CopyTo(a, i); }
    bool Remove(const std::shared_ptr<QP::IProfile>& p) override { return local->Remove(p); }
    const QP::ProfileList& Profiles() const override { return local->Profiles(); }
    void SetState(const QP::ProfileManagerStatePtr& s) override { local->SetState(s); }
    QP::ProfileManagerStatePtr GetState() const override { return local->GetState(); }
    std::shared_ptr<Platform::Rx::IDisposable>
    Subscribe(const std::shared_ptr<Platform::Rx::IObserver<QP::ProfileManagerStatePtr>>& o) override
    {
        return local->Subscribe(o);
    }
};

// Adds nothing to the base class; the test uses the log lines it collects.
class ProfileSettingsPatcherTest : public Platform::Io::Testing::TestFolder {};

TEST_F(ProfileSettingsPatcherTest, OnlyWhatIsMissingIsSetAndOnlyAChangedProfileIsLoggedAndSynchronisedOnce)
{
    struct Case {
        const char* name;
        std::string avatar, culture;
        std::string expectAvatar, expectCulture;
        int updates;
    };
    // The defaults "Fox" and "en-GB" differ from the preset "Owl" and "fr-FR", so a value that was
    // wrongly overwritten shows at once. The last row fills two values and still expects 1 update,
    // not 2: the patcher works per profile, not per value.
    const Case cases[] = {
        {"an avatar, no culture: only the culture", "Owl", "", "Owl", "en-GB", 1},
        {"both set: nothing", "Owl", "fr-FR", "Owl", "fr-FR", 0},
        {"neither: both", "", "", "Fox", "en-GB", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The captured lines build up over the loop, so without this a row would also count the
        // lines of the rows before it.
        m_Logs.clear();
        // A new manager for each row starts both counters at 0.
        auto profiles = std::make_shared<CountingSyncManager>();
        auto profile = std::make_shared<QP::Profile>("p1", "Ann");
        Ext::SetAvatar(*profile, c.avatar);
        Ext::SetCultureName(*profile, c.culture);
        // Added before the patcher exists, so the test covers profiles that are already there when
        // Initialize runs.
        profiles->Add(profile);
        int internalUpdates = 0;
        // Attached after the setup, so only what the patcher causes is counted.
        profile->onInternalUpdate().Add([&](const std::shared_ptr<QP::IProfile>&) { ++internalUpdates; });
        ProfileSettingsPatcher patcher(
            profiles, [] { return std::string("Fox"); }, [] { return std::string("en-GB"); });
        patcher.Initialize();
        EXPECT_EQ(Ext::GetAvatar(*profile), c.expectAvatar);
        EXPECT_EQ(Ext::GetCultureName(*profile), c.expectCulture);
        EXPECT_EQ(profiles->synchronized, c.updates);
        EXPECT_EQ(profiles->updated, c.updates);
        EXPECT_EQ(internalUpdates, c.updates) << "the profile's own listeners";
        // The line names the profile by its id: a child's nickname stays out of the log.
        int lines = 0;
        for (const auto& line : m_Logs) {
            // Only a complete match counts, which leaves room for other log lines. The row with
            // nothing missing expects 0, so a profile that needs no defaults must not be
            // announced.
            lines += line.second == "===> Setting default values for profile p1" ? 1 : 0;
            EXPECT_EQ(line.second.find("Ann"), std::string::npos) << line.second;
        }
        EXPECT_EQ(lines, c.updates);
        // Ends the patcher's work before the manager and profile of this row go out of scope.
        patcher.Dispose();
    }
}

} // namespace
} // namespace Mirabon::AccountServices::Profiles
