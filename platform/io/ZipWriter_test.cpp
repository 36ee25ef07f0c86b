#include "platform/io/ZipWriter.h"

#include "platform/io/Files.h"
#include "platform/io/IoError.h"
#include "platform/io/TestFolder.h"
#include "platform/testing/ZipContents.h"

#include <gtest/gtest.h>

using Platform::Io::Files;
using Platform::Io::IoError;
using Platform::Io::ZipWriter;

namespace {

using ZipWriterTest = Platform::Io::Testing::TestFolder;

TEST_F(ZipWriterTest, EntriesAreDeflatedUnderTheirNamesAndAnEmptyArchiveIsStillAZip)
{
    Files::WriteText(Folder() / "a.txt", std::string(1000, 'a'));
    const auto path = Folder() / "out.zip";
    {
        ZipWriter zip(path);
        zip.AddFile("sub/a.txt", Folder() / "a.txt");
        zip.Close();
    }
    const auto entries = Platform::Testing::ZipContents(*Files::ReadBytes(path));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "sub/a.txt");
    EXPECT_EQ(entries[0].content, std::string(1000, 'a'));
    EXPECT_TRUE(entries[0].deflated);

    {
        ZipWriter empty(path);
        empty.Close();
    }
    EXPECT_TRUE(Platform::Testing::ZipContents(*Files::ReadBytes(path)).empty());
}

TEST_F(ZipWriterTest, AFileThatCannotBeReadFailsTheArchive)
{
    const auto path = Folder() / "out.zip";
    ZipWriter zip(path);
    zip.AddFile("gone.txt", Folder() / "gone.txt");
    EXPECT_THROW(zip.Close(), IoError);
    ZipWriter nowhere(Folder() / "no-folder" / "x.zip");
    EXPECT_THROW(nowhere.Close(), IoError);
}

} // namespace
