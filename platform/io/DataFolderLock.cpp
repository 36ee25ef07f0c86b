/*
 * Takes an exclusive flock on the lock file without waiting and hands the open descriptor to the
 * returned object, whose destructor closes it and so releases the lock.
 */
#include "platform/io/DataFolderLock.h"

#include "platform/io/IoError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace Platform::Io {

std::unique_ptr<DataFolderLock> DataFolderLock::TryAcquire(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / FileName;
    // O_CLOEXEC keeps a program started through exec from inheriting the descriptor and holding
    // the lock on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw IoError("Could not open the lock of the data folder " + file.string() + ": " + std::strerror(errno));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        // Someone else holding the lock is an ordinary answer, not an error.
        if (error == EWOULDBLOCK) {
            return nullptr;
        }
        throw IoError("Could not lock the data folder " + folder.string() + ": " + std::strerror(error));
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock()
{
    ::close(m_Fd);
}

} // namespace Platform::Io
