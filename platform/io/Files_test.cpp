/*
 * Exercises Files against real files and folders below the path that the fixture's Folder()
 * returns. The tests mostly build their trees through Files itself, then check them through reads,
 * listings, permission bits or a thrown IoError. What is absent has to come back as an empty
 * optional or false, while a change aimed at the wrong kind of path has to throw.
 */
#include "platform/io/Files.h"

#include "platform/io/IoError.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

namespace Platform::Io {
namespace {

namespace fs = std::filesystem;

using FilesTest = Testing::TestFolder;

TEST_F(FilesTest, ReadsWhatWasWrittenAndNothingForMissingFilesOrFolders)
{
    const fs::path text = Folder() / "note.txt";
    const fs::path bytes = Folder() / "blob.bin";
    EXPECT_FALSE(Files::ReadText(text));
    EXPECT_FALSE(Files::ReadBytes(text));
    EXPECT_FALSE(Files::ReadText(Folder())) << "a folder is not a file";

    Files::WriteText(text, "line one\nline two");
    // Zero bytes, a newline and 0xFF would not survive a read that stops at a null or converts
    // line ends.
    const std::vector<std::uint8_t> data = {0, 1, 0xFF, '\n', 0, 0x7F};
    Files::WriteBytes(bytes, data);
    // An empty optional never equals a value, so this checks presence and content at once.
    EXPECT_EQ(Files::ReadText(text), "line one\nline two");
    EXPECT_EQ(Files::ReadBytes(bytes), data);

    Files::WriteText(text, "");
    EXPECT_EQ(Files::ReadText(text), "") << "an empty file is present, not missing";
    EXPECT_TRUE(Files::FileExists(text));
    EXPECT_FALSE(Files::FolderExists(text));
}

TEST_F(FilesTest, ListsCreatesAndDeletes)
{
    EXPECT_FALSE(Files::List(Folder() / "missing"));
    Files::CreateFolder(Folder() / "b" / "deep");
    Files::WriteText(Folder() / "c.txt", "c");
    Files::WriteText(Folder() / "a.txt", "a");
    // A file two levels down makes the DeleteFolder call on b below prove that a filled tree goes,
    // not just an empty folder.
    Files::WriteText(Folder() / "b" / "deep" / "x.txt", "x");

    const auto entries = Files::List(Folder());
    ASSERT_TRUE(entries);
    // Three, because only direct children count: a.txt, b and c.txt, but neither deep nor x.txt.
    // They were created in the order b, c.txt, a.txt, so creation order cannot pass for sorting.
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].path, Folder() / "a.txt");
    EXPECT_EQ((*entries)[1].path, Folder() / "b");
    EXPECT_TRUE((*entries)[1].isFolder);
    EXPECT_FALSE((*entries)[2].isFolder);

    EXPECT_THROW(Files::CreateFolder(Folder() / "a.txt" / "sub"), IoError);
    EXPECT_THROW(Files::CreateFolder(Folder() / "a.txt"), IoError);
    EXPECT_THROW(Files::DeleteFile(Folder() / "b"), IoError);
    EXPECT_THROW(Files::DeleteFolder(Folder() / "a.txt"), IoError);

    EXPECT_TRUE(Files::DeleteFile(Folder() / "a.txt"));
    EXPECT_FALSE(Files::DeleteFile(Folder() / "a.txt"));
    EXPECT_TRUE(Files::DeleteFolder(Folder() / "b"));
    EXPECT_FALSE(Files::DeleteFolder(Folder() / "b"));
    EXPECT_FALSE(Files::Exists(Folder() / "b"));
    // c.txt alone is left.
    EXPECT_EQ(Files::List(Folder())->size(), 1u);
}

TEST_F(FilesTest, WhatIsCreatedIsTheOwnersOnlyAndAReplacedFileKeepsItsMode)
{
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions(); };
    const fs::perms file = fs::perms::owner_read | fs::perms::owner_write;
    Files::CreateFolder(Folder() / "a" / "b");
    EXPECT_EQ(mode(Folder() / "a"), fs::perms::owner_all);
    EXPECT_EQ(mode(Folder() / "a" / "b"), fs::perms::owner_all);
    Files::WriteText(Folder() / "a" / "store.json", "{}");
    EXPECT_EQ(mode(Folder() / "a" / "store.json"), file);
    Files::AppendText(Folder() / "a" / "b" / "log.txt", "one\n");
    Files::AppendText(Folder() / "a" / "b" / "log.txt", "two\n");
    EXPECT_EQ(mode(Folder() / "a" / "b" / "log.txt"), file);
    EXPECT_EQ(Files::ReadText(Folder() / "a" / "b" / "log.txt"), "one\ntwo\n");

    // Widens the mode from 0600 to 0640, so that a rewrite which gave the file the mode of a new
    // one would show.
    fs::permissions(Folder() / "a" / "store.json",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Files::WriteText(Folder() / "a" / "store.json", "{1}");
    EXPECT_EQ(mode(Folder() / "a" / "store.json"), file | fs::perms::group_read) << "the owner's own choice stays";
    EXPECT_THROW(Files::CreateFolder(Folder() / "a" / "store.json" / "c"), IoError);
    EXPECT_THROW(Files::AppendText(Folder() / "a", "x"), IoError);
}

TEST_F(FilesTest, ReadingInsideAFolderRefusesLinksAndPlacesOutsideAndGivesNothingForAGoneFile)
{
    const fs::path inside = Folder() / "data";
    const fs::path outside = Folder() / "outside";
    Files::CreateFolder(inside / "sub");
    Files::CreateFolder(outside);
    Files::WriteText(inside / "sub" / "a.json", "a");
    Files::WriteText(outside / "a.json", "secret");
    EXPECT_EQ(Files::ReadBytesInside(inside / "sub" / "a.json", inside), (std::vector<std::uint8_t>{'a'}));
    EXPECT_EQ(Files::ReadBytesInside(inside / "gone.json", inside), std::nullopt);

    fs::create_symlink(outside / "a.json", inside / "link.json");
    EXPECT_THROW(Files::ReadBytesInside(inside / "link.json", inside), IoError) << "a link at the last step";
    fs::create_directory_symlink(outside, inside / "linked");
    // The last step, a.json, is a regular file here, so refusing a link at the last step does not
    // catch this; only the check of the real place does.
    EXPECT_THROW(Files::ReadBytesInside(inside / "linked" / "a.json", inside), IoError) << "a link on the way";
    EXPECT_THROW(Files::ReadBytesInside(outside / "a.json", inside), IoError);
    EXPECT_THROW(Files::ReadBytesInside(inside / "sub", inside), IoError) << "a folder is no file";
    // The text of this path begins with the text of the allowed folder, so a plain string prefix
    // test would let it in. The comparison has to work on whole path components.
    Files::CreateFolder(Folder() / "data-twin");
    Files::WriteText(Folder() / "data-twin" / "x", "x");
    EXPECT_THROW(Files::ReadBytesInside(Folder() / "data-twin" / "x", inside), IoError)
        << "a name that only starts alike";
}

} // namespace
} // namespace Platform::Io
