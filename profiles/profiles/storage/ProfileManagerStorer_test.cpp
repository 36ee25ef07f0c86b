/*
 * Plays runs of the application one after another over one file. Within a run, the manager
 * publishes its states, the storer puts them into the store, and an explicit Save writes the store
 * out for the next run to load. AppRun does this wiring and counts the notifications, which lets
 * the tests tell a quiet restore from a real change. A run loads its store before it initialises
 * the storer, because Initialize reads the saved state from the store and not from the file.
 */
#include "profiles/profiles/storage/ProfileManagerStorer.h"

#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/ProfileTypes.h"

#include "libs/persistence/files/FileBaseDataStorage.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "platform/io/Files.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillet::Profiles::Storage {
namespace {

using HLDN::Persistence::FileBaseDataStorage;

// One run of the application: a store over the folder's file, a manager and its
// storer, started as the host starts them. The store's file is the JSON library's
// text unless another serial form is given.
struct AppRun {
    std::shared_ptr<FileBaseDataStorage> store;
    std::shared_ptr<ProfileManager> manager = std::make_shared<ProfileManager>(8);
    std::shared_ptr<ProfileManagerStorer> storer;
    // Counts the manager's onAdded calls, those raised during Initialize included.
    int added = 0;
    // Counts the store's change notifications from after the load onwards, so what Load itself
    // raises is left out.
    int writes = 0;

    AppRun(const std::filesystem::path& file, std::optional<ProfileManagerStorer::Settings> settings = std::nullopt,
           std::shared_ptr<HLDN::Persistence::ISerializor<std::string>> form =
               std::make_shared<HLDN::Persistence::JsonSerializor>())
        : store(std::make_shared<FileBaseDataStorage>(
              std::make_shared<HLDN::Persistence::ObjectFileStorer>(std::move(form), file)))
    {
        // A first run has no file yet, so the load is skipped and the store starts empty.
        if (std::filesystem::exists(file)) {
            store->Load();
        }
        // Both handlers are attached before Initialize so that they see what the restore raises.
        // They capture this, so a run has to stay where it was built and must not be copied or
        // moved.
        manager->onAdded().Add([this](const std::shared_ptr<IProfile>&) { ++added; });
        store->OnDataChanged().Add([this](HLDN::Persistence::IFullDataStorage&) { ++writes; });
        // The manager is passed twice: once as the target of the restored state, once as the
        // source of the states to store.
        storer = std::make_shared<ProfileManagerStorer>(manager, manager, store, settings);
        storer->Initialize();
    }

    // The manager holds its observers: the owner's Dispose lets both go.
    ~AppRun() { storer->Dispose(); }

    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (const auto& p : manager->Profiles()) {
            ids.push_back(p->Id());
        }
        return ids;
    }
};

class ProfileManagerStorerTest : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        RegisterTypes();
        HLDN::Persistence::RegisterPersistenceTypes();
    }
    std::filesystem::path File() const { return Folder() / "profiles.json"; }
};

TEST_F(ProfileManagerStorerTest, AFirstRunStoresAnEmptyState)
{
    AppRun first(File());
    EXPECT_EQ(first.manager->Count(), 0);
    EXPECT_EQ(first.manager->Current(), nullptr);
    ASSERT_TRUE(first.store->HasKey("profileManagerState"));
    const auto stored = first.store->Get<ProfileManagerState>("profileManagerState");
    // Read from the store in memory, as this test never saves: the entry comes from the state sent
    // on subscribing, which is also the single write counted below.
    EXPECT_TRUE(stored->profiles.empty());
    EXPECT_EQ(stored->current, "");
    EXPECT_EQ(first.writes, 1);
}

TEST_F(ProfileManagerStorerTest, ASavedStateComesBackInOrderWithItsCurrentAndIsWrittenBackOnce)
{
    {
        AppRun first(File());
        // "b" goes in before "a", and the current profile is the second one, so neither a sorted
        // list nor a fallback to the first profile could pass for a correct restore.
        first.manager->Add(std::make_shared<Profile>("b", "Bea"));
        first.manager->Add(std::make_shared<Profile>("a", "Ann"));
        first.manager->SetCurrent(first.manager->Get("a"));
        // The storer fills only the store; without this call the second run would find no file.
        first.store->Save();
    }
    AppRun second(File());
    EXPECT_EQ(second.Ids(), (std::vector<std::string>{"b", "a"}));
    ASSERT_NE(second.manager->Current(), nullptr);
    EXPECT_EQ(second.manager->Current()->Id(), "a");
    EXPECT_EQ(second.manager->Get("b")->Nickname(), "Bea");
    EXPECT_EQ(second.added, 0) << "a restore raises no onAdded";
    EXPECT_EQ(second.writes, 1) << "the restored state is written back once";
    EXPECT_EQ(second.store->Get<ProfileManagerState>("profileManagerState")->profiles.size(), 2u);
}

