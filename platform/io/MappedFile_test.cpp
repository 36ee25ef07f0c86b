/*
 * Checks that a mapping shows exactly the bytes written, survives moves, and is not made for files
 * that cannot supply any bytes.
 */
#include "platform/io/MappedFile.h"

#include "platform/io/Files.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <utility>
#include <vector>

namespace Platform::Io {
namespace {

namespace fs = std::filesystem;

using MappedFileTest = Testing::TestFolder;

TEST_F(MappedFileTest, MapsTheFilesBytesAndKeepsThemThroughAMove)
{
    const fs::path file = Folder() / "glyphs.bin";
    std::vector<std::uint8_t> written(70000);
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Adding i / 256 shifts the pattern every 256 bytes: byte 0 is 0, byte 256 is 1793 mod 256
        // = 1. Without it every 4096-byte page would look alike, and a wrongly placed page would
        // go unnoticed.
        written[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    }
    Files::WriteBytes(file, written);

    std::optional<MappedFile> mapped = MappedFile::Open(file);
    ASSERT_TRUE(mapped);
    MappedFile moved = std::move(*mapped);
    EXPECT_TRUE(mapped->bytes().empty()) << "the moved-from mapping holds nothing";
    const std::span<const std::uint8_t> bytes = moved.bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), written);

    std::optional<MappedFile> other = MappedFile::Open(file);
    ASSERT_TRUE(other);
    // The target already owns a mapping, so this takes the path that unmaps before taking over.
    moved = std::move(*other);
    EXPECT_EQ(moved.bytes().size(), written.size());
}

TEST_F(MappedFileTest, NothingForAMissingAnEmptyOrAnUnreadableFileOrAFolder)
{
    const fs::path empty = Folder() / "empty.bin";
    Files::WriteBytes(empty, {});
    const fs::path locked = Folder() / "locked.bin";
    Files::WriteBytes(locked, {1, 2, 3});
    // The bytes are there but may not be read, so open itself fails for an ordinary user.
    fs::permissions(locked, fs::perms::none);
    EXPECT_FALSE(MappedFile::Open(Folder() / "missing.bin"));
    EXPECT_FALSE(MappedFile::Open(empty));
    EXPECT_FALSE(MappedFile::Open(Folder()));
    if (::geteuid() != 0) { // root reads any file
        EXPECT_FALSE(MappedFile::Open(locked));
    }
}

} // namespace
} // namespace Platform::Io
