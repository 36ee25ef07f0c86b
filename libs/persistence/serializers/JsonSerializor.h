#pragma once
// Records as JSON of the JSON library, with non-public fields and with "$type"
// names wherever an object's exact type differs from its field's declared type.
// Read failures are logged with the data and thrown on as the library's
// Platform::Io::SerializationError.

#include "libs/persistence/ISerializor.h"

#include <iosfwd>
#include <string>

namespace HLDN::Persistence {

class JsonSerializor : public ISerializor<std::string> {
public:
    using ISerializor<std::string>::Deserialize;

    bool IndentSerialization = false;

    std::string Serialize(Platform::Io::Serializable& obj) override;
    // Always compact.
    void Serialize(Platform::Io::Serializable& obj, std::ostream& textWriter);

    std::shared_ptr<Platform::Io::Serializable> Deserialize(const std::string& serialData,
                                                            const Platform::Core::TypeInfo& type) override;
    std::shared_ptr<Platform::Io::Serializable> Deserialize(std::istream& textReader,
                                                            const Platform::Core::TypeInfo& type);

    template <class U>
    std::shared_ptr<U> Deserialize(std::istream& textReader)
    {
        const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::Of<U>();
        if (type == nullptr) {
            throw std::logic_error("Deserialize of a type that is not registered");
        }
        return std::dynamic_pointer_cast<U>(Deserialize(textReader, *type));
    }
};

} // namespace HLDN::Persistence
