/*
 * Takes, contests and releases the lock of a test folder within one process.
 */
#include "platform/io/DataFolderLock.h"

#include "platform/io/IoError.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

namespace Platform::Io {
namespace {

namespace fs = std::filesystem;

using DataFolderLockTest = Testing::TestFolder;

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder)
{
    auto first = DataFolderLock::TryAcquire(Folder());
    ASSERT_NE(first, nullptr);
    // Works inside one process because flock binds to each separate open of the file, so the
    // second open conflicts with the first.
    EXPECT_EQ(DataFolderLock::TryAcquire(Folder()), nullptr) << "held";
    EXPECT_EQ(fs::status(Folder() / DataFolderLock::FileName).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    first.reset();
    EXPECT_NE(DataFolderLock::TryAcquire(Folder()), nullptr) << "released with its holder";
    EXPECT_THROW(DataFolderLock::TryAcquire(Folder() / "missing"), IoError);
}

} // namespace
} // namespace Platform::Io
