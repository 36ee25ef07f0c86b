/*
 * Runs the file store against real files in a test folder, with a storer in between that counts
 * reads and can fail on demand. Several stores opened on the same path play the runs of a program
 * that follow one another: one writes, the next loads. The tests cover the file format, the reload
 * after a type mismatch, damaged and unreadable files, failed or killed writes, and the events.
 * The storer kept by the fixture is that of the store created last, so a test sets its hooks after
 * creating the store it means to disturb.
 */
#include "libs/persistence/files/FileBaseDataStorage.h"

#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/testing/TestRecords.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/Files.h"
#include "platform/io/IoError.h"
#include "platform/io/TestFolder.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>

namespace HLDN::Persistence {
namespace {

namespace fs = std::filesystem;
using namespace Testing;
using Platform::Io::Files;

// Counts the reads of a real file storer, so that a test can tell how often the
// store went back to its file.
class CountingStorer : public IObjectFileStorer {
public:
    explicit CountingStorer(std::shared_ptr<ObjectFileStorer> inner) : m_Inner(std::move(inner)) {}
    void SaveObject(Serializable& o, const ContentCallback& c) override { m_Inner->SaveObject(o, c); }
    std::shared_ptr<Serializable> LoadObject(const Platform::Core::TypeInfo& type) override
    {
        // Counted before the injected failure, so a failed read counts too.
        ++loads;
        if (failRead) {
            failRead();
        }
        return m_Inner->LoadObject(type);
    }
    std::optional<fs::path> SetFileAside() override
    {
        // Each failure uses up one of the count; once it is zero, the call reaches the real
        // storer.
        if (asideFailures > 0) {
            --asideFailures;
            throw Platform::Io::IoError("cannot move the file");
        }
        return m_Inner->SetFileAside();
    }
    MissingSave WhatIsMissing() const override { return m_Inner->WhatIsMissing(); }
    std::string ToString() const override { return m_Inner->ToString(); }
    int loads = 0;
    int asideFailures = 0;
    // Thrown where the read of the file fails, as the system would.
    std::function<void()> failRead;

private:
    std::shared_ptr<ObjectFileStorer> m_Inner;
};

// Gives each test its own store file and the means to look at it from outside the store.
class FileBaseDataStorageTest : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        // The record types must be registered before a file that names them can be read back.
        RegisterTestRecords();
    }
    void TearDown() override
    {
        // The failure limit is static. Clearing it here keeps a test that stopped early from
        // breaking the writes of the next one.
        Platform::Io::AtomicFile::SetFailAfterBytesForTests(std::nullopt);
        TestFolder::TearDown();
    }

    fs::path File() const { return Folder() / "data" / "store.json"; }

    // Replaces m_Storer at each call; a store made earlier keeps its own storer but can no longer
    // be reached through the fixture.
    std::shared_ptr<FileBaseDataStorage> NewStore()
    {
        m_Storer = std::make_shared<CountingStorer>(
            std::make_shared<ObjectFileStorer>(std::make_shared<JsonUtilitySerializor>(), File()));
        return std::make_shared<FileBaseDataStorage>(m_Storer);
    }

    std::string FileText() const { return Files::ReadText(File()).value_or("<none>"); }

    // What another writer (the previous run) left in the file.
    void WriteFileWith(const std::string& key, std::shared_ptr<Serializable> value)
    {
        // Goes through NewStore, so m_Storer belongs to this temporary store afterwards.
        auto other = NewStore();
        other->Set(key, std::move(value));
        other->Save();
    }

    std::shared_ptr<CountingStorer> m_Storer;
};

TEST_F(FileBaseDataStorageTest, AnEmptyStoreWritesTwoEmptyListsAndTheFolder)
{
    auto store = NewStore();
    store->Save();
    // Both lists are written even when they are empty, and Save has created the folder, which the
    // test did not.
    EXPECT_EQ(FileText(), R"({"dataKeys":[],"dataValues":[]})");
    auto again = NewStore();
    again->Load();
    EXPECT_TRUE(again->GetAllKeys().empty());
}

