/*
 * Checks how a profile's save file and the commits used for synchronization turn into each other:
 * which of two commits wins, when a save counts as local state, when a write is published and what
 * a pulled commit replaces. Small helpers build commits and statuses with a chosen generation and
 * number of won levels. The fixture ties the state manager to file stores in a test folder and to
 * a stubbed session manager. Tests feed data in through the profile store or SetState, then
 * compare GetState, the recorded commits and the file's text.
 */
#include "game/scenes/ProfileStateManager.h"

#include "game/levels/progress/PlayerStatus.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/session/ProfileSessionManagerStub.h"

#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/storage/DataStorageManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/FormatException.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Files.h"
#include "platform/io/IoError.h"
#include "platform/io/TestFolder.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

namespace CS = Quillet::CloudStorage;
namespace QS = Quillet::Synchronization;
namespace Session = Quillet::Profiles::Session;
using AccountServices::Storage::DataStorageManager;
using AccountServices::Storage::FileBaseStorageWithId;
using Quillet::Profiles::Synchronization::State::ProfileStateSynchronizationException;
using Zovudedu::Core::Progression::ChapterStatus;
using Zovudedu::Core::Progression::LevelStatus;
using Zovudedu::Core::Progression::PlayerStatus;

// A nullopt leaves the key out of the metadata altogether, which is how the ordering cases reach a
// missing generation or progression. The default data is an empty JSON object, as those cases vary
// the metadata alone.
std::shared_ptr<QS::Commit> Plain(std::optional<std::string> generation, std::optional<std::string> progression,
                                  const std::string& data = "{}")
{
    CS::MetadataMap metadata;
    if (generation) {
        metadata.Set("data_generation", *generation);
    }
    if (progression) {
        metadata.Set("progression", *progression);
    }
    return std::make_shared<QS::Commit>(std::vector<std::uint8_t>(data.begin(), data.end()), metadata);
}

// Levels(12) gives {"totalCompletedLevels":12}. Tests compare this as text, so key name and
// spacing have to match what the state manager writes.
std::string Levels(int n)
{
    return "{\"totalCompletedLevels\":" + std::to_string(n) + "}";
}

// One chapter with won + 1 levels, the last of them not won: Status(2, 3) holds L0, L1 and L2 won
// and L3 open, so its total of completed levels is 3. The version shows up as data_generation in
// the commit.
std::shared_ptr<PlayerStatus> Status(int version, int won)
{
    auto status = std::make_shared<PlayerStatus>();
    status->version = version;
    auto chapter = std::make_shared<ChapterStatus>();
    chapter->id = "Chapter1";
    for (int i = 0; i < won + 1; ++i) {
        auto level = std::make_shared<LevelStatus>();
        level->id = "L" + std::to_string(i);
        level->isWon = i < won;
        chapter->levels.push_back(level);
    }
    status->chapters.push_back(chapter);
    return status;
}

// A key that isn't there and a key without a value both give <absent>, so a failed expectation
// prints text instead of reading through null.
std::string Meta(const QS::ICommit& commit, const char* key)
{
    const auto* value = commit.Metadata()->Find(key);
    return value && *value ? **value : "<absent>";
}

