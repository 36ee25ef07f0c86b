#include "libs/persistence/serializers/JsonSerializor.h"

#include "platform/core/Log.h"
#include "platform/io/serialization/LibraryJson.h"

#include <istream>
#include <ostream>

namespace HLDN::Persistence {

namespace {

// The one member search of every instance: public and non-public fields, type
// names where the declared type does not tell the exact one.
Platform::Io::LibraryJson::Options Settings(bool indent)
{
    return {.indent = indent, .nonPublicMembers = true, .typeNames = true};
}

} // namespace

std::string JsonSerializor::Serialize(Platform::Io::Serializable& obj)
{
    return Platform::Io::LibraryJson::Serialize(obj, Settings(IndentSerialization));
}

void JsonSerializor::Serialize(Platform::Io::Serializable& obj, std::ostream& textWriter)
{
    Platform::Io::LibraryJson::Serialize(obj, textWriter, Settings(false));
}

std::shared_ptr<Platform::Io::Serializable> JsonSerializor::Deserialize(const std::string& serialData,
                                                                        const Platform::Core::TypeInfo& type)
{
    try {
        return Platform::Io::LibraryJson::Deserialize(serialData, type, Settings(false));
    } catch (const std::exception& e) {
        // The size stands for the text: a damaged store's content must not reach the
        // log, which the diagnostics report uploads.
        Platform::Core::LogError("Deserialization exception : Data : (" + std::to_string(serialData.size()) +
                                 " bytes) " + e.what());
        throw;
    }
}

std::shared_ptr<Platform::Io::Serializable> JsonSerializor::Deserialize(std::istream& textReader,
                                                                        const Platform::Core::TypeInfo& type)
{
    try {
        return Platform::Io::LibraryJson::Deserialize(textReader, type, Settings(false));
    } catch (const std::exception& e) {
        Platform::Core::LogError(std::string("Deserialization exception : Data : ") + e.what());
        throw;
    }
}

} // namespace HLDN::Persistence
