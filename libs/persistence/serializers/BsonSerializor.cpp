/*
 * Forwards both directions to the JSON library with the same empty options, so bytes from one
 * static function suit the other, and the header's virtual overrides end here too.
 */
#include "libs/persistence/serializers/BsonSerializor.h"

#include "platform/io/serialization/LibraryJson.h"

namespace HLDN::Persistence {

std::vector<std::uint8_t> BsonSerializor::ObjectToByteArray(Platform::Io::Serializable& obj)
{
    return Platform::Io::LibraryJson::ToBson(obj, {});
}

std::shared_ptr<Platform::Io::Serializable> BsonSerializor::ByteArrayToObj(const std::vector<std::uint8_t>& data,
                                                                           const Platform::Core::TypeInfo& type)
{
    return Platform::Io::LibraryJson::FromBson(data, type, {});
}

} // namespace HLDN::Persistence
