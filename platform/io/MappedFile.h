#pragma once
// A file's bytes mapped read-only into memory: its pages are read from the file
// as they are first touched, and only those touched stay resident, where a read
// of the whole file keeps every byte. A file changed while mapped may show its
// new bytes (the mapping is private but not a copy).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace Platform::Io {

class MappedFile {
public:
    // The mapped regular file; std::nullopt when it is missing, unreadable, empty
    // or not a regular file.
    static std::optional<MappedFile> Open(const std::filesystem::path& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::uint8_t> bytes() const { return {m_Data, m_Size}; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : m_Data(data), m_Size(size) {}
    void Unmap();
    const std::uint8_t* m_Data = nullptr;
    std::size_t m_Size = 0;
};

} // namespace Platform::Io
