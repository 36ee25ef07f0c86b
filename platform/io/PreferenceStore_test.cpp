/*
 * Tests the preference store from single values up to a writer process killed in the middle of its
 * saves. Most tests write through one store and read through a new one on the same path, so that
 * what is checked comes from the file and not from memory. Damaged files are made by writing text
 * directly, and failed writes by a byte limit set on AtomicFile. Log lines are counted as well,
 * since a load or save that goes wrong reports itself there. That limit, Preferences and
 * DataFolder are state shared by the process, which the fixture resets after each test.
 */
#include "platform/io/PreferenceStore.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

namespace Platform::Io {
namespace {

namespace fs = std::filesystem;
using Platform::Core::LogType;
using State = PreferenceStore::LoadState;

class PreferenceStoreTest : public Testing::TestFolder {
protected:
    // Runs even when an assertion ended the test early, so a byte limit or data folder set there
    // cannot leak into the next test. The shared state is reset before the base class does its own
    // teardown.
    void TearDown() override
    {
        AtomicFile::SetFailAfterBytesForTests(std::nullopt);
        Preferences::Reset();
        DataFolder::Reset();
        TestFolder::TearDown();
    }

    fs::path File() const { return Folder() / "preferences.txt"; }
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart)
{
    const std::string awkwardKey = "key\twith\nbreaks\\and \"quotes\"";
    // The null is added as a separate char, because inside the literal it would end the C string
    // and cut the text there. The final backslash checks that an escape at the very end survives.
    const std::string awkwardText = std::string("tab\t, newline\n, cr\r, nul ") + '\0' + ", bell \a, é, end\\";
    {
        PreferenceStore store(File());
        store.SetString("name", "Alice");
        store.SetString(awkwardKey, awkwardText);
        store.SetString("", "empty key");
        // The smallest int, written as a subtraction because 2147483648 alone does not fit an int.
        store.SetInt("coins", -2147483647 - 1);
        store.SetInt("level", 42);
        store.SetFloat("volume", 0.1f);
        store.SetFloat("huge", std::numeric_limits<float>::max());
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    // A second store on the same path stands in for the restart: it shares nothing with the first
    // but the file.
    PreferenceStore store(File());
    EXPECT_EQ(store.GetString("name"), "Alice");
    EXPECT_EQ(store.GetString(awkwardKey), awkwardText);
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_EQ(store.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(store.GetInt("level"), 42);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f) << "floats come back bit for bit";
    EXPECT_EQ(store.GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.State(), State::Loaded);

    // A key holds one typed value, as in the engine's player preferences.
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_EQ(store.GetString("level", "def"), "def");
    EXPECT_EQ(store.GetFloat("level", 2.5f), 2.5f);
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    // Setting a key again replaces its type along with its value, so the 42 stored before can no
    // longer be read as an int.
    store.SetString("level", "now text");
    EXPECT_EQ(store.GetInt("level", -1), -1);
    EXPECT_TRUE(store.HasKey("level"));
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreLostAndSaveBeforeUseKeepsTheFile)
{
    {
        PreferenceStore store(File());
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("a", 2);
        store.Reset();
        EXPECT_EQ(store.GetInt("a"), 1) << "Reset reads the file again";
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
    }
    {
        PreferenceStore store(File());
        // Nothing was read or set before this Save, so it has to load the file first; otherwise it
        // would write an empty store over a = 1.
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(PreferenceStore(File()).GetInt("a"), 1);

    PreferenceStore store(File());
    // The delete is the first use of this store, so it too must load before clearing, or Save
    // would bring the old entry back.
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    PreferenceStore fresh(File());
    EXPECT_FALSE(fresh.HasKey("a"));
    // A file with no entries still has its header and an end line with 0, and so counts as Loaded,
    // not Missing or Corrupt.
    EXPECT_EQ(fresh.State(), State::Loaded);
}

TEST_F(PreferenceStoreTest, MissingOrCorruptFilesLoadEmptyWithALogLine)
{
    PreferenceStore missing(File());
    EXPECT_FALSE(missing.HasKey("a"));
    EXPECT_EQ(missing.State(), State::Missing);
    EXPECT_EQ(CountLogs(LogType::Log), 1);

    // The corrupt texts below are mostly small variations of this one, so each shows a single
    // fault; the two reads after it prove that the base itself parses.
    const std::string good = "ZovudeduPreferences 1\ni\ta\t1\ns\tb\tx\nend\t2\n";
    {
        Files::WriteText(File(), good);
        PreferenceStore store(File());
        ASSERT_EQ(store.GetInt("a"), 1) << "the hand-written fixture is valid";
        ASSERT_EQ(store.GetString("b"), "x");
    }
    // The cases cover a missing or wrong header, a missing end line or last newline, a wrong count
    // (3 for two entries), bad numbers, bad escapes, an unknown type, an extra field and a
    // repeated key. In many of them the entry for a is valid and is parsed before the fault, so
    // finding no a also proves that partial results are dropped.
    const char* corrupt[] = {
        "",
        "garbage",
        "{\"a\": 1}",
        "ZovudeduPreferences 1\n",
        "ZovudeduPreferences 1\ni\ta\t1\n",
        "ZovudeduPreferences 1\ni\ta\t1\ns\tb\tx\nend\t2",
        "ZovudeduPreferences 1\ni\ta\t1\ns\tb\tx\nend\t3\n",
        "ZovudeduPreferences 2\ni\ta\t1\ns\tb\tx\nend\t2\n",
        "ZovudeduPreferences 1\ni\ta\t1x\ns\tb\tx\nend\t2\n",
        "ZovudeduPreferences 1\ni\ta\t99999999999\ns\tb\tx\nend\t2\n",
        "ZovudeduPreferences 1\nf\ta\tone\ns\tb\tx\nend\t2\n",
        "ZovudeduPreferences 1\ni\ta\t1\ns\tb\tx\\q\nend\t2\n",
        "ZovudeduPreferences 1\ni\ta\t1\ns\tb\tx\\\nend\t2\n",
        "ZovudeduPreferences 1\ni\ta\t1\ns\tb\t\\x4\nend\t2\n",
        "ZovudeduPreferences 1\ni\ta\t1\nb\tb\tx\nend\t2\n",
        "ZovudeduPreferences 1\ni\ta\t1\ns\tb\tx\ty\nend\t2\n",
        "ZovudeduPreferences 1\ni\ta\t1\ni\ta\t2\nend\t2\n",
    };
    for (const char* text : corrupt) {
        Files::WriteText(File(), text);
        // Warnings add up over the loop, so each round compares with the count taken just before
        // its load.
        const int warnings = CountLogs(LogType::Warning);
        PreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("a")) << text;
        EXPECT_EQ(store.State(), State::Corrupt) << text;
        EXPECT_EQ(CountLogs(LogType::Warning), warnings + 1) << text;
    }

    // A cut-off copy of a real file, at every length.
    PreferenceStore full(File());
    full.SetString("text", "some \t escaped \n text");
    full.SetFloat("f", 1.25f);
    ASSERT_TRUE(full.Save());
    const std::string saved = *Files::ReadText(File());
    // Stops one short of the full size, so even the copy that lacks just the final newline has to
    // be refused.
    for (std::size_t length = 0; length < saved.size(); ++length) {
        Files::WriteText(File(), saved.substr(0, length));
        PreferenceStore store(File());
        // Keys are saved in order, so f comes before text and is the entry that would remain if a
        // partial load were kept.
        EXPECT_FALSE(store.HasKey("f")) << length;
    }
}

// The mask drops the file type bits of st_mode and leaves the permissions and the set-id and
// sticky bits.
mode_t ModeOf(const fs::path& file)
{
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_mode & 07777;
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsNeverReplaced)
{
    Files::WriteText(File(), "ZovudeduPreferences 1\ni\tmusic\t7\nend\t1\n");
    Testing::MakeUnreadable(File());
    // The path may be a link after the call above. Only when it is not can a chmod make the old
    // content readable again, so the last check depends on this.
    const bool wasLink = fs::is_symlink(File());
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("music"));
    EXPECT_EQ(store.State(), State::Unreadable);
    // Changes are still accepted in memory; it is Save that has to refuse.
    store.SetInt("music", 3);
    const int errors = CountLogs(LogType::Error);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(CountLogs(LogType::Error), errors + 1);
    EXPECT_EQ(fs::is_symlink(File()), wasLink) << "the file is left as it was";
    if (!wasLink) {
        ::chmod(File().c_str(), 0600);
        EXPECT_EQ(PreferenceStore(File()).GetInt("music"), 7);
    }
}

TEST_F(PreferenceStoreTest, SavingKeepsTheFileModeAndCreatesPrivateFiles)
{
    PreferenceStore store(File());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ModeOf(File()), 0600u) << "a new preferences file is the owner's only";
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0644}}) {
        ::chmod(File().c_str(), mode);
        // The mode serves as a value that differs each round (384, 416, 420), so each Save has new
        // content to write.
        store.SetInt("a", static_cast<int>(mode));
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ModeOf(File()), mode);
    }
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheOldFileAndReportsIt)
{
    PreferenceStore store(File());
    store.SetString("text", std::string(100000, 'a'));
    ASSERT_TRUE(store.Save());
    const std::string before = *Files::ReadText(File());

    store.SetString("text", std::string(100000, 'b'));
    // The limit lies below the 100000 characters of the text, so the write fails after part of the
    // new content has gone out.
    AtomicFile::SetFailAfterBytesForTests(70000);
    EXPECT_FALSE(store.Save());
    AtomicFile::SetFailAfterBytesForTests(std::nullopt);
    EXPECT_EQ(CountLogs(LogType::Error), 1);
    EXPECT_EQ(Files::ReadText(File()), before);
    // The failed write must not leave a temporary file beside the preferences.
    EXPECT_TRUE(Strays({"preferences.txt"}).empty());
    EXPECT_EQ(PreferenceStore(File()).GetString("text"), std::string(100000, 'a'));

    // The parent of this path is a regular file, so no folder can be made there and Save has to
    // fail.
    PreferenceStore unwritable(Folder() / "preferences.txt" / "inside-a-file.txt");
    unwritable.SetInt("a", 1);
    EXPECT_FALSE(unwritable.Save());
    EXPECT_EQ(unwritable.GetInt("a"), 1) << "the values stay in memory";
}