// A result of -1 puts this commit ahead of the other, 1 puts it behind and 0 makes them equal. The
// generation is compared first; completed levels decide between equal generations.
TEST(ProfileStateCommitTest, TheGenerationWinsThenTheCompletedLevels)
{
    struct Case {
        const char* name;
        std::optional<std::string> gen, levels, otherGen, otherLevels;
        int expected;
    };
    // The first two rows are one pair seen from both sides, so they also check that the sign
    // flips. A missing generation counts as -1, which is why 50 levels without one still lose to
    // generation 0 with none.
    const Case cases[] = {
        {"generation 3 beats 2 whatever the levels", "3", Levels(0), "2", Levels(12), -1},
        {"generation 2 loses to 3", "2", Levels(12), "3", Levels(0), 1},
        {"same generation: 12 levels beat 10", "1", Levels(12), "1", Levels(10), -1},
        {"same generation and levels: equal", "1", Levels(4), "1", Levels(4), 0},
        {"no generation orders after generation 0", std::nullopt, Levels(50), "0", Levels(0), 1},
        {"a progression not beginning with { counts 0", "1", std::string("12"), "1", Levels(1), 1},
        {"a missing progression counts 0", "1", std::nullopt, "1", Levels(0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProfileStateManager::Commit commit(Plain(c.gen, c.levels));
        EXPECT_EQ(commit.CompareTo(*Plain(c.otherGen, c.otherLevels)), c.expected);
    }
    const ProfileStateManager::Commit noGeneration(Plain(std::nullopt, std::nullopt));
    EXPECT_EQ(noGeneration.Version(), -1);
    // The constructor stands outside the expectation, so a malformed generation must surface in
    // CompareTo. Throwing keeps 2a from being ordered as if it were 2.
    const ProfileStateManager::Commit malformed(Plain(std::string("2a"), std::nullopt));
    EXPECT_THROW(malformed.CompareTo(*Plain("1", std::nullopt)), Platform::Core::FormatException);
}

// Both stores are registered with one storage manager, so PersistChanges covers both and a test
// can tell whose write led to a publication. The profile starts out not playing; a test calls Play
// when it needs a session.
class ProfileStateManagerTest : public Platform::Io::Testing::TestFolder {
protected:
    // The order matters: the base prepares the folder that SavePath builds on, the stores must
    // exist before the storage manager takes them, and the state manager comes last because it is
    // handed the session and the storage manager.
    void SetUp() override
    {
        TestFolder::SetUp();
        RegisterProfileStateTypes();
        profileStore = Store("p1");
        appStore = Store("app");
        storageManager = std::make_shared<DataStorageManager>(
            DataStorageManager::Settings{}, std::vector<DataStorageManager::StoragePtr>{appStore, profileStore});
        profiles->Add(profile);
        storageManager->Initialize();
        state =
            std::make_shared<ProfileStateManager>(Session::GetOrCreate(*sessions, profile), storageManager, serializer,
                                                  [this](const std::string& id) { return SavePath(id); });
    }
    // Undoes SetUp backwards: the state manager lets go before the storage manager it was built
    // on, and the base comes last, since the stores' files lie in its folder.
    void TearDown() override
    {
        state->Dispose();
        storageManager->LateDispose();
        TestFolder::TearDown();
    }

    // For p1 this is data/profile_p1.json under the test folder. The stores and the state manager
    // both get their paths here, so they work on the same file.
    std::filesystem::path SavePath(const std::string& id) const
    {
        return Folder() / "data" / ("profile_" + id + ".json");
    }
    std::shared_ptr<FileBaseStorageWithId> Store(const std::string& id) const
    {
        return std::make_shared<FileBaseStorageWithId>(
            id, std::make_shared<HLDN::Persistence::ObjectFileStorer>(serializer, SavePath(id)));
    }
    // Another device's save of the progress, as its commit.
    CommitPtr Pulled(int version, int won)
    {
        // The other device has its own file, profile_other.json, so p1's save isn't touched while
        // the body is made. Going through a store gives a body that SetState can load, and the
        // metadata is built from the same version and won, so the two agree.
        auto other = Store("other");
        other->Set("progression", Status(version, won));
        other->Save();
        const std::string text = Platform::Io::Files::ReadText(SavePath("other")).value_or("<missing>");
        return Plain(std::to_string(version), Levels(won), text);
    }
    void Play() { Session::Start(*sessions, profile).GetResult(); }
    void Stop() { Session::Quit(*sessions, profile).GetResult(); }
    // Asks the registered store, not the file, which lets a test see whether SetState made that
    // store reload.
    std::shared_ptr<PlayerStatus> StoredStatus() { return profileStore->Get<PlayerStatus>("progression"); }

    // Keeps what the state manager publishes.
    struct Recorder final : ProfileStateManager::Observer {
        // Holds the published pointers themselves, so a test can check that GetState returns the
        // very same commit.
        std::vector<CommitPtr> commits;
        void OnNext(const CommitPtr& commit) override { commits.push_back(commit); }
        void OnError(const std::exception_ptr&) override {}
        void OnCompleted() override {}
    };

    std::shared_ptr<Quillet::Profiles::Profile> profile = std::make_shared<Quillet::Profiles::Profile>("p1", "Ann");
    // Member initializers run in declaration order, so this has to stand above sessions, which is
    // built from it.
    std::shared_ptr<Quillet::Profiles::ProfileManager> profiles =
        std::make_shared<Quillet::Profiles::ProfileManager>(4);
    std::shared_ptr<Session::ProfileSessionManagerStub> sessions =
        std::make_shared<Session::ProfileSessionManagerStub>(profiles);
    std::shared_ptr<HLDN::Persistence::JsonUtilitySerializor> serializer =
        std::make_shared<HLDN::Persistence::JsonUtilitySerializor>();
    // Made in SetUp, in the test's folder.
    std::shared_ptr<FileBaseStorageWithId> profileStore;
    std::shared_ptr<FileBaseStorageWithId> appStore;
    std::shared_ptr<DataStorageManager> storageManager;
    std::shared_ptr<ProfileStateManager> state;
};

// A fresh store and a reset one both have no completed levels; the version, 0 against 1, tells
// them apart. The reset has to count as local state, or older progress from elsewhere would come
// back.
TEST_F(ProfileStateManagerTest, AnEmptyFirstGenerationSaveIsNoLocalStateButAResetIs)
{
    EXPECT_EQ(state->GetState(), nullptr) << "no save file";
    Play();
    profileStore->Set("progression", Status(0, 0));
    storageManager->PersistChanges();
    EXPECT_EQ(state->GetState(), nullptr) << "a fresh store of generation 0";

    profileStore->Set("progression", Status(1, 0));
    storageManager->PersistChanges();
    const auto reset = state->GetState();
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->CompareTo(*Plain("0", Levels(30))), -1) << "a reset wins over older progress";
}

TEST_F(ProfileStateManagerTest, TheCommitOfTheSaveFileCarriesTheProgressInItsMetadata)
{
    profileStore->Set("progression", Status(2, 3));
    profileStore->Save();
    const auto commit = state->GetState();
    ASSERT_NE(commit, nullptr);
    std::vector<std::string> keys;
    // Gathers the keys in the order the metadata yields them, so the expectation fixes their order
    // as well as their names.
    for (const auto& entry : *commit->Metadata()) {
        keys.push_back(entry.first);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"app_version", "data_generation", "data_format_int", "progression",
                                              "last-modified"}));
    EXPECT_EQ(Meta(*commit, "data_generation"), "2");
    EXPECT_EQ(Meta(*commit, "data_format_int"), "1");
    EXPECT_EQ(Meta(*commit, "progression"), "{\"totalCompletedLevels\":3}");
    EXPECT_NO_THROW(Platform::Core::DateTime::Parse(Meta(*commit, "last-modified")));
    EXPECT_EQ(std::string(commit->Data()->begin(), commit->Data()->end()),
              Platform::Io::Files::ReadText(SavePath("p1")).value_or("<missing>"))
        << "the data is the save file's text";
    EXPECT_EQ(state->GetState(), commit) << "cached";
}