TEST_F(FileBaseDataStorageTest, RecordsAreKeptByReferenceAndWrittenWithTheirType)
{
    auto store = NewStore();
    auto chapter = SampleChapter("A", 2);
    store->Set("chapter", chapter);
    store->SetString("name", "Zoé");
    // The very same object comes back, not a copy, which is why the change on the next line ends
    // up in the file.
    EXPECT_EQ(store->Get<ChapterStatus>("chapter"), chapter);
    chapter->name = "changed after Set";
    store->Save();

    const std::string text = FileText();
    // The references are numbered in the order of the map: "chapter" sorts before "name" and gets
    // 1000.
    EXPECT_EQ(text.rfind(R"({"dataKeys":["chapter","name"],"dataValues":[{"rid":1000},{"rid":1001}],"references":)", 0),
              0u)
        << text;
    EXPECT_NE(text.find(R"("type":{"class":"StringWrapper","ns":"HLDN.Persistence.FileBaseDataStorage","asm":)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("data":{"wrapped":"Zoé"})"), std::string::npos) << text;

    auto again = NewStore();
    again->Load();
    EXPECT_EQ(again->Get<ChapterStatus>("chapter")->name, "changed after Set");
    EXPECT_EQ(again->Get<ChapterStatus>("chapter")->levels.size(), 2u);
    EXPECT_EQ(again->GetString("name", "?"), "Zoé");
    EXPECT_EQ(again->GetString("absent", "default"), "default");
    // An absent key throws from the untyped and the typed read alike, without a cast error.
    EXPECT_THROW(again->Get("absent"), KeyNotFoundException);
    EXPECT_THROW(again->Get<LevelStatus>("absent"), KeyNotFoundException);
}

TEST_F(FileBaseDataStorageTest, AContentReadAndWrittenAgainUnopenedKeepsItsRecords)
{
    WriteFileWith("name", std::make_shared<LevelStatus>());
    auto storer = std::make_shared<ObjectFileStorer>(std::make_shared<JsonUtilitySerializor>(), File());
    // The content is not opened before it is saved, so its records are still in the lists and its
    // map is empty.
    const auto content = storer->LoadObject<DataPersistenceObjectModel>();
    const std::string before = FileText();
    storer->SaveObject(*content, {});
    // If the lists were refilled without rebuilding the map first, the file would now hold two
    // empty lists.
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(content->GetData().count("name"), 1u);
}

TEST_F(FileBaseDataStorageTest, AMistypedRecordIsReadTwiceFromTheFileBeforeTheCastError)
{
    WriteFileWith("k", std::make_shared<LevelStatus>());
    auto store = NewStore();
    store->Load();
    // The load above has counted as one read; from here only the reloads count.
    m_Storer->loads = 0;
    Platform::Testing::LogCapture logs;
    EXPECT_THROW(store->GetString("k", "default"), InvalidCastException);
    // GetAs starts with one retry left: the first read finds the wrong type again, the second has
    // none left and throws.
    EXPECT_EQ(m_Storer->loads, 2);
    EXPECT_TRUE(logs.Contains(
        "Failed casting data fetching: key:k TargetType:HLDN.Persistence.FileBaseDataStorage.StringWrapper "
        "FoundType:HLDN.Persistence.Testing.LevelStatus"));
    EXPECT_TRUE(logs.Contains("Force reload attempting to recover..."));
    EXPECT_TRUE(logs.Contains("RemainingRetries: 1"));

    // Only the file holds a text there: the reload recovers it.
    WriteFileWith("k", std::make_shared<FileBaseDataStorage::StringWrapper>("from file"));
    // The store still has the level record in memory. The type mismatch makes it read the file
    // again, where the other store has just put a text.
    EXPECT_EQ(store->GetString("k", "default"), "from file");

    // Set but never saved, of another type, and the file lacks the key.
    store->Set("fresh", std::make_shared<LevelStatus>());
    // The reload looks in the file, so the missing key there is reported and not the mismatch in
    // memory.
    EXPECT_THROW(store->Get<ChapterStatus>("fresh"), KeyNotFoundException);
}

