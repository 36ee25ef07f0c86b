#pragma once
// One object in one file, through a text serializer. Every write replaces the
// whole file atomically (temporary file, sync, rename), so that a crash leaves
// the old file or the new one. In streaming mode the JSON library's serializer
// writes and reads the file directly.

#include "libs/persistence/ISerializor.h"
#include "libs/persistence/files/IObjectFileStorer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace HLDN::Persistence {

class JsonSerializor;

class ObjectFileStorer : public IObjectFileStorer {
public:
    using IObjectFileStorer::LoadObject;

    // The largest file LoadObject reads: far above any real store (a profile
    // with every level won and a full analytics queue is well under 1 MiB).
    static constexpr std::uintmax_t MaxFileSize = 16u * 1024u * 1024u;

    // Streaming needs a JsonSerializor, else InvalidOperationException.
    ObjectFileStorer(std::shared_ptr<ISerializor<std::string>> serializer, std::filesystem::path path,
                     bool enableStreaming = false);

    // The path; when asked, its missing folders are created first.
    const std::filesystem::path& GetPath(bool createIfNecessary);

    // An empty serial text throws Platform::Io::IoError and writes nothing.
    void SaveObject(Platform::Io::Serializable& coarseObject, const ContentCallback& contentCallback) override;
    // A missing folder or file throws DirectoryNotFoundError or FileNotFoundError,
    // an unreadable file IoError (with the reason and the size, never the
    // content), an empty one or one larger than MaxFileSize InvalidOperationException.
    std::shared_ptr<Platform::Io::Serializable> LoadObject(const Platform::Core::TypeInfo& type) override;
    MissingSave WhatIsMissing() const override;

    std::optional<std::filesystem::path> SetFileAside() override;

    std::string ToString() const override { return "ObjectFileStorer: " + path.string(); }

private:
    const std::shared_ptr<ISerializor<std::string>> serializer;
    const std::filesystem::path path;
    const bool enableStreaming;
    std::shared_ptr<JsonSerializor> cachedJsonSerializer;
};

} // namespace HLDN::Persistence