TEST_F(PreferenceStoreTest, AppPreferencesLiveInTheDataFolderAndLoadLazily)
{
    DataFolder::SetPath(Folder() / "home");
    Preferences::Reset();
    EXPECT_FALSE(Files::Exists(Folder() / "home")) << "nothing is touched before first use";
    Preferences::SetInt("launches", 3);
    Preferences::SetFloat("music", 0.5f);
    Preferences::SetString("locale", "fr");
    ASSERT_TRUE(Preferences::Save());
    // Not saved, so reading 3 after the Reset below proves that the value came from the file.
    Preferences::SetInt("launches", 4);
    EXPECT_EQ(Preferences::Store().File(), Folder() / "home" / Preferences::FileName);

    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("launches"), 3);
    EXPECT_EQ(Preferences::GetFloat("music"), 0.5f);
    EXPECT_EQ(Preferences::GetString("locale"), "fr");
    Preferences::DeleteKey("locale");
    EXPECT_FALSE(Preferences::HasKey("locale"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("music"));
}

// A writer killed at any moment of a long run of saves leaves a file that
// parses and holds one whole save: never a mix, never a step back.
TEST_F(PreferenceStoreTest, AKilledWriterLeavesAnOldOrTheNewValue)
{
    // Length, letter and number all follow from i, so text from two saves cannot pass for one. For
    // 27 it is 8027 times the letter b, then 27.
    const auto payload = [](int i) {
        return std::string(8000 + i % 997, static_cast<char>('a' + i % 26)) + std::to_string(i);
    };
    int last = 0;
    // Loads the file anew and requires one whole save: text and half must both match the counter.
    // The counter may not fall below the last one seen. An ASSERT in here leaves only the lambda,
    // which is why the callers look at HasFatalFailure.
    const auto check = [&](const char* when) {
        PreferenceStore store(File());
        const int counter = store.GetInt("counter", -1);
        ASSERT_EQ(store.State(), State::Loaded) << when;
        ASSERT_GE(counter, last) << when;
        ASSERT_EQ(store.GetString("text"), payload(counter)) << when;
        ASSERT_EQ(store.GetFloat("half"), static_cast<float>(counter) * 0.5f) << when;
        last = counter;
    };
    {
        // The first save is made before any child runs, since check demands a file that loads from
        // the start.
        PreferenceStore store(File());
        store.SetInt("counter", 0);
        store.SetString("text", payload(0));
        store.SetFloat("half", 0.0f);
        ASSERT_TRUE(store.Save());
    }

    // Each round waits for more saves and then sleeps longer, from 137 to 8220 microseconds, so
    // the kills land at different moments.
    for (const int steps : {1, 2, 3, 5, 8, 12, 17, 23, 30, 40, 50, 60}) {
        // The child counts on from here, so the counter rises across all rounds and a step back
        // would show.
        const int start = last;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store(File());
            // The bound is far beyond what a round waits for, so that the child is ended by the
            // signal and not by its loop.
            for (int i = start + 1; i < start + 1000000; ++i) {
                store.SetInt("counter", i);
                store.SetString("text", payload(i));
                store.SetFloat("half", static_cast<float>(i) * 0.5f);
                store.Save();
            }
            ::_exit(0);
        }
        // Read while the child writes, until it is well into its run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The deadline keeps a stuck child from hanging the test; the check on last after the kill
        // then reports it.
        while (last < start + steps && std::chrono::steady_clock::now() < deadline) {
            check("while writing");
            if (HasFatalFailure()) {
                break;
            }
        }
        // Vary where in a save the kill lands.
        std::this_thread::sleep_for(std::chrono::microseconds(137 * steps));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped nothing writes any more, so the check that follows sees the
        // file just as the kill left it.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was still writing";
        ASSERT_GE(last, start + steps) << "the child made progress";
        check("after the kill");
    }
    // The last check loaded the file after the last kill, and that load is what clears the
    // leftovers.
    EXPECT_TRUE(Strays({"preferences.txt"}).empty()) << "loading removes what killed writers left";
}

} // namespace
} // namespace Platform::Io
