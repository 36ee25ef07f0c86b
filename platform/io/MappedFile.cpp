/*
 * Maps a regular file read-only and gives the mapping to one owning object. Open yields either an
 * owner of a live mapping or nothing. Moves pass pointer and size on together and leave the source
 * empty, so munmap runs once for each mapping.
 */
#include "platform/io/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Platform::Io {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    void* data = MAP_FAILED;
    // mmap refuses a length of zero, so an empty file must end up as MAP_FAILED, just as a folder
    // does.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // The mapping keeps the file's pages reachable without the descriptor.
    ::close(fd);
    if (data == MAP_FAILED) {
        return std::nullopt;
    }
    return MappedFile(static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(info.st_size));
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_Data(std::exchange(other.m_Data, nullptr)), m_Size(std::exchange(other.m_Size, 0))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other) {
        // The old mapping has to go before its pointer is overwritten, or it could no longer be
        // unmapped.
        Unmap();
        m_Data = std::exchange(other.m_Data, nullptr);
        m_Size = std::exchange(other.m_Size, 0);
    }
    return *this;
}

MappedFile::~MappedFile()
{
    Unmap();
}

void MappedFile::Unmap()
{
    if (m_Data != nullptr) {
        ::munmap(const_cast<std::uint8_t*>(m_Data), m_Size);
        m_Data = nullptr;
        m_Size = 0;
    }
}

} // namespace Platform::Io
