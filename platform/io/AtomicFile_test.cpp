/*
 * Checks atomic writes on real files in a test folder: replacement, failure at chosen byte counts,
 * clean-up after dead writers, and targets that cannot be written. After the failures the tests
 * look both at the old contents and at what else lies in the folder, since a stray temporary file
 * is a failure too.
 */
#include "platform/io/AtomicFile.h"

#include "platform/io/Files.h"
#include "platform/io/IoError.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace Platform::Io {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public Testing::TestFolder {
protected:
    void TearDown() override
    {
        // The limit is static state and would otherwise make writes in later tests fail.
        AtomicFile::SetFailAfterBytesForTests(std::nullopt);
        TestFolder::TearDown();
    }

    fs::path Target() const { return Folder() / "save.json"; }
};

TEST_F(AtomicFileTest, ReplacesTheFileAndLeavesNothingElse)
{
    AtomicFile::Write(Target(), std::string_view("first"));
    AtomicFile::Write(Target(), std::string_view("second, longer"));
    // Shorter than the text before it, so a write in place without truncation would show as
    // "3econd, longer".
    AtomicFile::Write(Target(), std::string_view("3"));
    EXPECT_EQ(Files::ReadText(Target()), "3");
    EXPECT_TRUE(Strays({"save.json"}).empty());
}

TEST_F(AtomicFileTest, FailingMidwayKeepsTheOldFileWholeAndNoTemporary)
{
    const std::string old = "old contents that must survive";
    // Bigger than one write chunk, so that some limits fail after several writes.
    const std::string large(200 * 1024 + 7, 'n');
    // Limit 0 fails before the first byte, 9 of 10 one byte short of the end, 64 KiB exactly
    // between two chunks, and 150 KiB after a shortened third chunk.
    const struct {
        std::size_t limit;
        std::size_t size;
    } cases[] = {{0, 10}, {1, 10}, {9, 10}, {64 * 1024, large.size()}, {150 * 1024, large.size()}};
    for (const auto& c : cases) {
        // The setup write needs the hook off, or the limit of the previous case would stop it.
        AtomicFile::SetFailAfterBytesForTests(std::nullopt);
        AtomicFile::Write(Target(), old);
        AtomicFile::SetFailAfterBytesForTests(c.limit);
        try {
            AtomicFile::Write(Target(), std::string_view(large).substr(0, c.size));
            ADD_FAILURE() << "a write past the limit of " << c.limit << " bytes succeeded";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(Target().string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(Files::ReadText(Target()), old) << "limit " << c.limit;
        EXPECT_TRUE(Strays({"save.json"}).empty()) << "limit " << c.limit;
    }

    // The boundary case: all 10 bytes are written before the limit is looked at again.
    AtomicFile::SetFailAfterBytesForTests(10);
    AtomicFile::Write(Target(), std::string_view("exactly 10"));
    EXPECT_EQ(Files::ReadText(Target()), "exactly 10") << "a write within the limit is whole";
}

TEST_F(AtomicFileTest, LeftoversOfKilledWritersAreRemovedAndThoseOfLiveOnesKept)
{
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) {
        ::_exit(0);
    }
    // Reaping matters: an exited child that has not been waited for still exists to kill, and its
    // file would be kept.
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    const std::string prefix = AtomicFile::TemporaryPrefix(Target());
    const std::string deadTemp = prefix + std::to_string(dead) + "-1";
    const std::string liveTemp = prefix + std::to_string(::getpid()) + "-1";
    const std::string otherFile = AtomicFile::TemporaryPrefix(Folder() / "other.json") + std::to_string(dead) + "-1";
    // Only the first may go. The second belongs to this running process, the third to another
    // target, and the fourth has no process id after the prefix.
    for (const std::string& name : {deadTemp, liveTemp, otherFile, prefix + "x-1"}) {
        Files::WriteText(Folder() / name, "partial");
    }
    AtomicFile::Write(Target(), std::string_view("whole"));

    EXPECT_EQ(AtomicFile::RemoveLeftovers(Target()), 1);
    EXPECT_FALSE(Files::Exists(Folder() / deadTemp));
    EXPECT_EQ(Strays({"save.json"}).size(), 3u);
    EXPECT_EQ(Files::ReadText(Target()), "whole");
}

TEST_F(AtomicFileTest, AFolderThatCannotBeWrittenFailsWithoutTouchingAnything)
{
    Files::WriteText(Folder() / "plain", "a file, not a folder");
    Files::CreateFolder(Folder() / "save.json.d");
    // A missing parent, a file as parent, a folder as target, and no file name. The folder case
    // gets as far as the rename, so it also proves that a finished temporary file is removed.
    for (const fs::path& bad : {Folder() / "missing" / "save.json", Folder() / "plain" / "save.json",
                                Folder() / "save.json.d", Folder() / "trailing" / ""}) {
        EXPECT_THROW(AtomicFile::Write(bad, std::string_view("x")), IoError) << bad;
    }
    EXPECT_EQ(Files::ReadText(Folder() / "plain"), "a file, not a folder");
    EXPECT_TRUE(Strays({"plain", "save.json.d"}).empty());
    EXPECT_TRUE(Files::List(Folder() / "save.json.d")->empty());
}

TEST_F(AtomicFileTest, AReadOnlyFolderFailsWithoutTouchingTheFile)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the super-user";
    }
    const fs::path locked = Folder() / "locked";
    Files::CreateFolder(locked);
    AtomicFile::Write(locked / "save.json", std::string_view("old"));
    ::chmod(locked.c_str(), 0500);
    // Mode 0500 forbids new entries in the folder, so creating the temporary file fails even
    // though save.json itself is writable.
    EXPECT_THROW(AtomicFile::Write(locked / "save.json", std::string_view("new")), IoError);
    ::chmod(locked.c_str(), 0700);
    EXPECT_EQ(Files::ReadText(locked / "save.json"), "old");
    EXPECT_EQ(Files::List(locked)->size(), 1u);
}

} // namespace
} // namespace Platform::Io
