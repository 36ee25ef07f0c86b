/*
 * Runs the store manager against JSON files in a test folder and checks when stores are written,
 * skipped, recovered or forgotten. A typical test makes stores with Store, gives them to a manager
 * from Manager, raises application or scene events, and reads the saved ids back with
 * TakePersisted. The managers share one scripted clock, so a retry after a failed load costs no
 * real time. Because the events are global, a manager stays reachable by them until it is
 * disposed, which several tests rely on.
 */
#include "libs/persistence/storage/DataStorageManager.h"

#include "libs/persistence/MemoryDataStorage.h"
#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/storage/DataStorageManagerAdderAndRemover.h"
#include "libs/persistence/storage/DataStorageManagerScriptableProxy.h"
#include "libs/persistence/testing/TestRecords.h"

#include "platform/core/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Files.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace Mirabon::AccountServices::Storage {
namespace {

namespace fs = std::filesystem;
using HLDN::Persistence::IFullDataStorage;
using HLDN::Persistence::Testing::LevelStatus;
using Platform::Core::Application;
using Platform::Engine::SceneManager;
using Platform::Io::Files;
using Ids = std::vector<std::string>;

// The manager's clock: records each requested wait and runs what the test puts
// there (repairing the file, say) instead of sleeping.
class ScriptedClock : public Platform::Core::IClock {
public:
    double Now() const override { return now; }
    void WaitUntil(double seconds) override
    {
        // Recorded as a length, before the clock moves: at 100, a call with 102 records 2.
        waits.push_back(seconds - now);
        now = seconds;
        // Runs after the clock has jumped, so whatever the test does here happens before the
        // caller resumes from its wait.
        if (onWait) {
            onWait();
        }
    }
    double now = 100.0;
    std::vector<double> waits;
    std::function<void()> onWait;
};

class DataStorageManagerTest : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        HLDN::Persistence::Testing::RegisterTestRecords();
        // The scene test loads these two by name; empty scenes are enough because it only needs
        // their load and unload events.
        for (const char* scene : {"ScTower", "ScMenuChapter"}) {
            SceneManager::Register(scene, [](Platform::Engine::Scene&) {});
        }
    }
    void TearDown() override
    {
        // The managers are destroyed before the scenes are reset and the folder is torn down, so
        // none outlives what it works with.
        m_Managers.clear();
        // The simulated write failure is a static setting; turning it off here keeps it from
        // reaching the next test even if an assertion ended this one early.
        Platform::Io::AtomicFile::SetFailAfterBytesForTests(std::nullopt);
        SceneManager::Reset();
        TestFolder::TearDown();
    }

    // The data subfolder is not created by the fixture. The first successful save creates it, and
    // the test for a missing folder depends on that.
    fs::path FileOf(const std::string& id) const { return Folder() / "data" / (id + ".json"); }

    std::shared_ptr<FileBaseStorageWithId> Store(const std::string& id)
    {
        return std::make_shared<FileBaseStorageWithId>(
            id, std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                    std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(), FileOf(id)));
    }

    DataStorageManager& Manager(DataStorageManager::Settings settings = {},
                                std::vector<DataStorageManager::StoragePtr> storages = {})
    {
        // Held by pointer so that a reference returned earlier stays valid when a second manager
        // makes the vector grow.
        m_Managers.push_back(std::make_unique<DataStorageManager>(std::move(settings), std::move(storages), m_Clock));
        DataStorageManager& manager = *m_Managers.back();
        // All managers made here report into the same list, so a test with two of them sees the
        // ids of both, in the order they were saved.
        manager.onDataModelPersisted().Add(
            [this](const std::string& id, const DataStorageManager::StoragePtr&) { m_Persisted.push_back(id); });
        return manager;
    }

    bool Logged(const std::string& fragment) const
    {
        // Looks for a part of the message, since many of them carry error text that a test cannot
        // spell out in full.
        for (const auto& [type, message] : m_Logs) {
            if (message.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Whatever was persisted since the last call.
    Ids TakePersisted() { return std::exchange(m_Persisted, {}); }

    std::shared_ptr<ScriptedClock> m_Clock = std::make_shared<ScriptedClock>();
    std::vector<std::unique_ptr<DataStorageManager>> m_Managers;
    Ids m_Persisted;
};

TEST_F(DataStorageManagerTest, APauseWritesEachDirtyEnabledStoreOnce)
{
    auto a = Store("a");
    auto b = Store("b");
    auto clean = Store("clean");
    DataStorageManager& manager = Manager({}, {a, b, clean});
    manager.Initialize();
    // A plain string and a record both have to mark their store as dirty; the third store is left
    // untouched as the control.
    a->SetString("k", "1");
    b->Set("level", std::make_shared<LevelStatus>());
    EXPECT_TRUE(manager.IsDirty("a"));
    EXPECT_FALSE(manager.IsDirty("clean"));

    Application::OnPause().Invoke(true);
    EXPECT_EQ(TakePersisted(), (Ids{"a", "b"}));
    EXPECT_FALSE(manager.IsDirty("a"));
    EXPECT_TRUE(Files::FileExists(FileOf("a")));
    // The untouched store was registered and initialised too, yet that alone must not create a
    // file.
    EXPECT_FALSE(Files::FileExists(FileOf("clean")));
    // Nothing has changed since the first pause, so a repeated pause, a resume and a regained
    // focus all have nothing to write.
    Application::OnPause().Invoke(true);
    Application::OnPause().Invoke(false);
    Application::OnFocus().Invoke(true);
    EXPECT_TRUE(TakePersisted().empty());

    a->SetString("k", "2");
    Application::OnFocus().Invoke(false);
    EXPECT_EQ(TakePersisted(), Ids{"a"});
    a->SetString("k", "3");
    Application::OnQuit().Invoke();
    // Changed after the first quit, so the store is dirty again when the second quit arrives. A
    // single id in the list shows that the second one was ignored.
    a->SetString("k", "4");
    Application::OnQuit().Invoke();
    EXPECT_EQ(TakePersisted(), Ids{"a"}) << "quitting saves once";
    // The value 4 is still unsaved at this point, and the explicit request writes it although
    // quitting has already been handled.
    manager.PersistChanges();
    EXPECT_EQ(TakePersisted(), Ids{"a"}) << "a caller's request always saves";
}

TEST_F(DataStorageManagerTest, ADisabledStoreIsNeverWrittenAndStaysDirty)
{
    auto a = Store("a");
    DataStorageManager& manager = Manager({}, {a});
    manager.Initialize();
    // Disabled before the change, which shows that dirtiness is still tracked while writing is
    // off.
    manager.SetEnabled("a", false);
    a->SetString("k", "v");
    manager.PersistChanges();
    Application::OnPause().Invoke(true);
    EXPECT_TRUE(manager.IsDirty("a"));
    // Removal normally saves a dirty store; for a disabled one it drops the registration and the
    // change stays unwritten.
    manager.Remove(*a);
    EXPECT_FALSE(manager.Contains("a"));
    EXPECT_TRUE(TakePersisted().empty());
    EXPECT_FALSE(Files::Exists(FileOf("a")));

    // An enabled one is saved when it is unregistered, unless the settings say no.
    DataStorageManager::Settings keep;
    keep.persistOnRemoval = false;
    for (const bool persistOnRemoval : {true, false}) {
        DataStorageManager& other = persistOnRemoval ? Manager() : Manager(keep);
        // Different ids give different files, so the file saved in the first round cannot be
        // mistaken for a result of the second.
        auto b = Store(persistOnRemoval ? "saved" : "dropped");
        other.Add(b, b->ToString(), false);
        b->SetString("k", "v");
        other.Remove(b->ToString());
        // The flag itself is the expected result: true must leave a file, false must leave none.
        EXPECT_EQ(Files::FileExists(FileOf(b->ToString())), persistOnRemoval);
    }
}

TEST_F(DataStorageManagerTest, AddingARegisteredIdLoadsNothing)
{
    {
        // Puts a value on disk first, so that a store that was loaded can be told from one that
        // was not.
        auto writer = Store("p");
        writer->SetString("k", "on disk");
        writer->Save();
    }
    auto first = Store("p");
    auto second = Store("p");
    DataStorageManager& manager = Manager();
    manager.InitializeAndAdd(first, "p");
    // The id is already taken, so this call must neither replace the first store nor load the
    // second.
    manager.InitializeAndAdd(second, "p");
    EXPECT_EQ(first->GetString("k", ""), "on disk");
    EXPECT_TRUE(second->GetAllKeys().empty()) << "the second store was not loaded";
    // Contains with a store asks for that very object, whereas Contains with a string asks for the
    // id; the two stores here share the id only.
    EXPECT_TRUE(manager.Contains(*first));
    EXPECT_FALSE(manager.Contains(*second));
    EXPECT_EQ(manager.Get("p"), first);
    second->SetString("k", "x");
    EXPECT_FALSE(manager.IsDirty("p")) << "the unregistered twin is not followed";
    first->SetString("k", "x");
    EXPECT_TRUE(manager.IsDirty("p"));

    manager.Clear("p");
    EXPECT_TRUE(first->GetAllKeys().empty());
    // Takes the mark off by hand, with no save in between.
    manager.SetDirty("p", false);
    EXPECT_FALSE(manager.IsDirty("p"));
    EXPECT_EQ(manager.Get("absent"), nullptr);
}

TEST_F(DataStorageManagerTest, StoresAreFollowedByIdentityWhateverTheirId)
{
    auto x = Store("x");
    DataStorageManager& manager = Manager();
    // Registered as y although the store calls itself x. The manager reports and looks up y, while
    // the file is still named by the store.
    manager.Add(x, "y", false);
    x->SetString("k", "v");
    EXPECT_TRUE(manager.IsDirty("y"));
    manager.PersistChanges();
    EXPECT_EQ(TakePersisted(), Ids{"y"});
    EXPECT_TRUE(Files::FileExists(FileOf("x")));

    // A stranger that only shares the registered store's name removes nothing.
    auto registered = Store("p");
    manager.Add(registered, "p", false);
    registered->SetString("k", "v");
    // A new object with the same text form as the registered one. Matching by name here would
    // unregister a store the caller does not hold.
    manager.Remove(*Store("p"));
    EXPECT_TRUE(manager.Contains("p"));
    EXPECT_TRUE(manager.IsDirty("p"));
    // The list was emptied by the earlier check, so finding it empty also proves that the refused
    // removal did not save.
    EXPECT_TRUE(TakePersisted().empty());

    // This store has been clean since the explicit save, so its removal adds no id and the final
    // list holds only p.
    manager.Remove("y");
    EXPECT_FALSE(manager.Contains(*x));
    EXPECT_TRUE(manager.Contains("p"));
    manager.Remove(*registered);
    EXPECT_FALSE(manager.Contains("p"));
    EXPECT_EQ(TakePersisted(), Ids{"p"}) << "saved on its removal";
}

TEST_F(DataStorageManagerTest, ListedScenesSaveWhenTheyLoadOrUnloadUntilLateDispose)
{
    DataStorageManager::Settings settings;
    // The same scene is in both lists, so entering the tower and leaving it each have to cause one
    // save.
    settings.persistOnLoadedScenes = {HLDN::SceneField("ScTower")};
    settings.persistOnUnloadedScenes = {HLDN::SceneField("ScTower")};
    auto a = Store("a");
    DataStorageManager& manager = Manager(settings, {a});
    auto b = Store("b");
    // Lists no scenes. Its store becomes dirty together with the first one but stays unsaved
    // through all the scene changes.
    DataStorageManager& unlisted = Manager({}, {b});
    manager.Initialize();
    unlisted.Initialize();

    a->SetString("k", "1");
    b->SetString("k", "1");
    // Neither loading this scene nor leaving the one before it is listed, so nothing is written.
    SceneManager::LoadScene("ScMenuChapter");
    EXPECT_TRUE(TakePersisted().empty());
    SceneManager::LoadScene("ScTower");
    EXPECT_EQ(TakePersisted(), Ids{"a"});
    a->SetString("k", "2");
    SceneManager::LoadScene("ScMenuChapter"); // replaces the tower
    EXPECT_EQ(TakePersisted(), Ids{"a"});

    a->SetString("k", "3");
    // Saves what is still dirty, then lets go of the stores and stops reacting to events.
    manager.LateDispose();
    EXPECT_EQ(TakePersisted(), Ids{"a"}) << "late disposal saves";
    EXPECT_FALSE(manager.Contains("a"));
    // Changed after disposal, when no manager follows the store any more. The tower load and the
    // pause would both have saved it otherwise, while b, dirty since its first change, is written
    // by the pause.
    a->SetString("k", "4");
    SceneManager::LoadScene("ScTower");
    Application::OnPause().Invoke(true);
    EXPECT_EQ(TakePersisted(), Ids{"b"}) << "only the manager still running saves";
}

TEST_F(DataStorageManagerTest, AMissingFolderOrFileLeavesAnEmptyStoreThatSavingCreates)
{
    auto a = Store("a");
    DataStorageManager& manager = Manager({}, {a});
    manager.Initialize();
    // No data folder exists yet, which gets a message of its own. Once the first store has been
    // saved the folder is there, so the second store below meets the other case, a missing file.
    EXPECT_TRUE(Logged("DataStorageManager: dataStorage directory does not exist a"));
    ASSERT_TRUE(manager.Contains("a"));
    a->SetString("k", "v");
    manager.PersistChanges();
    EXPECT_TRUE(Files::FileExists(FileOf("a")));

    auto b = Store("b");
    manager.InitializeAndAdd(b, "b");
    EXPECT_TRUE(Logged("DataStorageManager: dataStorage file does not exist b"));
    EXPECT_TRUE(manager.IsEnabled("b"));
    // A missing file is an ordinary first start and not a read error, so it must not cost a retry
    // wait.
    EXPECT_TRUE(m_Clock->waits.empty());
}

TEST_F(DataStorageManagerTest, AnInputOutputErrorIsRetriedOnceAfterAWait)
{
    // A folder where the file should be cannot be read, but it is there.
    Files::CreateFolder(FileOf("p"));
    // The repair happens during the wait: the empty folder makes way for a proper file, written by
    // a separate store, so the second load attempt succeeds.
    m_Clock->onWait = [this] {
        fs::remove(FileOf("p"));
        auto writer = Store("p");
        writer->SetString("k", "read on retry");
        writer->Save();
    };
    auto p = Store("p");
    DataStorageManager& manager = Manager({}, {p});
    manager.Initialize();
    // The system's own error text stands between this fragment and the next, and is left out
    // because its wording can vary.
    EXPECT_TRUE(Logged("DataStorageManager: Could not load dataStorage p \n "));
    EXPECT_TRUE(Logged(" \n Retry loading."));
    EXPECT_EQ(m_Clock->waits, std::vector<double>{DataStorageManager::RetryWaitSeconds});
    EXPECT_EQ(p->GetString("k", ""), "read on retry");
    EXPECT_TRUE(manager.IsEnabled("p"));
}

TEST_F(DataStorageManagerTest, ASecondInputOutputErrorNeitherStopsTheStartNorLetsAnythingOverwrite)
{
    // No repair is scripted this time, so the folder still blocks the file when the load is
    // retried.
    Files::CreateFolder(FileOf("p"));
    auto p = Store("p");
    auto next = Store("next");
    DataStorageManager& manager = Manager({}, {p, next});
    manager.Initialize();
    EXPECT_EQ(m_Clock->waits.size(), 1u);
    // The final message has no space before the line break, while the one before the retry does;
    // that is how this fragment tells them apart.
    EXPECT_TRUE(Logged("DataStorageManager: Could not load dataStorage p\n "));
    ASSERT_TRUE(manager.Contains("p"));
    EXPECT_TRUE(manager.Contains("next")) << "the start goes on";
    // The store stays registered but is switched off, so that its empty content cannot be saved
    // over data that merely could not be read.
    EXPECT_FALSE(manager.IsEnabled("p"));
    p->SetString("k", "v");
    Application::OnPause().Invoke(true);
    EXPECT_TRUE(TakePersisted().empty());
    EXPECT_TRUE(Files::FolderExists(FileOf("p")));
}

TEST_F(DataStorageManagerTest, ADamagedFileIsLoggedKeptAsideAndLeavesAnEmptyStore)
{
    Files::CreateFolder(FileOf("app").parent_path());
    // Cut off in the middle of a key, so the text cannot be parsed as JSON.
    Files::WriteText(FileOf("app"), R"({"dataKeys":["a"],"data)");
    auto app = Store("app");
    DataStorageManager& manager = Manager({}, {app});
    manager.Initialize();
    EXPECT_TRUE(Logged("DataStorageManager: Could not load dataStorage app \n "));
    EXPECT_TRUE(Logged(" \n Reset model."));
    // Already logged before anything is saved: the damaged file is set aside during loading, so
    // the later save cannot overwrite it.
    EXPECT_TRUE(Logged("was kept as"));
    EXPECT_TRUE(app->GetAllKeys().empty());
    // Unlike after a repeated read error, the store stays enabled, because its old content has
    // been preserved under another name.
    EXPECT_TRUE(manager.IsEnabled("app"));
    EXPECT_FALSE(Application::QuitRequested());

    app->SetString("k", "fresh");
    manager.PersistChanges();
    int damagedCopies = 0;
    for (const auto& entry : fs::directory_iterator(FileOf("app").parent_path())) {
        // The end of the copy's name is not known in advance, so it is found by its prefix. Its
        // text must match the damaged input exactly.
        if (entry.path().filename().string().rfind("app.json.damaged-", 0) == 0) {
            ++damagedCopies;
            EXPECT_EQ(Files::ReadText(entry.path()), R"({"dataKeys":["a"],"data)");
        }
    }
    EXPECT_EQ(damagedCopies, 1);
    // Read through a new store, so the value has to come from the file and not from memory.
    auto reread = Store("app");
    reread->Load();
    EXPECT_EQ(reread->GetString("k", ""), "fresh");
}

TEST_F(DataStorageManagerTest, AnUnexpectedLoadErrorIsTreatedAsADamagedStore)
{
    class Broken : public HLDN::Persistence::MemoryDataStorage {
    public:
        // Fails without any file being involved, to show that an error of an unforeseen kind ends
        // in the same reset as a damaged file.
        void Load() override { throw HLDN::Persistence::NullReferenceException("BugFix: null model"); }
        std::string ToString() const override { return "broken"; }
    };
    DataStorageManager& manager = Manager({}, {std::make_shared<Broken>()});
    manager.Initialize();
    EXPECT_TRUE(Logged("DataStorageManager: Could not load dataStorage broken \n BugFix: null model \n Reset model."));
    EXPECT_TRUE(manager.Contains("broken"));
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(DataStorageManagerTest, FailedSavesAndThrowingHandlersAreLoggedAndTheWalkGoesOn)
{
    auto a = Store("a");
    auto b = Store("b");
    DataStorageManager& manager = Manager({}, {a, b});
    manager.Initialize();
    // Throws only for b, and only once b has been saved, which separates a failing handler from a
    // failing save.
    manager.onDataModelPersisted().Add([](const std::string& id, const DataStorageManager::StoragePtr&) {
        if (id == "b") {
            throw std::runtime_error("handler failed");
        }
    });
    a->SetString("k", "v");
    b->SetString("k", "v");
    // With zero bytes allowed, each write fails at once.
    Platform::Io::AtomicFile::SetFailAfterBytesForTests(0);
    manager.PersistChanges();
    EXPECT_TRUE(TakePersisted().empty());
    EXPECT_TRUE(manager.IsDirty("a"));
    EXPECT_TRUE(manager.IsDirty("b"));
    // At least two logged exceptions show that b was still tried after a had failed. Both stay
    // dirty, so the next save can pick them up.
    EXPECT_GE(CountLogs(Platform::Core::LogType::Exception), 2);

    Platform::Io::AtomicFile::SetFailAfterBytesForTests(std::nullopt);
    manager.PersistChanges();
    // Both ids are recorded although b's second handler throws.
    EXPECT_EQ(TakePersisted(), (Ids{"a", "b"}));
    EXPECT_TRUE(Logged("handler failed"));
    EXPECT_FALSE(manager.IsDirty("b")) << "the store was saved; only its handler failed";
}

TEST_F(DataStorageManagerTest, PersistedHandlersMayAddAndRemoveStores)
{
    auto a = Store("a");
    auto b = Store("b");
    auto c = Store("c");
    auto late = Store("late");
    DataStorageManager& manager = Manager({}, {a, b, c});
    manager.Initialize();
    // Changes the set of stores while PersistChanges is still walking through it. Removing b,
    // which is dirty, saves it on the spot and reports it from inside this handler.
    manager.onDataModelPersisted().Add([&](const std::string& id, const DataStorageManager::StoragePtr&) {
        if (id == "a") {
            manager.Remove("b");
            manager.Add(late, "late", false);
            late->SetString("k", "v");
        }
    });
    for (const auto& store : {a, b, c}) {
        store->SetString("k", "v");
    }
    manager.PersistChanges();
    // The order is a, then b through its removal, then c. The late store is dirty as well, but it
    // joined during the walk and is left for the next one.
    EXPECT_EQ(TakePersisted(), (Ids{"a", "b", "c"})) << "b by its removal, the late store waits";
    EXPECT_TRUE(manager.IsDirty("late"));
    manager.PersistChanges();
    // Only the late store is dirty now, so the branch for a does not run a second time.
    EXPECT_EQ(TakePersisted(), Ids{"late"});
}

TEST_F(DataStorageManagerTest, TheDebugLogTellsEachMoment)
{
    DataStorageManager::Settings settings;
    settings.debug = true;
    auto a = Store("a");
    DataStorageManager& manager = Manager(settings, {a});
    manager.Initialize();
    a->SetString("k", "v");
    Application::OnPause().Invoke(true);
    Application::OnFocus().Invoke(true);
    // The pause has already saved the store, hence "changed False" in the expected line, while
    // "persist on removal True" comes from the settings as they stand by default.
    manager.Remove("a");
    manager.LateDispose();
    for (const char* line :
         {"DataStorageManager: Initialize", "DataStorageManager: Storage Changed a)",
          "DataStorageManager: OnPause paused True", "DataStorageManager: PersistChanges: 1 storages",
          "DataStorageManager: PersistChanges in dirty storage a",
          "DataStorageManager: OnApplicationFocus hasFocus True",
          "DataStorageManager: Removing storage a, changed False, persist on removal True",
          "DataStorageManager: LateDispose"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}

TEST_F(DataStorageManagerTest, TheProxyAndTheAdderReachTheManager)
{
    // Made directly instead of through Manager because the proxy and the adder both share
    // ownership of it.
    auto shared = std::make_shared<DataStorageManager>(DataStorageManager::Settings{},
                                                       std::vector<DataStorageManager::StoragePtr>{}, m_Clock);
    DataStorageManagerScriptableProxy proxy;
    // No implementation is set yet, so reading gives null and saving does nothing.
    EXPECT_EQ(proxy.Get("p"), nullptr);
    proxy.PersistChanges();

    proxy.SetImplementation(shared);
    Ids seen;
    proxy.onDataModelChanged().Add([&](const std::string& id, const auto&) { seen.push_back("changed " + id); });
    proxy.onDataModelPersisted().Add([&](const std::string& id, const auto&) { seen.push_back("persisted " + id); });

    auto p = Store("p");
    DataStorageManagerAdderAndRemover adder(shared, p);
    adder.Initialize();
    // The second call finds the store already registered and leaves it alone.
    adder.Initialize();
    EXPECT_EQ(proxy.Get("p"), p);
    p->SetString("k", "v");
    proxy.PersistChanges();
    // Marking by hand raises no changed event, and the disabled store is then skipped by the save.
    // So the proxy has repeated just two events: one change and one save.
    proxy.SetDirty("p", true);
    proxy.SetEnabled("p", false);
    proxy.PersistChanges();
    EXPECT_EQ(seen, (Ids{"changed p", "persisted p"}));
    // Enabled again so that removing the store below does save it; a proxy still attached would
    // have passed that on.
    proxy.SetEnabled("p", true);

    proxy.Dispose();
    p->SetString("k", "w");
    adder.Dispose();
    EXPECT_FALSE(shared->Contains("p"));
    EXPECT_EQ(seen.size(), 2u) << "a disposed proxy forwards nothing";
    // Disposing ends the event forwarding only; direct calls could still reach the manager.
    EXPECT_EQ(proxy.Implementation(), shared);
}

} // namespace
} // namespace Mirabon::AccountServices::Storage
