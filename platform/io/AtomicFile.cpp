/*
 * Writes bytes to a temporary file beside the target, then syncs, closes and renames it over the
 * target, and syncs the folder last. Both Write overloads end in WriteBytes, where a Temporary
 * owns the descriptor and the file name, so a throw at any step cleans up. RemoveLeftovers reads
 * the process id back out of the names that Temporary builds, so the two must agree on the format.
 */
#include "platform/io/AtomicFile.h"

#include "platform/core/Log.h"
#include "platform/io/IoError.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace Platform::Io {

namespace {

// Shared by the whole process and in force until reset; the bytes are counted afresh for each
// file.
std::optional<std::size_t> g_FailAfterBytes;
// Tells apart the temporary files of one process, which share the same process id.
std::atomic<unsigned> g_Counter{0};

std::string ErrorText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// Takes the error as a number because callers must save errno first: building the message can
// change it.
[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what, int error)
{
    throw IoError("Could not write " + path.string() + ": " + what + ": " + ErrorText(error));
}

// A bare "save.json" has an empty parent path, which cannot be opened, so it becomes ".".
std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Closes and removes the temporary file unless the write got as far as the rename.
class Temporary {
public:
    // O_EXCL makes open fail on an existing name, such as a leftover of an earlier process with
    // the same id; the next counter value is then tried, up to 100 times. Other errors end the
    // loop at once.
    Temporary(const std::filesystem::path& target, mode_t mode)
    {
        const std::string prefix = AtomicFile::TemporaryPrefix(target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_Path = FolderOf(target) / (prefix + std::to_string(::getpid()) + "-" + std::to_string(++g_Counter));
            m_Fd = ::open(m_Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (m_Fd >= 0 || errno != EEXIST) {
                break;
            }
        }
        if (m_Fd < 0) {
            const int error = errno;
            Fail(target, "cannot create a temporary file in " + FolderOf(target).string(), error);
        }
    }

    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    ~Temporary()
    {
        if (m_Fd >= 0) {
            ::close(m_Fd);
        }
        if (!m_Renamed) {
            ::unlink(m_Path.c_str());
        }
    }

    int Fd() const { return m_Fd; }
    const std::filesystem::path& Path() const { return m_Path; }

    // Returns the close error, 0 on success.
    int Close()
    {
        // Forgotten before the close, so that the destructor does not close the number again even
        // if this close fails.
        const int fd = m_Fd;
        m_Fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

    void MarkRenamed() { m_Renamed = true; }

private:
    std::filesystem::path m_Path;
    int m_Fd = -1;
    bool m_Renamed = false;
};

// Loops because write may take fewer bytes than asked. With a limit of 153600 and 204807 bytes,
// the chunks are 65536, 65536 and 22528, and the next pass throws. A file no longer than the limit
// leaves the loop before the check.
void WriteAll(const std::filesystem::path& target, int fd, const char* data, std::size_t size)
{
    constexpr std::size_t Chunk = 64 * 1024;
    std::size_t written = 0;
    while (written < size) {
        std::size_t chunk = std::min(size - written, Chunk);
        if (g_FailAfterBytes) {
            if (written >= *g_FailAfterBytes) {
                Fail(target, "write failed after " + std::to_string(written) + " bytes", EIO);
            }
            chunk = std::min(chunk, *g_FailAfterBytes - written);
        }
        const ssize_t n = ::write(fd, data + written, chunk);
        if (n < 0) {
            const int error = errno;
            if (error == EINTR) {
                continue;
            }
            Fail(target, "write failed after " + std::to_string(written) + " bytes", error);
        }
        written += static_cast<std::size_t>(n);
    }
}

void WriteBytes(const std::filesystem::path& path, const char* data, std::size_t size, AtomicFile::NewFileAccess access)
{
    // True for an empty path and for one that ends in a slash.
    if (!path.has_filename()) {
        throw IoError("Could not write " + path.string() + ": not a file name");
    }
    // The replacement keeps the old file's permissions: a private file stays private.
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // The umask trims this mode (0666 under 022 becomes 0644), whereas the fchmod below sets the
    // old bits exactly.
    Temporary temp(path, access == AtomicFile::NewFileAccess::OwnerOnly ? 0600 : 0666);
    if (replacing && ::fchmod(temp.Fd(), old.st_mode & 07777) != 0) {
        const int error = errno;
        Fail(path, "cannot keep the file's permissions", error);
    }
    WriteAll(path, temp.Fd(), data, size);
    // Must come before the rename: otherwise a crash could leave the target's name on a file whose
    // data never reached the disk.
    if (::fsync(temp.Fd()) != 0) {
        const int error = errno;
        Fail(path, "sync failed", error);
    }
    // Some file systems report a failed write only at close, so this too is checked while the old
    // file is still in place.
    if (const int error = temp.Close(); error != 0) {
        Fail(path, "close failed", error);
    }
    // Replaces the name in one step, which works only within one file system; hence the temporary
    // file in the target's own folder.
    if (::rename(temp.Path().c_str(), path.c_str()) != 0) {
        const int error = errno;
        Fail(path, "cannot replace the file", error);
    }
    temp.MarkRenamed();

    // The new file is in place; a folder that cannot be synced only weakens
    // durability, so it is a warning rather than a failed write.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) {
        const int error = errno;
        Platform::Core::LogWarning("Could not sync the folder of " + path.string() + ": " + ErrorText(error));
    }
    if (dir >= 0) {
        ::close(dir);
    }
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, NewFileAccess access)
{
    WriteBytes(path, bytes.data(), bytes.size(), access);
}

void AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, NewFileAccess access)
{
    WriteBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), access);
}

void AtomicFile::SetFailAfterBytesForTests(std::optional<std::size_t> bytes)
{
    g_FailAfterBytes = bytes;
}

// For "save.json", the name ".save.json.tmp-4242-7" yields process 4242, and the file goes only if
// no such process exists. A folder that cannot be listed counts as having no leftovers.
int AtomicFile::RemoveLeftovers(const std::filesystem::path& path)
{
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderOf(path), ec);
    if (ec) {
        return 0;
    }
    int removed = 0;
    // Stepped without throwing: clearing leftovers is best effort, and a listing
    // that fails midway must not fail the read of a file that may be fine.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // The writer's process id follows the prefix; a running writer keeps its file.
        pid_t pid = 0;
        const char* begin = name.data() + prefix.size();
        const char* end = name.data() + name.size();
        const auto [next, parseError] = std::from_chars(begin, end, pid);
        // An id of zero or below is skipped because kill would take it for a process group.
        if (parseError != std::errc() || next == end || *next != '-' || pid <= 0) {
            continue;
        }
        // Signal 0 only asks whether the process exists. EPERM means that it does, under another
        // user, so only ESRCH lets the file go.
        if (::kill(pid, 0) == 0 || errno != ESRCH) {
            continue;
        }
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError)) {
            ++removed;
        }
    }
    return removed;
}

std::string AtomicFile::TemporaryPrefix(const std::filesystem::path& path)
{
    // Appended, not "." + text: GCC 12 warns wrongly (-Wrestrict) on a literal
    // put before a string.
    std::string prefix(1, '.');
    prefix += path.filename().string();
    prefix += ".tmp-";
    return prefix;
}

} // namespace Platform::Io