TEST_F(FileBaseDataStorageTest, AfterAReloadUnsavedValuesWinButTheFileValueIsReturned)
{
    auto fileLevel = std::make_shared<LevelStatus>();
    fileLevel->name = "file";
    {
        auto other = NewStore();
        other->Set("level", fileLevel);
        other->Set("kept", std::make_shared<LevelStatus>());
        other->Set("onlyInFile", std::make_shared<LevelStatus>());
        other->Save();
    }
    // This store never loads, so it knows only the three keys set below.
    auto store = NewStore();
    store->Set("level", std::make_shared<ChapterStatus>()); // unsaved, mistyped
    auto mine = std::make_shared<LevelStatus>();
    mine->name = "mine";
    store->Set("kept", mine);
    store->Set("onlyHere", std::make_shared<LevelStatus>());

    // The unsaved chapter is no level, so the file is read. The caller gets the file's level,
    // while the model keeps the chapter.
    const auto returned = store->Get<LevelStatus>("level");
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->name, "file");
    EXPECT_TRUE(std::dynamic_pointer_cast<ChapterStatus>(store->Get("level"))) << "the unsaved value stays";
    // "kept" is in the file too, but the unsaved object wins during the merge.
    EXPECT_EQ(store->Get<LevelStatus>("kept"), mine);
    // The merge refreshes known keys and adds none.
    EXPECT_FALSE(store->HasKey("onlyInFile"));
    // A key that the file lacks is not dropped by the merge.
    EXPECT_TRUE(store->HasKey("onlyHere"));
}

TEST_F(FileBaseDataStorageTest, UnsavedValuesWinEveryReloadUntilALoadReplacesThem)
{
    {
        auto other = NewStore();
        other->SetString("a", "file a");
        other->SetString("b", "file b");
        other->Save();
    }
    auto store = NewStore();
    store->Load();
    auto mine = std::make_shared<LevelStatus>();
    // A level where the file has a text, so that GetString has to reload.
    store->Set("a", mine);
    // Each read of the mistyped value reloads the file; the unsaved one survives all.
    for (int reload = 0; reload < 2; ++reload) {
        EXPECT_EQ(store->GetString("a", ""), "file a");
        // The first reload puts the unsaved level back into the model, so the second pass finds
        // the same mismatch and reads the file again.
        EXPECT_EQ(store->Get("a"), mine) << "after reload " << reload;
    }

    // A load puts the file's values in place; a later reload does not undo it.
    store->Set("a", std::make_shared<LevelStatus>());
    store->Load();
    // Brings about one more reload, now through "b".
    store->Set("b", std::make_shared<LevelStatus>());
    EXPECT_EQ(store->GetString("b", ""), "file b");
    // This reload also refreshes "a". Had the load not forgotten the unsaved level, it would be
    // back here in place of the text.
    EXPECT_TRUE(std::dynamic_pointer_cast<FileBaseDataStorage::StringWrapper>(store->Get("a")));
}

TEST_F(FileBaseDataStorageTest, HandWrittenFilesLoadAsTheFormatSays)
{
    Files::CreateFolder(File().parent_path());
    // One text record with id 1, shared by the cases that refer to it.
    const std::string ref =
        R"("references":{"version":2,"RefIds":[{"rid":1,"type":{"class":"StringWrapper","ns":"HLDN.Persistence.FileBaseDataStorage","asm":"x"},"data":{"wrapped":"v"}}]})";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> keys;
    };
    // The number of records is that of the shorter list, so three keys with one value leave only
    // "a". A null reference still keeps its key.
    const Case cases[] = {
        {"more keys than values", R"({"dataKeys":["a","b","c"],"dataValues":[{"rid":1}],)" + ref + "}", {"a"}},
        {"more values than keys", R"({"dataKeys":["a"],"dataValues":[{"rid":1},{"rid":1}],)" + ref + "}", {"a"}},
        {"a null reference", R"({"dataKeys":["a"],"dataValues":[{"rid":-2}]})", {"a"}},
        {"unknown members are ignored", R"({"dataKeys":[],"dataValues":[],"extra":5})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files::WriteText(File(), c.text);
        auto store = NewStore();
        store->Load();
        EXPECT_EQ(store->GetAllKeys(), c.keys);
    }
    Files::WriteText(File(), R"({"dataKeys":["a","a"],"dataValues":[{"rid":1},{"rid":1}],)" + ref + "}");
    // Load opens the map itself, so the duplicate key is reported at once and not at the first
    // read of a record.
    EXPECT_THROW(NewStore()->Load(), ArgumentException);
}

