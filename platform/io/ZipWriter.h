#pragma once
// Writes a new zip archive (libzip): files added under entry names, deflated, and
// the archive written when it is closed. An archive closed with no entries is
// still a valid, empty zip file, and the archive is the owner's only (0600).
// Failures throw IoError with the path.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform::Io {

class ZipWriter {
public:
    // Creates the archive, replacing any file at the path.
    explicit ZipWriter(const std::filesystem::path& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // The file's bytes are read when the archive is closed.
    void AddFile(const std::string& entryName, const std::filesystem::path& file);
    // Bytes already read, copied at once.
    void AddBytes(const std::string& entryName, const std::vector<std::uint8_t>& bytes);
    // Writes the archive; further adds are refused.
    void Close();

    int Count() const { return m_Count; }

private:
    std::filesystem::path m_Path;
    void* m_Archive = nullptr;
    int m_Count = 0;
};

} // namespace Platform::Io
