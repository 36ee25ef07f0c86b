/*
 * Writes a record through the engine's object JSON and reads one by creating an instance of the
 * asked type and overwriting its fields from the text, with a failure of either step thrown as
 * ArgumentException.
 */
#include "libs/persistence/serializers/JsonUtilitySerializor.h"

#include "libs/persistence/StorageExceptions.h"

#include "platform/io/serialization/ObjectJson.h"
#include "platform/io/serialization/SerializationError.h"

namespace HLDN::Persistence {

std::string JsonUtilitySerializor::Serialize(Platform::Io::Serializable& obj)
{
    return Platform::Io::ObjectJson::ToJson(obj);
}

std::shared_ptr<Platform::Io::Serializable> JsonUtilitySerializor::Deserialize(const std::string& json,
                                                                               const Platform::Core::TypeInfo& type)
{
    std::shared_ptr<Platform::Io::Serializable> object =
        Platform::Core::TypeRegistry::Create<Platform::Io::Serializable>(type);
    // The overwrite below dereferences this pointer, so a type without an instance is refused
    // before the text is looked at.
    if (!object) {
        throw ArgumentException("Cannot deserialize JSON to new instances of type '" + type.FullName() + ".'");
    }
    try {
        Platform::Io::ObjectJson::FromJsonOverwrite(json, *object, Platform::Io::ObjectJson::Reading::Strict);
    } catch (const Platform::Io::SerializationError& e) {
        // The engine's reader reports a malformed text as an argument error.
        throw ArgumentException(e.what());
    }
    return object;
}

} // namespace HLDN::Persistence
