/*
 * Checks which source decides the data folder, when it is created, and which relative paths Join
 * accepts. The tests change process-wide state, both DataFolder's own and environment variables,
 * so each change has to be undone for the tests that follow.
 */
#include "platform/io/DataFolder.h"

#include "platform/io/IoError.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Platform::Io {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public Testing::TestFolder {
protected:
    void TearDown() override
    {
        // Otherwise the next test would still see the folder chosen here.
        DataFolder::Reset();
        TestFolder::TearDown();
    }
};

TEST_F(DataFolderTest, EnvironmentVariableAndSetterChooseTheFolderAndItIsCreatedOnFirstUse)
{
    const char* env = std::getenv(DataFolder::EnvironmentVariable);
    ASSERT_NE(env, nullptr) << "the test environment names the data folder";
    DataFolder::Reset();
    EXPECT_EQ(DataFolder::Path(), fs::absolute(env));

    const fs::path chosen = Folder() / "not" / "there" / "yet";
    DataFolder::SetPath(chosen);
    // SetPath only records the choice; the call to Path below creates all three levels.
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_EQ(DataFolder::Path(), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
    EXPECT_EQ(DataFolder::Join("data/app.json"), chosen / "data" / "app.json");

    DataFolder::SetPath({});
    EXPECT_EQ(DataFolder::Path(), fs::absolute(env));
}

TEST_F(DataFolderTest, DefaultsToThePlatformPreferencePath)
{
    const char* env = std::getenv(DataFolder::EnvironmentVariable);
    // Copied, because changing the environment may invalidate the pointer from getenv. An unset
    // variable is later restored as empty, which DataFolder treats alike.
    const std::string saved = env != nullptr ? env : "";
    const fs::path home = Folder() / "home";
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdgText = savedXdg != nullptr ? savedXdg : "";
    ::unsetenv(DataFolder::EnvironmentVariable);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // Needed after the environment changes, since a folder already resolved would be returned
    // without looking at them.
    DataFolder::Reset();
    const fs::path path = DataFolder::Path();
    ::setenv(DataFolder::EnvironmentVariable, saved.c_str(), 1);
    // XDG_DATA_HOME goes back to being unset if it was, rather than to an empty value.
    if (savedXdg != nullptr) {
        ::setenv("XDG_DATA_HOME", savedXdgText.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    // On Linux SDL builds its path from XDG_DATA_HOME plus the two names.
    EXPECT_EQ(path, home / "Mirabon" / "Zovudedu");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(DataFolderTest, JoinRefusesPathsThatLeaveTheFolder)
{
    DataFolder::SetPath(Folder());
    // Some climb out only after going down: "data/../.." normalises to ".." and "a/b/../../../c"
    // to "../c".
    for (const char* bad : {"/etc/passwd", "/", "..", "../x", "a/../../x", "data/../..", "./../x", "a/b/../../../c"}) {
        EXPECT_THROW(DataFolder::Join(bad), PathError) << bad;
    }
    // The explicit length 3 keeps the NUL and the "b" in the string.
    EXPECT_THROW(DataFolder::Join(std::string("a\0b", 3)), PathError);
    try {
        DataFolder::Join("../secret");
        FAIL();
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("../secret"), std::string::npos) << e.what();
    }

    // The last two merely contain dots in a name, which is no climb.
    const struct {
        const char* relative;
        fs::path expected;
    } good[] = {
        {"", Folder()},
        {".", Folder()},
        {"a/../b", Folder() / "b"},
        {"data/./profile_1.json", Folder() / "data" / "profile_1.json"},
        {"..hidden", Folder() / "..hidden"},
        {"x..", Folder() / "x.."},
    };
    for (const auto& c : good) {
        EXPECT_EQ(DataFolder::Join(c.relative), c.expected) << c.relative;
    }
}

} // namespace
} // namespace Platform::Io
