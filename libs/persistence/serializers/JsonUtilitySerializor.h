#pragma once
// Records as the engine's plain-object JSON, without indentation: the serial form
// of every file store of the system.

#include "libs/persistence/ISerializor.h"

#include <string>

namespace HLDN::Persistence {

class JsonUtilitySerializor : public ISerializor<std::string> {
public:
    using ISerializor<std::string>::Deserialize;

    std::string Serialize(Platform::Io::Serializable& obj) override;
    // A malformed text, or a field holding a value of the wrong kind (which the
    // engine would drop silently), throws ArgumentException naming the field.
    std::shared_ptr<Platform::Io::Serializable> Deserialize(const std::string& json,
                                                            const Platform::Core::TypeInfo& type) override;
};

} // namespace HLDN::Persistence
