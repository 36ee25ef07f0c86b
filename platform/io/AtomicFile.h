#pragma once
// Whole-file writes that a crash or a failure never leaves half done: the bytes
// go to a temporary file beside the target, which is synced and renamed over it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Io {

class AtomicFile {
public:
    // Who may read and write a file that a write creates (the owner only unless
    // asked); a file that is replaced keeps its own permissions.
    enum class NewFileAccess { Everyone, OwnerOnly };

    // Replaces `path` with `bytes`, or throws IoError and leaves the old file
    // whole and no temporary file behind. The folder must exist.
    static void Write(const std::filesystem::path& path, std::string_view bytes,
                      NewFileAccess access = NewFileAccess::OwnerOnly);
    static void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      NewFileAccess access = NewFileAccess::OwnerOnly);

    // Test hook: every write after this many bytes of one file fails as a disk
    // error would; std::nullopt turns it off.
    static void SetFailAfterBytesForTests(std::optional<std::size_t> bytes);

    // Removes the temporary files that writers of `path` killed mid-write left
    // beside it (those of processes no longer running); returns how many.
    static int RemoveLeftovers(const std::filesystem::path& path);

    // The prefix of the temporary files beside `path`.
    static std::string TemporaryPrefix(const std::filesystem::path& path);
};

} // namespace Platform::Io
