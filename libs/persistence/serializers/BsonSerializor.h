#pragma once
// Records as BSON through the JSON library with its default settings: public
// fields only and no type names, so an object field of an abstract declared type
// comes back as a Platform::Io::SerialDocument.

#include "libs/persistence/ISerializor.h"

#include <cstdint>
#include <vector>

namespace HLDN::Persistence {

class BsonSerializor : public ISerializor<std::vector<std::uint8_t>> {
public:
    using ISerializor<std::vector<std::uint8_t>>::Deserialize;

    std::vector<std::uint8_t> Serialize(Platform::Io::Serializable& obj) override { return ObjectToByteArray(obj); }
    std::shared_ptr<Platform::Io::Serializable> Deserialize(const std::vector<std::uint8_t>& serialData,
                                                            const Platform::Core::TypeInfo& type) override
    {
        return ByteArrayToObj(serialData, type);
    }

    static std::vector<std::uint8_t> ObjectToByteArray(Platform::Io::Serializable& obj);
    static std::shared_ptr<Platform::Io::Serializable> ByteArrayToObj(const std::vector<std::uint8_t>& data,
                                                                      const Platform::Core::TypeInfo& type);
};

} // namespace HLDN::Persistence
