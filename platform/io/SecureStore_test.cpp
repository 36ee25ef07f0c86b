/*
 * Tests both back ends against the same expectations, then the file store and the choice between
 * them on their own. SecureStoreTest runs each of its cases once per Backend, whose function
 * builds the store directly and so bypasses SecureStore::Open. The file cases damage the file or
 * take away its permissions and check that errors neither leak nor destroy contents. The last case
 * changes the environment to steer Open, and needs the private keyring for its second half.
 */
#include "platform/io/SecureStore.h"

#include "platform/io/Files.h"
#include "platform/io/IoError.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Io {
namespace {

namespace fs = std::filesystem;

// Restores one environment variable when the test ends.
class EnvironmentOverride {
public:
    // Sets the variable, or removes it when value is null. Only the pointer to the name is kept,
    // so the name must outlive this object, as a literal does.
    EnvironmentOverride(const char* name, const char* value) : m_Name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied, because the text getenv returns may change or vanish once the variable is
            // set again.
            m_Old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentOverride()
    {
        if (m_Old) {
            ::setenv(m_Name, m_Old->c_str(), 1);
        } else {
            ::unsetenv(m_Name);
        }
    }

private:
    const char* m_Name;
    // Empty when the variable was not set at all, which the destructor restores by unsetting it; a
    // variable set to an empty text comes back as empty.
    std::optional<std::string> m_Old;
};

// The Secret Service of these tests is the private keyring that scripts/test
// starts; without it the Secret Service cases fail rather than pass unseen.
bool SecretServiceAvailable()
{
    const char* marker = std::getenv("ZOV_SECRET_SERVICE");
    return marker != nullptr && *marker != '\0' && SecureStore::SessionBusRuns();
}

struct Backend {
    const char* name;
    std::function<std::shared_ptr<ISecureStore>(const fs::path&)> open;
};

class SecureStoreTest : public Testing::TestFolder, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        if (std::string(GetParam().name) == "SecretService") {
            // A fatal failure in SetUp keeps the test body from running, so no case goes on to
            // some other keyring.
            ASSERT_TRUE(SecretServiceAvailable())
                << "no Secret Service: run through scripts/test, which starts a private keyring "
                   "(scripts/keyring/start.sh)";
        }
    }

    std::shared_ptr<ISecureStore> Open(const fs::path& folder) const { return GetParam().open(folder); }
    std::shared_ptr<ISecureStore> Open() const { return Open(Folder()); }
};

TEST_P(SecureStoreTest, KeepsReplacesAndDeletesTextsAcrossInstances)
{
    auto store = Open();
    EXPECT_EQ(store->Get("LoginAccess.Save"), std::nullopt) << "nothing before the first write";
    EXPECT_NO_THROW(store->Delete("LoginAccess.Save")) << "deleting an absent key is no error";

    // Texts that a careless encoding would damage.
    const std::string awkward = "{\"token\":\"a\\\"b\"}\n\tline two \xC3\xA9\xE2\x82\xAC";
    // Two writes under one key: the second must replace the first, and Keys below must list the
    // name once.
    store->Set("LoginAccess.Save", "first");
    store->Set("LoginAccess.Save", awkward);
    store->Set("other", "x");

    auto again = Open();
    EXPECT_EQ(again->Get("LoginAccess.Save"), awkward) << "a new instance reads what the first wrote";
    EXPECT_EQ(again->Keys(), (std::vector<std::string>{"LoginAccess.Save", "other"}));

    // Deleted through one instance and read through the other, which would fail if a store cached
    // its values.
    again->Delete("LoginAccess.Save");
    EXPECT_EQ(store->Get("LoginAccess.Save"), std::nullopt);
    EXPECT_EQ(store->Get("other"), "x") << "a delete touches its own key only";
}

TEST_P(SecureStoreTest, KeepsEachDataFolderApart)
{
    // Neither subfolder exists yet. Opening and reading must cope with that, and the file store
    // creates its folder on the first Set.
    auto mine = Open(Folder() / "a");
    auto theirs = Open(Folder() / "b");
    mine->Set("LoginAccess.Save", "mine");
    EXPECT_EQ(theirs->Get("LoginAccess.Save"), std::nullopt);
    theirs->Set("LoginAccess.Save", "theirs");
    EXPECT_EQ(mine->Get("LoginAccess.Save"), "mine");
    mine->Delete("LoginAccess.Save");
    EXPECT_EQ(theirs->Get("LoginAccess.Save"), "theirs");
    theirs->Delete("LoginAccess.Save");
}

