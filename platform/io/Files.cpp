/*
 * File helpers with two ways of reporting trouble: the queries and plain reads answer false or
 * nullopt, while writing, creating and deleting throw IoError. Whole-file writes go through
 * AtomicFile; AppendText writes in place. ReadBytesInside is the strict read, which also throws
 * when the file is not a regular one inside the given folder.
 */
#include "platform/io/Files.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/IoError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Platform::Io {

namespace fs = std::filesystem;

namespace {

// An empty file gives an empty container, so nullopt is left for a path that is missing, not a
// regular file or unreadable.
template <typename Container>
std::optional<Container> ReadWhole(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Container data;
    const auto size = fs::file_size(path, ec);
    if (!ec) {
        // Only a hint that saves reallocations; the loop reads to the end whatever the size was.
        data.reserve(static_cast<std::size_t>(size));
    }
    char buffer[64 * 1024];
    // The last block is short and fails the stream, so gcount decides whether it holds data. For
    // 100000 bytes the reads give 65536, then 34464, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.insert(data.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

} // namespace

bool Files::Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::FileExists(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::FolderExists(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::string> Files::ReadText(const fs::path& path)
{
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const fs::path& path)
{
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

// Opens first and then checks the descriptor rather than the path, so the file that was checked is
// the file that is read, even if the name is changed meanwhile.
std::optional<std::vector<std::uint8_t>> Files::ReadBytesInside(const fs::path& file, const fs::path& folder)
{
    // O_NOFOLLOW refuses a link only in the last component; links in the folders above are caught
    // by the check of the real path. O_NONBLOCK keeps the open of a pipe from waiting for a
    // writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return std::nullopt;
        }
        throw IoError("Refused " + file.string() + ": " + (error == ELOOP ? "it is a link" : std::strerror(error)));
    }
    // Closes the descriptor on each return and throw below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        throw IoError("Refused " + file.string() + ": not a regular file");
    }
    std::error_code ec;
    // On Linux this link names the file actually open, with the links on the way to it resolved.
    const fs::path real = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    const fs::path base = fs::weakly_canonical(folder, ec);
    // The slash keeps a base "/data/app" from matching "/data/app2/x".
    const std::string inside = base.string() + "/";
    if (real.empty() || ec || real.string().rfind(inside, 0) != 0) {
        throw IoError("Refused " + file.string() + ": it is not inside " + folder.string());
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw IoError("Could not read " + file.string() + ": " + std::strerror(errno));
        }
        if (n == 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

void Files::WriteText(const fs::path& path, std::string_view text)
{
    AtomicFile::Write(path, text);
}

void Files::WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    AtomicFile::Write(path, std::span<const std::uint8_t>(bytes));
}

std::optional<std::vector<FolderEntry>> Files::List(const fs::path& folder)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        entries.push_back(FolderEntry{entry.path(), entry.is_directory(typeError)});
    }
    // Directory order is unspecified; sorting by name makes the result repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.path.filename() < b.path.filename(); });
    return entries;
}

// Not atomic: when a later write fails, the bytes already appended stay. O_APPEND puts each write
// at the current end of the file, and mode 0600 matters only when the file is created here.
void Files::AppendText(const fs::path& path, std::string_view text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw IoError("Could not append to " + path.string() + ": " + std::strerror(errno));
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Saved because the close may change errno.
            const int error = errno;
            ::close(fd);
            throw IoError("Could not append to " + path.string() + ": " + std::strerror(error));
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        throw IoError("Could not append to " + path.string() + ": " + std::strerror(errno));
    }
}

void Files::CreateFolder(const fs::path& folder)
{
    // Level by level, so that each folder made here is made 0700 at once.
    fs::path made;
    // For "/a/b" this tries "/", "/a" and "/a/b"; levels that exist answer EEXIST and keep their
    // permissions. A trailing slash yields an empty last part, which is skipped.
    for (const fs::path& part : folder) {
        made /= part;
        if (part.empty()) {
            continue;
        }
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            throw IoError("Could not create the folder " + folder.string() + ": " + std::strerror(errno));
        }
    }
    std::error_code ec;
    // EEXIST is also the answer for a plain file, so the final path is checked for being a folder.
    if (!fs::is_directory(folder, ec)) {
        throw IoError("Could not create the folder " + folder.string() + ": a file is in the way");
    }
}

bool Files::DeleteFile(const fs::path& path)
{
    std::error_code ec;
    // Looks at the link itself, so a link to a folder is deleted as a file and its target stays.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) {
        return false;
    }
    if (fs::is_directory(status)) {
        throw IoError("Could not delete the file " + path.string() + ": it is a folder");
    }
    // False if the file vanished since the check above.
    const bool removed = fs::remove(path, ec);
    if (ec) {
        throw IoError("Could not delete the file " + path.string() + ": " + ec.message());
    }
    return removed;
}

bool Files::DeleteFolder(const fs::path& folder)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (!fs::exists(status)) {
        return false;
    }
    // A link to a folder is refused here, as its own status is that of a link.
    if (!fs::is_directory(status)) {
        throw IoError("Could not delete the folder " + folder.string() + ": it is not a folder");
    }
    // Works entry by entry, so after an error part of the contents may already be gone.
    fs::remove_all(folder, ec);
    if (ec) {
        throw IoError("Could not delete the folder " + folder.string() + ": " + ec.message());
    }
    return true;
}

} // namespace Platform::Io