// Takes the conditions for a publication away one at a time: first no session, then a write to the
// other store, at the end no subscriber.
TEST_F(ProfileStateManagerTest, OnlyWritesOfThePlayingProfilesStorePublish)
{
    auto recorder = std::make_shared<Recorder>();
    const auto subscription = state->Subscribe(recorder);
    state->Subscribe(recorder); // once only

    profileStore->Set("progression", Status(0, 1));
    storageManager->PersistChanges();
    EXPECT_TRUE(recorder->commits.empty()) << "not playing";

    Play();
    appStore->SetString("AppStatus", "x");
    storageManager->PersistChanges();
    EXPECT_TRUE(recorder->commits.empty()) << "the app store";

    profileStore->Set("progression", Status(0, 2));
    storageManager->PersistChanges();
    ASSERT_EQ(recorder->commits.size(), 1u);
    EXPECT_EQ(Meta(*recorder->commits[0], "progression"), Levels(2));
    // Pointer equality: the published commit is also the one GetState hands out.
    EXPECT_EQ(state->GetState(), recorder->commits[0]);

    subscription->Dispose();
    profileStore->Set("progression", Status(0, 3));
    storageManager->PersistChanges();
    EXPECT_EQ(recorder->commits.size(), 1u);
}

// The last save of a session can land after the session has ended. GetState must still reflect it,
// or a sync would weigh the commit from play, with 1 level, against the other device's 2 and take
// the poorer save instead of keeping the 3.
TEST_F(ProfileStateManagerTest, ASaveAfterPlayStopsIsTheStateComparedThoughItPublishesNothing)
{
    auto recorder = std::make_shared<Recorder>();
    const auto subscription = state->Subscribe(recorder);
    Play();
    profileStore->Set("progression", Status(0, 1));
    storageManager->PersistChanges();
    ASSERT_EQ(recorder->commits.size(), 1u);

    // Two more levels won, written only as play stops; another device has one.
    profileStore->Set("progression", Status(0, 3));
    Stop();
    storageManager->PersistChanges();
    EXPECT_EQ(recorder->commits.size(), 1u) << "no sync starts after play";
    const auto local = state->GetState();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(Meta(*local, "progression"), Levels(3));
    EXPECT_EQ(local->CompareTo(*Pulled(0, 2)), -1) << "pushed, not replaced by the other device's fewer levels";
}

