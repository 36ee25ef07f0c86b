#pragma once
// File and folder access. Reads give std::nullopt when the file is missing or
// unreadable; changes throw IoError. Writes go through AtomicFile. What is
// created here is the owner's only: files 0600, folders 0700.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Io {

struct FolderEntry {
    std::filesystem::path path;
    bool isFolder = false;
};

class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    static bool FileExists(const std::filesystem::path& path);
    static bool FolderExists(const std::filesystem::path& path);

    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);

    // The bytes of a file that is still a regular file inside `folder`: opened
    // without following a link at its last step, then its real place checked
    // (a folder on the way may have been swapped for a link). std::nullopt when
    // the file is gone; a link, another kind of file or a place outside throws IoError.
    static std::optional<std::vector<std::uint8_t>> ReadBytesInside(const std::filesystem::path& file,
                                                                    const std::filesystem::path& folder);

    // Atomic whole-file writes; throw IoError.
    static void WriteText(const std::filesystem::path& path, std::string_view text);
    static void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

    // The folder's entries sorted by name, or std::nullopt when it is not a folder.
    static std::optional<std::vector<FolderEntry>> List(const std::filesystem::path& folder);

    // Appends to the file, creating it when missing; throws IoError with the reason.
    static void AppendText(const std::filesystem::path& path, std::string_view text);

    // Creates the folder and its missing parents (existing ones keep their mode).
    static void CreateFolder(const std::filesystem::path& folder);

    // Both return whether something was there to delete; a missing path is no error.
    static bool DeleteFile(const std::filesystem::path& path);
    static bool DeleteFolder(const std::filesystem::path& folder);
};

} // namespace Platform::Io