// The last argument turns each back end's name into the test's suffix, as in
// KeepsEachDataFolderApart/OwnerOnlyFile. GoogleTest allows no spaces there, and SetUp compares
// against the same "SecretService".
INSTANTIATE_TEST_SUITE_P(
    Backends, SecureStoreTest,
    ::testing::Values(
        Backend{"OwnerOnlyFile", [](const fs::path& folder) { return std::make_shared<OwnerOnlyFileStore>(folder); }},
        Backend{"SecretService", [](const fs::path& folder) { return std::make_shared<SecretServiceStore>(folder); }}),
    [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

class OwnerOnlyFileStoreTest : public Testing::TestFolder {};

TEST_F(OwnerOnlyFileStoreTest, FileIsOwnerOnlyEvenAfterSomeoneWidenedIt)
{
    OwnerOnlyFileStore store(Folder());
    store.Set("k", "secret-value");
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(fs::status(store.Path()).permissions(), ownerOnly);

    // Widens the mode from 0600 to 0644; the next Set has to bring it back.
    fs::permissions(store.Path(), ownerOnly | fs::perms::group_read | fs::perms::others_read);
    store.Set("k", "secret-value-2");
    EXPECT_EQ(fs::status(store.Path()).permissions(), ownerOnly);
    EXPECT_TRUE(Strays({OwnerOnlyFileStore::FileName}).empty()) << "no temporary file stays behind";
}

TEST_F(OwnerOnlyFileStoreTest, DamagedFileFailsWithoutShowingItsContent)
{
    OwnerOnlyFileStore store(Folder());
    // An object cut short, an array, and an object whose values are not texts. In the third,
    // "secret-value" is itself a key, but the parsed object is walked in key order, so the error
    // names k and stops there.
    for (const char* damaged : {"{\"k\": \"secret-value\"", "[\"secret-value\"]", "{\"k\": 7, \"secret-value\": 1}"}) {
        // The temporary stream truncates the file and closes at the end of the statement, so the
        // text is on disk before Get reads it.
        std::ofstream(store.Path()) << damaged;
        try {
            store.Get("k");
            ADD_FAILURE() << "read of " << damaged << " did not fail";
        } catch (const IoError& e) {
            EXPECT_EQ(std::string(e.what()).find("secret-value"), std::string::npos) << e.what();
        }
        EXPECT_THROW(store.Set("k", "new"), IoError) << "a write does not replace a file it cannot read";
    }
    EXPECT_TRUE(m_Logs.empty()) << "the store writes no log lines";
}

TEST_F(OwnerOnlyFileStoreTest, AFileThatCannotBeReadFailsAndIsNeverReplaced)
{
    OwnerOnlyFileStore store(Folder());
    store.Set("a", "x");
    store.Set("b", "y");
    // Mode 000 keeps out all but the superuser, who reads through it; for her the
    // file becomes a link to a file no read succeeds on.
    ::chmod(store.Path().c_str(), 0);
    // True only if the mode did not stop the read. The real file is then set aside as "kept" for
    // the later checks. The link's target exists but cannot be read from its start, so the store
    // must throw and not take the file for missing.
    if (Files::ReadText(store.Path())) {
        fs::rename(store.Path(), Folder() / "kept");
        fs::create_symlink("/proc/self/mem", store.Path());
    }
    // Without this, the expectations below could pass or fail for the wrong reason.
    ASSERT_FALSE(Files::ReadText(store.Path()));
    EXPECT_THROW(store.Set("c", "z"), IoError) << "the other keys would be lost";
    EXPECT_THROW(store.Get("a"), IoError) << "a key is not missing because its file cannot be read";
    // Undoes whichever setup was used, since the original contents have to be readable again for
    // the last three checks.
    if (fs::is_symlink(store.Path())) {
        EXPECT_EQ(fs::read_symlink(store.Path()), "/proc/self/mem") << "left as it was";
        fs::remove(store.Path());
        fs::rename(Folder() / "kept", store.Path());
    } else {
        ::chmod(store.Path().c_str(), 0600);
    }
    EXPECT_EQ(store.Get("a"), "x");
    EXPECT_EQ(store.Get("b"), "y");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b"}));
}

class SecureStoreChoiceTest : public Testing::TestFolder {};

TEST_F(SecureStoreChoiceTest, SecretServiceWhereABusRunsElseTheFile)
{
    const fs::path noBus = Folder() / "run";
    fs::create_directories(noBus);
    {
        // Both variables have to change, as either could name a bus by itself. The runtime folder
        // exists but holds no bus socket.
        EnvironmentOverride address("DBUS_SESSION_BUS_ADDRESS", nullptr);
        EnvironmentOverride runtime("XDG_RUNTIME_DIR", noBus.c_str());
        EXPECT_FALSE(SecureStore::SessionBusRuns());
        EXPECT_EQ(SecureStore::Open(Folder())->BackendName(), "owner-only file");
    }
    // The overrides ended with the block above, so this sees the environment the test was started
    // with.
    ASSERT_TRUE(SecretServiceAvailable()) << "no Secret Service: run through scripts/test";
    EXPECT_EQ(SecureStore::Open(Folder())->BackendName(), "Secret Service");
}

} // namespace
} // namespace Platform::Io
