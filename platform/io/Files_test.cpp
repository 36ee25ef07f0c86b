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
    const std::vector<std::uint8_t> data = {0, 1, 0xFF, '\n', 0, 0x7F};
    Files::WriteBytes(bytes, data);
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
    Files::WriteText(Folder() / "b" / "deep" / "x.txt", "x");

    const auto entries = Files::List(Folder());
    ASSERT_TRUE(entries);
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
    EXPECT_EQ(Files::List(Folder())->size(), 1u);
}

} // namespace
} // namespace Platform::Io
