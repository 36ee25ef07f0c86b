#pragma once
// One process at a time on a data folder: a lock on the file ".lock" inside it,
// held while the object lives and released by the system when the process ends
// however it ends, so that a killed game never leaves the folder locked.

#include <filesystem>
#include <memory>

namespace Platform::Io {

class DataFolderLock {
public:
    static constexpr const char* FileName = ".lock";

    // The lock of the folder, or nullptr when another process holds it; throws
    // IoError when the lock file can be neither made nor opened.
    static std::unique_ptr<DataFolderLock> TryAcquire(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : m_Fd(fd) {}
    int m_Fd;
};

} // namespace Platform::Io
