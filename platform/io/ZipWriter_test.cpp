/*
 * Writes archives into a fresh folder per test and reads them back through ZipContents, checking
 * names, contents, compression and file mode. The failure cases show that errors of the disk
 * appear at Close, not when the writer is created or a file is added.
 */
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
        // The zero in the middle shows that lengths are kept and content is not cut like a C
        // string.
        zip.AddBytes("b.bin", {'b', 0, 'b'});
        zip.AddBytes("empty", {});
        zip.Close();
    }
    const auto entries = Platform::Testing::ZipContents(*Files::ReadBytes(path));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "sub/a.txt");
    EXPECT_EQ(entries[0].content, std::string(1000, 'a'));
    EXPECT_TRUE(entries[0].deflated);
    EXPECT_EQ(entries[1].content, std::string("b\0b", 3));
    EXPECT_EQ(entries[2].name, "empty");
    EXPECT_EQ(entries[2].content, "");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    {
        // Bytes added to an archive never written are freed with it.
        ZipWriter discarded(Folder() / "discarded.zip");
        discarded.AddBytes("x", {'x'});
    }

    {
        // The path still holds the archive with three entries, so this also checks that the old
        // ones are gone.
        ZipWriter empty(path);
        empty.Close();
    }
    EXPECT_TRUE(Platform::Testing::ZipContents(*Files::ReadBytes(path)).empty());
}

TEST_F(ZipWriterTest, AFileThatCannotBeReadFailsTheArchive)
{
    const auto path = Folder() / "out.zip";
    ZipWriter zip(path);
    // Adding a missing file succeeds, because the source is opened at Close.
    zip.AddFile("gone.txt", Folder() / "gone.txt");
    EXPECT_THROW(zip.Close(), IoError);
    ZipWriter nowhere(Folder() / "no-folder" / "x.zip");
    EXPECT_THROW(nowhere.Close(), IoError);
}

} // namespace