TEST_F(ProfileStateManagerTest, APullIsRefusedDuringPlayAndReplacesTheFileAndTheStoreAfter)
{
    profileStore->Set("progression", Status(0, 1));
    profileStore->Save();
    const std::string before = Platform::Io::Files::ReadText(SavePath("p1")).value_or("<missing>");
    Play();
    // A hand-written try, because the message and the profile carried by the exception are checked
    // too; EXPECT_THROW would look at the type alone.
    try {
        state->SetState(Pulled(0, 5));
        ADD_FAILURE() << "refused while playing";
    } catch (const ProfileStateSynchronizationException& e) {
        EXPECT_STREQ(e.what(), "unable to restore commit during profile play session");
        EXPECT_EQ(e.Profile(), profile);
    }
    EXPECT_EQ(Platform::Io::Files::ReadText(SavePath("p1")).value_or("<missing>"), before);

    Stop();
    // A stale change of the loaded store, not yet written.
    StoredStatus()->version = 0;
    profileStore->Set("progression", Status(0, 1));
    state->SetState(Pulled(0, 5));
    EXPECT_EQ(StoredStatus()->TotalCompletedLevels(), 5) << "the registered store reloaded the pulled file";
    // If the reload had left the stale status marked as changed, this call would write its 1 level
    // over the pulled file.
    storageManager->PersistChanges();
    EXPECT_NE(Platform::Io::Files::ReadText(SavePath("p1")).value_or("<missing>").find("\"isWon\":true"),
              std::string::npos);
    // A separate store reads the file from disk, so the 5 can't come from the memory of the
    // registered one.
    FileBaseStorageWithId reread("p1",
                                 std::make_shared<HLDN::Persistence::ObjectFileStorer>(serializer, SavePath("p1")));
    reread.Load();
    EXPECT_EQ(reread.Get<PlayerStatus>("progression")->TotalCompletedLevels(), 5) << "nothing stale written over it";
    EXPECT_EQ(Meta(*state->GetState(), "progression"), Levels(5));
}

// The body has to be checked before anything is replaced. The first one isn't JSON; the second is
// valid JSON but repeats the key a. The metadata claims 9 levels against the 1 in the file, and
// even so a body that can't be loaded is refused.
TEST_F(ProfileStateManagerTest, APulledBodyThatIsNoStoreReplacesNothing)
{
    profileStore->Set("progression", Status(0, 1));
    profileStore->Save();
    const std::string before = Platform::Io::Files::ReadText(SavePath("p1")).value_or("<missing>");
    const auto kept = state->GetState();
    for (const char* body : {"not json", "{\"dataKeys\":[\"a\",\"a\"],\"dataValues\":[null,null]}"}) {
        SCOPED_TRACE(body);
        EXPECT_ANY_THROW(state->SetState(Plain("0", Levels(9), body)));
        EXPECT_EQ(Platform::Io::Files::ReadText(SavePath("p1")).value_or("<missing>"), before);
        EXPECT_EQ(state->GetState(), kept);
    }
}

