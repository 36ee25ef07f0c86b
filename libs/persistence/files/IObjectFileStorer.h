#pragma once
// Writes one object to one file and reads it back.

#include "libs/persistence/MissingSave.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/serialization/Serializable.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace HLDN::Persistence {

class IObjectFileStorer {
public:
    using ContentCallback = std::function<void(const std::string& content)>;

    virtual ~IObjectFileStorer() = default;

    virtual void SaveObject(Platform::Io::Serializable& coarseObject, const ContentCallback& contentCallback) = 0;
    virtual std::shared_ptr<Platform::Io::Serializable> LoadObject(const Platform::Core::TypeInfo& type) = 0;
    // What LoadObject would miss; a storer that reads no file misses nothing.
    virtual MissingSave WhatIsMissing() const { return MissingSave::Nothing; }

    // Moves a file whose content could not be read out of the way under a new name
    // beside it, so that no later save replaces it: the new path, or none when
    // there is no file. A file that cannot be moved throws Platform::Io::IoError.
    virtual std::optional<std::filesystem::path> SetFileAside() = 0;

    virtual std::string ToString() const = 0;

    template <class T>
    std::shared_ptr<T> LoadObject()
    {
        const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::Of<T>();
        if (type == nullptr) {
            throw std::logic_error("LoadObject of a type that is not registered");
        }
        return std::dynamic_pointer_cast<T>(LoadObject(*type));
    }
};

} // namespace HLDN::Persistence
