/*
 * Opens the bytes as a read-only archive with libzip's consistency checks on and copies out each
 * entry in index order.
 */
#include "platform/testing/ZipContents.h"

#include <zip.h>

#include <stdexcept>

namespace Platform::Testing {

std::vector<ZipEntry> ZipContents(const std::vector<std::uint8_t>& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads from bytes directly, so they must last
    // until zip_close.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (archive == nullptr) {
        // Copied before zip_error_fini, which may release the text.
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        // A failed open leaves the source to the caller; after a successful one the archive owns
        // it and zip_close frees it.
        if (source != nullptr) {
            zip_source_free(source);
        }
        throw std::runtime_error("not a zip archive: " + text);
    }
    zip_error_fini(&error);
    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        ZipEntry entry;
        entry.name = stat.name;
        entry.deflated = stat.comp_method == ZIP_CM_DEFLATE;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file != nullptr) {
            entry.content.resize(stat.size);
            const zip_int64_t read = zip_fread(file, entry.content.data(), stat.size);
            // Cut to what was read: a failed read leaves the content empty.
            entry.content.resize(read > 0 ? static_cast<size_t>(read) : 0);
            zip_fclose(file);
        }
        entries.push_back(std::move(entry));
    }
    zip_close(archive);
    return entries;
}

} // namespace Platform::Testing