TEST_F(FileBaseDataStorageTest, MissingAndEmptyFilesFailWithTheirOwnErrors)
{
    auto store = NewStore();
    store->SetString("kept", "yes");
    // The folder is checked apart from the file: the answer changes to File once the folder
    // exists.
    EXPECT_EQ(store->WhatLoadMisses(), MissingSave::Folder);
    EXPECT_THROW(store->Load(), Platform::Io::DirectoryNotFoundError);
    Files::CreateFolder(File().parent_path());
    EXPECT_EQ(store->WhatLoadMisses(), MissingSave::File);
    EXPECT_THROW(store->Load(), Platform::Io::FileNotFoundError);
    // Load replaces the model only after a successful read, so the text set before the two
    // failures is still there.
    EXPECT_EQ(store->GetString("kept", ""), "yes") << "a failed load leaves the store as it was";

    Files::WriteText(File(), "");
    EXPECT_EQ(store->WhatLoadMisses(), MissingSave::Nothing) << "an empty file is there; reading it fails";
    try {
        store->Load();
        FAIL();
    } catch (const InvalidOperationException& e) {
        // The failure names the path of the file.
        EXPECT_EQ(std::string(e.what()), "null or empty file  under " + File().string());
    }
}

TEST_F(FileBaseDataStorageTest, ADamagedFileIsKeptAsideBeforeAnythingIsSavedOverIt)
{
    for (const std::string& damaged :
         {std::string(R"({"dataKeys":["a"],"dataVal)"), std::string("not json at all"), std::string()}) {
        SCOPED_TRACE(damaged);
        // Clears what the previous round set aside, so that exactly one file is expected below.
        fs::remove_all(File().parent_path());
        Files::CreateFolder(File().parent_path());
        Files::WriteText(File(), damaged);
        auto store = NewStore();
        // The three contents may fail with different exceptions; what matters here is what happens
        // to the file.
        EXPECT_ANY_THROW(store->Load());
        EXPECT_TRUE(store->GetAllKeys().empty());
        // The damaged file has left its place before Load throws, not at the next save.
        EXPECT_FALSE(Files::Exists(File()));
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(File().parent_path())) {
            aside.push_back(entry.path().filename().string());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].rfind("store.json.damaged-", 0), 0u) << aside[0];
        EXPECT_EQ(Files::ReadText(File().parent_path() / aside[0]), damaged) << "kept byte for byte";

        store->SetString("new", "data");
        store->Save();
        // The save has written a new file under the usual name and left the one set aside alone.
        EXPECT_EQ(Files::ReadText(File().parent_path() / aside[0]), damaged);
        EXPECT_TRUE(Files::FileExists(File()));
    }
}

