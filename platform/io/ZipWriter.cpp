/*
 * Builds a zip archive through libzip, where adding only registers a source with the open handle
 * and the real reading and writing happen in zip_close. The handle is created in the constructor,
 * fed by the add methods and given up in Close, after which it is null and further adds throw.
 * Libzip failures become IoError, with the text copied out of libzip before the object that owns
 * it goes away.
 */
#include "platform/io/ZipWriter.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/IoError.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <span>

namespace Platform::Io {

namespace {

std::string ErrorOf(zip_t* archive)
{
    const char* text = archive != nullptr ? zip_strerror(archive) : nullptr;
    return text != nullptr ? text : "unknown error";
}

// Adds the source deflated under the name; the archive owns the source from here on.
void Add(zip_t* archive, zip_source_t* source, const std::string& entryName, const std::filesystem::path& path)
{
    // With ZIP_FL_OVERWRITE a name that is already in the archive gets its content replaced
    // instead of failing.
    const zip_int64_t index = zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // A failed add leaves the source with the caller. Freeing it also frees the buffer of
        // AddBytes, which the source owns by then.
        zip_source_free(source);
        throw IoError("Cannot add '" + entryName + "' to '" + path.string() + "': " + ErrorOf(archive));
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
}

} // namespace

ZipWriter::ZipWriter(const std::filesystem::path& path) : m_Path(path)
{
    int code = 0;
    zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        // A failed open returns no archive to ask, so the text is built from the code. It is
        // copied into a string because zip_error_fini ends the life of libzip's own.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw IoError("Cannot create the archive '" + path.string() + "': " + text);
    }
    m_Archive = archive;
}

// Without a Close the pending entries are dropped and nothing is written to the path. After Close
// the handle is null, whether it succeeded or threw.
ZipWriter::~ZipWriter()
{
    if (m_Archive != nullptr) {
        zip_discard(static_cast<zip_t*>(m_Archive));
    }
}

void ZipWriter::AddFile(const std::string& entryName, const std::filesystem::path& file)
{
    auto* archive = static_cast<zip_t*>(m_Archive);
    if (archive == nullptr) {
        throw IoError("The archive '" + m_Path.string() + "' is closed");
    }
    zip_source_t* source = zip_source_file(archive, file.string().c_str(), 0, -1);
    if (source == nullptr) {
        throw IoError("Cannot read '" + file.string() + "': " + ErrorOf(archive));
    }
    Add(archive, source, entryName, m_Path);
    ++m_Count;
}

void ZipWriter::AddBytes(const std::string& entryName, const std::vector<std::uint8_t>& bytes)
{
    auto* archive = static_cast<zip_t*>(m_Archive);
    if (archive == nullptr) {
        throw IoError("The archive '" + m_Path.string() + "' is closed");
    }
    // libzip frees the copy once the archive is written or discarded; it keeps no
    // buffer for an empty entry, so none is made for one.
    void* copy = nullptr;
    if (!bytes.empty()) {
        copy = std::malloc(bytes.size());
        if (copy == nullptr) {
            throw IoError("Cannot add '" + entryName + "' to '" + m_Path.string() + "': out of memory");
        }
        std::memcpy(copy, bytes.data(), bytes.size());
    }
    // The last argument hands the copy to the source, so it must come from malloc. An empty entry
    // passes null, length 0 and no ownership.
    zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), copy != nullptr ? 1 : 0);
    if (source == nullptr) {
        // No source was made, so the copy still belongs to this function.
        std::free(copy);
        throw IoError("Cannot add '" + entryName + "' to '" + m_Path.string() + "': " + ErrorOf(archive));
    }
    Add(archive, source, entryName, m_Path);
    ++m_Count;
}

void ZipWriter::Close()
{
    auto* archive = static_cast<zip_t*>(m_Archive);
    if (archive == nullptr) {
        return;
    }
    // A failed zip_close leaves the handle open. The text is taken first, then the handle is
    // discarded and cleared so that the destructor does not free it again.
    if (zip_close(archive) != 0) {
        const std::string text = ErrorOf(archive);
        zip_discard(archive);
        m_Archive = nullptr;
        throw IoError("Cannot write the archive '" + m_Path.string() + "': " + text);
    }
    m_Archive = nullptr;
    if (m_Count == 0) {
        // libzip writes no file for an archive without entries: an empty zip is its
        // end-of-central-directory record alone.
        static constexpr std::uint8_t kEmpty[22] = {0x50, 0x4b, 0x05, 0x06};
        AtomicFile::Write(m_Path, std::span<const std::uint8_t>(kEmpty, sizeof kEmpty));
        return;
    }
    // libzip gives the archive the mode of a new file (0644 under the usual umask).
    std::error_code ec;
    std::filesystem::permissions(m_Path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    if (ec) {
        throw IoError("Cannot make the archive '" + m_Path.string() + "' private: " + ec.message());
    }
}

} // namespace Platform::Io
