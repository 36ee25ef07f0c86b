/*
 * Keeps one object as the entire text of one file and rebuilds it from there. The constructor
 * fixes path, serializer and mode, so later calls share no changing state besides the file itself.
 * Saving creates missing folders on the way, while loading creates nothing and tells a missing
 * folder, a missing file, an oversized one and an unreadable one apart before any text reaches the
 * serializer. A file whose content proves useless can be renamed within its own folder, which
 * frees the path for the next save.
 */
#include "libs/persistence/files/ObjectFileStorer.h"

#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/StorageExceptions.h"
#include "libs/persistence/serializers/JsonSerializor.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/Files.h"
#include "platform/io/IoError.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>
#include <system_error>

namespace HLDN::Persistence {

namespace fs = std::filesystem;

namespace {

// Gives the current time in UTC as a piece of a file name: 5 March 2024, 14:07:09 becomes
// 20240305T140709Z. The fields run from year to second at fixed width, so names sort by time.
std::string UtcStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Why a file that exists could not be read, as the system tells it.
std::string ReadFailure(const fs::path& file)
{
    // fopen sets errno only when it fails, so a value left by an earlier call must be cleared
    // first. The file is opened a second time here merely to learn the reason; when that succeeds,
    // the fault lay past the opening.
    errno = 0;
    if (std::FILE* handle = std::fopen(file.c_str(), "rb")) {
        std::fclose(handle);
        return "it could not be read to its end";
    }
    return errno != 0 ? std::strerror(errno) : "it could not be opened";
}

} // namespace

ObjectFileStorer::ObjectFileStorer(std::shared_ptr<ISerializor<std::string>> serializer_, fs::path path_,
                                   bool enableStreaming_)
    : serializer(std::move(serializer_)), path(std::move(path_)), enableStreaming(enableStreaming_)
{
    RegisterPersistenceTypes();
    if (enableStreaming) {
        // Cast once here, so saving and loading can use the pointer unchecked in streaming mode.
        // Otherwise it stays null. A null serializer fails the cast too and ends in the same
        // exception.
        cachedJsonSerializer = std::dynamic_pointer_cast<JsonSerializor>(serializer);
        if (!cachedJsonSerializer) {
            throw InvalidOperationException("enabledStreaming is only possible on JsonSerializor for now");
        }
    }
}

const fs::path& ObjectFileStorer::GetPath(bool createIfNecessary)
{
    // A bare name such as "save.json" has no parent path and so no folder to create.
    if (createIfNecessary && path.has_parent_path() && !Platform::Io::Files::FolderExists(path.parent_path())) {
        Platform::Io::Files::CreateFolder(path.parent_path());
    }
    return path;
}

void ObjectFileStorer::SaveObject(Platform::Io::Serializable& coarseObject, const ContentCallback& contentCallback)
{
    // The text is complete in memory before the file is touched, so an exception while serializing
    // leaves the old file as it was. This branch returns before the check for empty text and
    // before the callback.
    if (enableStreaming) {
        std::ostringstream writer;
        cachedJsonSerializer->Serialize(coarseObject, writer);
        Platform::Io::AtomicFile::Write(GetPath(true), writer.str());
        return;
    }
    const std::string text = serializer->Serialize(coarseObject);
    if (text.empty()) {
        throw Platform::Io::IoError("null or empty serialized string " + text + ".");
    }
    Platform::Io::AtomicFile::Write(GetPath(true), text);
    // Called after the write, so the callback gets only text that was stored; a write that throws
    // skips it.
    if (contentCallback) {
        contentCallback(text);
    }
}

MissingSave ObjectFileStorer::WhatIsMissing() const
{
    // The folder is checked first, because without it the file is missing as well and the more
    // precise answer would be lost.
    if (path.has_parent_path() && !Platform::Io::Files::FolderExists(path.parent_path())) {
        return MissingSave::Folder;
    }
    return Platform::Io::Files::Exists(path) ? MissingSave::Nothing : MissingSave::File;
}

std::shared_ptr<Platform::Io::Serializable> ObjectFileStorer::LoadObject(const Platform::Core::TypeInfo& type)
{
    const fs::path& file = GetPath(false);
    switch (WhatIsMissing()) {
    case MissingSave::Folder:
        throw Platform::Io::DirectoryNotFoundError("Could not find a part of the path '" + file.string() + "'.");
    case MissingSave::File:
        throw Platform::Io::FileNotFoundError("Could not find file '" + file.string() + "'.");
    case MissingSave::Nothing:
        break;
    }
    // What writers killed mid-write left beside the file is of no use to anyone.
    Platform::Io::AtomicFile::RemoveLeftovers(file);
    // With an error code, a failed size query does not throw: the limit is skipped and the read
    // decides, with "size unknown" in its message. A file of exactly 16777216 bytes is still read,
    // one byte more is refused.
    std::error_code sizeError;
    const std::uintmax_t size = fs::file_size(file, sizeError);
    if (!sizeError && size > MaxFileSize) {
        // Moved aside like a damaged file: reading it would hold the start for
        // minutes, and every save would write it back.
        throw InvalidOperationException("The file " + file.string() + " holds " + std::to_string(size) +
                                        " bytes, more than the " + std::to_string(MaxFileSize) + " a store reads");
    }
    // No value means the read failed; an empty text means the file was read and held nothing,
    // which is handled separately below.
    const std::optional<std::string> text = Platform::Io::Files::ReadText(file);
    if (!text) {
        throw Platform::Io::IoError("Could not read the file '" + file.string() + "' (" +
                                    (sizeError ? std::string("size unknown") : std::to_string(size) + " bytes") +
                                    "): " + ReadFailure(file) + ".");
    }
    if (enableStreaming) {
        std::istringstream reader(*text);
        return cachedJsonSerializer->Deserialize(reader, type);
    }
    if (text->empty()) {
        throw InvalidOperationException("null or empty file " + *text + " under " + file.string());
    }
    return serializer->Deserialize(*text, type);
}

std::optional<fs::path> ObjectFileStorer::SetFileAside()
{
    if (!Platform::Io::Files::FileExists(path)) {
        return std::nullopt;
    }
    const std::string base = path.filename().string() + ".damaged-" + UtcStamp();
    fs::path aside = path.parent_path() / base;
    // A rename may replace an existing target, so a free name is sought first. A second file set
    // aside within the same second gets "-2", a third "-3".
    for (int n = 2; Platform::Io::Files::Exists(aside); ++n) {
        aside = path.parent_path() / (base + "-" + std::to_string(n));
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        throw Platform::Io::IoError("Could not move " + path.string() + " aside: " + ec.message());
    }
    return aside;
}

} // namespace HLDN::Persistence