TEST_F(FileBaseDataStorageTest, AHostileFileIsKeptAsideAndTheRecordsInMemoryStay)
{
    // A good file first: the store's records in memory are what a refused load must keep.
    auto level = std::make_shared<LevelStatus>();
    level->name = "SECRET-level";
    level->stars = 3;
    WriteFileWith("level", level);
    {
        auto other = NewStore();
        // Loads first, so that the save below writes the level and the text together.
        other->Load();
        other->SetString("kept", "SECRET-text");
        other->Save();
    }
    const std::string good = FileText();
    // The cases below edit these exact pieces of the text, so they must be there.
    ASSERT_NE(good.find(R"("stars":3)"), std::string::npos) << good;
    ASSERT_NE(good.find(R"("class":"LevelStatus")"), std::string::npos) << good;

    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        // If the piece is missing, the test fails here and the text is returned unchanged.
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // Each text goes wrong at a different stage: parsing, the kind of a field, the lookup of a
    // type, or the size check. The padded one exceeds the limit by exactly the length of the good
    // text, as the limit's worth of spaces is added to it.
    const Case cases[] = {
        {"nested past the depth limit", R"({"dataKeys":["a"],"dataValues":[)" + std::string(200'000, '['),
         "nested deeper than 512 levels"},
        {"a level's stars as text", replaced(R"("stars":3)", R"("stars":"three")"),
         "The field dataValues.stars is not a whole number"},
        {"a text record holding a number", replaced(R"("wrapped":"SECRET-text")", R"("wrapped":5)"),
         "The field dataValues.wrapped is not a text"},
        {"the key list as a text", replaced(R"("dataKeys":[)", R"("dataKeys":"x","other":[)"),
         "The field dataKeys is not a list"},
        {"a value that is no reference", replaced(R"("dataValues":[)", R"("dataValues":[7,)"),
         "The field dataValues is not a reference"},
        {"a record type no one registered", replaced(R"("class":"LevelStatus")", R"("class":"NoSuchStatus")"),
         "Unknown type HLDN.Persistence.Testing.NoSuchStatus of reference"},
        {"past the size limit", good + std::string(ObjectFileStorer::MaxFileSize, ' '),
         "more than the 16777216 a store reads"},
        {"a string cut off", R"({"dataKeys":["SECRET-name-of-the-child)", "missing closing quote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fills the store from a good file, so that there are records in memory to lose when the
        // second load fails.
        Files::WriteText(File(), good);
        auto store = NewStore();
        store->Load();
        ASSERT_EQ(store->GetString("kept", ""), "SECRET-text");

        fs::remove_all(File().parent_path());
        Files::CreateFolder(File().parent_path());
        Files::WriteText(File(), c.text);
        Platform::Testing::LogCapture log;
        try {
            store->Load();
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            // "SECRET" stands in each private value of the good file, so finding it in a message
            // means that content leaked into it.
            EXPECT_EQ(std::string(e.what()).find("SECRET"), std::string::npos) << "no content in the error";
        }
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.message.find("SECRET"), std::string::npos) << line.message;
        }
        // The log gives the number of bytes and then the reason, which is enough to tell the cases
        // apart without quoting the file.
        EXPECT_TRUE(log.Contains(" (" + std::to_string(c.text.size()) + " bytes): ")) << "the size and the reason";
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_EQ(store->GetString("kept", ""), "SECRET-text") << "the records in memory stay";
        EXPECT_EQ(store->Get<LevelStatus>("level")->stars, 3);
        EXPECT_FALSE(Files::Exists(File()));
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(File().parent_path())) {
            aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].filename().string().rfind("store.json.damaged-", 0), 0u);
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts on a failure, more
        // than 16 million characters in the size case.
        EXPECT_TRUE(Files::ReadText(aside[0]) == c.text) << "kept byte for byte";
        store->Save();
        EXPECT_TRUE(Files::ReadText(aside[0]) == c.text) << "never written over";
        // The records kept in memory have gone into a new file, the level with its three stars
        // included.
        EXPECT_NE(FileText().find(R"("stars":3)"), std::string::npos);
    }
}