// A text that can't be parsed counts as no local state, so a pull may take its place, but the old
// text is first kept under a name beginning with profile_p1.json.damaged-. One body breaks off
// inside the JSON, the other isn't JSON at all.
TEST_F(ProfileStateManagerTest, ASaveThatCannotBeReadGoesAsideBeforeAPullReplacesIt)
{
    for (const char* body : {"{\"dataKeys\":[", "saved by hand"}) {
        SCOPED_TRACE(body);
        std::filesystem::create_directories(SavePath("p1").parent_path());
        Platform::Io::AtomicFile::Write(SavePath("p1"), body);
        state =
            std::make_shared<ProfileStateManager>(Session::GetOrCreate(*sessions, profile), storageManager, serializer,
                                                  [this](const std::string& id) { return SavePath(id); });
        EXPECT_EQ(state->GetState(), nullptr) << "no local state to weigh against the cloud's";
        state->SetState(Pulled(0, 5));
        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(SavePath("p1").parent_path())) {
            // rfind from position 0 is a prefix test. Other files in the folder, such as the one
            // Pulled writes, are passed over.
            if (entry.path().filename().string().rfind("profile_p1.json.damaged-", 0) == 0) {
                aside.push_back(Platform::Io::Files::ReadText(entry.path()).value_or("<unread>"));
                // Removed so that the next body finds its own copy and not this one too.
                std::filesystem::remove(entry.path());
            }
        }
        EXPECT_EQ(aside, std::vector<std::string>{body}) << "the unread save is kept whole";
        EXPECT_EQ(StoredStatus()->TotalCompletedLevels(), 5);
        // TearDown disposes the last manager once more, so Dispose has to accept a second call.
        state->Dispose();
    }
}

// A failed read is kept apart from a damaged text, since the content may be whole. GetState
// therefore throws instead of returning null, and the file isn't moved out of its place.
TEST_F(ProfileStateManagerTest, ASaveTheSystemFailsToReadFailsTheSyncAndStaysInPlace)
{
    profileStore->Set("progression", Status(1, 3));
    profileStore->Save();
    Platform::Io::Testing::MakeUnreadable(SavePath("p1"));
    // The save may be a link after MakeUnreadable. Changing permissions is no way back then, so
    // the second half of the test runs just for a regular file.
    const bool wasLink = std::filesystem::is_symlink(SavePath("p1"));
    EXPECT_THROW(state->GetState(), Platform::Io::IoError) << "not no local state, which a pull would replace";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(SavePath("p1").parent_path())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"profile_p1.json"}) << "nothing set aside";
    EXPECT_EQ(std::filesystem::is_symlink(SavePath("p1")), wasLink);
    if (!wasLink) {
        std::filesystem::permissions(SavePath("p1"),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        const auto commit = state->GetState();
        ASSERT_NE(commit, nullptr) << "read once it can be";
        EXPECT_EQ(Meta(*commit, "progression"), Levels(3));
    }
}

// A null commit means a reset. The first call checks that it works without a save file; the second
// has a file and a commit to remove.
TEST_F(ProfileStateManagerTest, AResetDeletesTheSaveFile)
{
    const Platform::Testing::LogCapture logs;
    state->SetState(nullptr); // without a file: only the cache
    profileStore->Set("progression", Status(1, 1));
    profileStore->Save();
    ASSERT_NE(state->GetState(), nullptr);
    state->SetState(nullptr);
    EXPECT_FALSE(std::filesystem::exists(SavePath("p1")));
    EXPECT_EQ(state->GetState(), nullptr);
    // The child's nickname stays out of the log; the id names the profile.
    EXPECT_TRUE(logs.Contains("===> Profile p1 State reset"));
    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.message.find("Ann"), std::string::npos) << line.message;
    }
}

// No session exists for p2 beforehand, so the one TryGet finds must come from Create.
TEST_F(ProfileStateManagerTest, TheFactoryMakesTheSessionWhenMissing)
{
    auto stranger = std::make_shared<Quillet::Profiles::Profile>("p2", "");
    ProfileStateManager::Factory factory(sessions, storageManager, serializer,
                                         [this](const std::string& id) { return SavePath(id); });
    const auto made = std::dynamic_pointer_cast<ProfileStateManager>(factory.Create(stranger));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(Session::TryGet(*sessions, stranger), nullptr);
    EXPECT_EQ(made->Path(), SavePath("p2"));
    // TearDown disposes state alone, so this manager is disposed here.
    made->Dispose();
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