// An entry that holds nothing, left by a damaged or edited file, is left out with
// a warning, in the game's serial form and in the JSON library's: the saved
// profiles come back in order with their current one, and the file stays where
// it is. Read as a profile, the empty text failed the whole store, which was set
// aside, and the empty object came back as a profile "auto".
TEST_F(ProfileManagerStorerTest, AnEmptyEntryOfASavedListIsLeftOutAndTheOtherProfilesComeBack)
{
    const std::pair<const char*, std::shared_ptr<HLDN::Persistence::ISerializor<std::string>>> forms[] = {
        {"the game's form", std::make_shared<HLDN::Persistence::JsonUtilitySerializor>()},
        {"the JSON library's form", std::make_shared<HLDN::Persistence::JsonSerializor>()},
    };
    for (const auto& [formName, form] : forms) {
        for (const std::string empty : {"null", "\"\"", "{}"}) {
            SCOPED_TRACE(std::string(formName) + ", entry " + empty);
            // Drops the damaged file of the previous round, so that the first run starts empty in
            // each of the six combinations (two forms, three entries).
            std::filesystem::remove(File());
            {
                AppRun first(File(), std::nullopt, form);
                first.manager->Add(std::make_shared<Profile>("b", "Bea"));
                first.manager->Add(std::make_shared<Profile>("a", "Ann"));
                first.manager->SetCurrent(first.manager->Get("a"));
                first.store->Save();
            }
            std::string text = Platform::Io::Files::ReadText(File()).value_or("");
            const std::string list = "\"profiles\":[";
            const std::size_t at = text.find(list);
            ASSERT_NE(at, std::string::npos) << text;
            // Puts the entry right behind the opening bracket: with null the text becomes
            // "profiles":[null, followed by the saved entries. The comma is valid only because two
            // profiles follow it.
            text.insert(at + list.size(), empty + ",");
            Platform::Io::Files::WriteText(File(), text);

            // Forgets what the first run logged, so that the count below covers the restore alone.
            m_Logs.clear();
            // Built in place by emplace: the construction can sit inside the no-throw check while
            // the run lives on for the checks after it.
            std::optional<AppRun> second;
            ASSERT_NO_THROW(second.emplace(File(), std::nullopt, form));
            EXPECT_EQ(second->Ids(), (std::vector<std::string>{"b", "a"}));
            ASSERT_NE(second->manager->Current(), nullptr);
            EXPECT_EQ(second->manager->Current()->Id(), "a");
            EXPECT_EQ(CountLogs(Platform::Core::LogType::Warning), 1);
            EXPECT_TRUE(Strays({"profiles.json"}).empty()) << "nothing set aside";
        }
    }
}

TEST_F(ProfileManagerStorerTest, AnotherKeyLeavesTheDefaultKeyUntouched)
{
    {
        AppRun first(File(), ProfileManagerStorer::Settings{"other"});
        first.manager->Add(std::make_shared<Profile>("a", ""));
        EXPECT_EQ(first.storer->StorageKey(), "other");
        EXPECT_FALSE(first.store->HasKey("profileManagerState"));
        first.store->Save();
    }
    AppRun second(File(), ProfileManagerStorer::Settings{"other"});
    EXPECT_EQ(second.Ids(), (std::vector<std::string>{"a"}));
    // Checked again after a reload, which shows that the default key did not get into the file
    // either.
    EXPECT_FALSE(second.store->HasKey("profileManagerState"));
}

TEST_F(ProfileManagerStorerTest, AfterDisposeChangesNoLongerReachTheStore)
{
    AppRun run(File());
    run.manager->Add(std::make_shared<Profile>("a", ""));
    const int writes = run.writes;
    // The destructor of the run calls Dispose once more, so the storer has to accept a second
    // call.
    run.storer->Dispose();
    run.manager->Add(std::make_shared<Profile>("b", ""));
    EXPECT_EQ(run.manager->Count(), 2);
    EXPECT_EQ(run.writes, writes);
    // The store still holds the state from before Dispose, one profile, while the manager has two.
    EXPECT_EQ(run.store->Get<ProfileManagerState>("profileManagerState")->profiles.size(), 1u);
}

} // namespace
} // namespace Quillet::Profiles::Storage