TEST_F(FileBaseDataStorageTest, AFileTheSystemFailsToReadIsAnInputOutputErrorAndStaysInPlace)
{
    WriteFileWith("k", std::make_shared<FileBaseDataStorage::StringWrapper>("saved"));
    const std::string saved = FileText();
    struct Case {
        const char* what;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"the file layer's error", [] { throw Platform::Io::IoError("Could not read the file"); }},
        {"a folder listing that fails midway",
         [this] {
             // No IoError at first: Load has to turn it into one, or it would be taken for damaged
             // content.
             throw fs::filesystem_error("directory iterator cannot advance", File().parent_path(),
                                        std::make_error_code(std::errc::io_error));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = NewStore();
        // Set after NewStore, on the storer of the store under test.
        m_Storer->failRead = c.fail;
        EXPECT_THROW(store->Load(), Platform::Io::IoError) << "what the manager retries, then stops saving";
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(File().parent_path())) {
            left.push_back(entry.path().filename().string());
        }
        // A failed read says nothing about the content, so the file must not be renamed.
        EXPECT_EQ(left, std::vector<std::string>{"store.json"}) << "nothing set aside";
        EXPECT_EQ(FileText(), saved);
    }
}

TEST_F(FileBaseDataStorageTest, WhileADamagedFileCannotBeMovedAsideNoSaveReplacesIt)
{
    Files::CreateFolder(File().parent_path());
    Files::WriteText(File(), "{truncated");
    auto store = NewStore();
    // One failure for the move during Load and one for the move at the first Save; the second Save
    // then succeeds.
    m_Storer->asideFailures = 2;
    // The parse error comes out and not the failure to move the file, which is only logged.
    EXPECT_THROW(store->Load(), ArgumentException);
    EXPECT_GE(CountLogs(Platform::Core::LogType::Error), 1);
    store->SetString("k", "v");
    // Save tries the move first and throws before it writes, so the damaged text is still in place
    // on the next line.
    EXPECT_THROW(store->Save(), Platform::Io::IoError);
    EXPECT_EQ(FileText(), "{truncated");
    store->Save();
    EXPECT_NE(FileText(), "{truncated");
    EXPECT_EQ(Strays({"data"}).size(), 0u);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(File().parent_path())) {
        // Counts the files that hold the damaged text, whatever their name: it must have moved,
        // not vanished or been doubled.
        aside += Files::ReadText(entry.path()) == std::optional<std::string>("{truncated") ? 1 : 0;
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(FileBaseDataStorageTest, AFailedSaveKeepsTheOldFileAndTheUnsavedValues)
{
    auto store = NewStore();
    store->SetString("a", "1");
    store->Save();
    const std::string before = FileText();
    store->SetString("a", "2");
    // Makes the write break off partway; the setting lasts until it is cleared two lines below.
    Platform::Io::AtomicFile::SetFailAfterBytesForTests(5);
    EXPECT_THROW(store->Save(), Platform::Io::IoError);
    Platform::Io::AtomicFile::SetFailAfterBytesForTests(std::nullopt);
    // The failed write has not touched the file under its real name.
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(Strays({"data"}).empty());
    // The unsaved value still wins a reload.
    store->Set("a", std::make_shared<LevelStatus>());
    store->SetString("a", "3");
    EXPECT_EQ(store->GetString("a", ""), "3");
}

// A writer killed at any moment of a run of saves leaves the old file or the new
// one, and the next load clears what it left beside the file.
TEST_F(FileBaseDataStorageTest, AProcessKilledMidWriteLeavesTheOldOrTheNewFile)
{
    {
        auto store = NewStore();
        // A chapter of 2000 levels makes each write long enough to be hit by the kill.
        store->Set("p", SampleChapter("0", 2000));
        store->Save();
    }
    // Different waits after the first sign of a write let the kill land at different points of a
    // save.
    for (const int delayMicros : {0, 300, 1100, 2900}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child only saves in a loop until it is killed. It leaves through _exit, which skips
        // the destructors and exit handlers that it has inherited from the test process.
        if (child == 0) {
            auto store = NewStore();
            for (int i = 1; i < 100000; ++i) {
                store->Set("p", SampleChapter(std::to_string(i), 2000));
                store->Save();
            }
            ::_exit(0);
        }
        // Wait for the child's first temporary file, so that the kill lands in a write.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool writing = false;
        while (!writing && std::chrono::steady_clock::now() < deadline) {
            for (const auto& entry : fs::directory_iterator(File().parent_path())) {
                // The temporary file exists only while a save is under way, so the loop keeps
                // listing the folder until it sees one or 20 seconds have passed.
                writing = writing || entry.path().filename().string().rfind(".store.json.tmp-", 0) == 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits for the child to end, so that it can no longer write while the file is read below.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Checked only after the child is gone, so that a failure here does not leave it running.
        ASSERT_TRUE(writing);

        auto store = NewStore();
        store->Load();
        const auto chapter = store->Get<ChapterStatus>("p");
        ASSERT_TRUE(chapter);
        EXPECT_EQ(chapter->levels.size(), 2000u);
        // The chapter's name and that of its last level come from the same save. Chapter "7" must
        // end with "7-1999"; another pair would mean that two saves were mixed in one file.
        EXPECT_EQ(chapter->levels.back().name, chapter->name + "-1999");
    }
    EXPECT_TRUE(Strays({"data"}).empty());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(File().parent_path())) {
        left.push_back(entry.path().filename().string());
    }
    // No temporary file is left, although each round killed a writer.
    EXPECT_EQ(left, std::vector<std::string>{"store.json"});
}

TEST_F(FileBaseDataStorageTest, StreamingWritesTheMapWithTypeNames)
{
    // The engine's serialiser cannot stream, and the constructor refuses the pair before anything
    // is written.
    EXPECT_THROW(ObjectFileStorer(std::make_shared<JsonUtilitySerializor>(), File(), true), InvalidOperationException);
    auto storer = std::make_shared<ObjectFileStorer>(std::make_shared<JsonSerializor>(), File(), true);
    FileBaseDataStorage store(storer);
    store.Set("level", std::make_shared<HardLevelStatus>());
    store.SetString("t", "text");
    store.Save();
    const std::string text = FileText();
    // The streaming serialiser writes the map itself, with the type name inside each record
    // instead of in a separate reference list.
    EXPECT_EQ(text.rfind(R"({"_data":{"level":{"$type":"HLDN.Persistence.Testing.HardLevelStatus",)", 0), 0u) << text;
    // The parallel lists are left out of this format.
    EXPECT_EQ(text.find("dataKeys"), std::string::npos);

    FileBaseDataStorage again(storer);
    again.Load();
    // The derived type comes back from its name in the file.
    EXPECT_TRUE(again.Get<HardLevelStatus>("level"));
    EXPECT_EQ(again.GetString("t", ""), "text");
}

TEST_F(FileBaseDataStorageTest, EventsAndTextForms)
{
    auto storer = std::make_shared<ObjectFileStorer>(std::make_shared<JsonUtilitySerializor>(), File());
    Mirabon::AccountServices::Storage::FileBaseStorageWithId store("app", storer);
    // This store shows its id as its text form, where the plain one names its storer and path.
    EXPECT_EQ(store.ToString(), "app");
    EXPECT_EQ(FileBaseDataStorage(storer).ToString(), "FileBaseDataStorage: ObjectFileStorer: " + File().string());

    int changes = 0;
    std::vector<std::string> saved;
    std::vector<std::string> moments;
    // A call with another source would add 100, so the total shows a wrong sender as well as a
    // wrong number of calls.
    store.OnDataChanged().Add([&](IFullDataStorage& source) { changes += &source == &store ? 1 : 100; });
    store.OnDataSaved().Add([&](IFullDataStorage&, const std::string& content) { saved.push_back(content); });
    store.OnCheckConsistency = [&](Serializable&, const std::string& where) { moments.push_back(where); };
    store.SetString("a", "1");
    // Deleting an absent key still counts as a change.
    store.DeleteKey("absent");
    store.DeleteAll();
    store.Save();
    store.Load();
    // One each for SetString, DeleteKey and DeleteAll; Save and Load do not raise this event.
    EXPECT_EQ(changes, 3);
    // The listener gets the same text that went into the file.
    EXPECT_EQ(saved, std::vector<std::string>{FileText()});
    EXPECT_EQ(moments, (std::vector<std::string>{"Pre Save", "Post Load"}));
}

} // namespace
} // namespace HLDN::Persistence
