#pragma once
// Turns a record into a serial form T (text or bytes) and back.

#include "platform/core/TypeRegistry.h"
#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <stdexcept>

namespace HLDN::Persistence {

template <class T>
class ISerializor {
public:
    virtual ~ISerializor() = default;

    virtual T Serialize(Platform::Io::Serializable& obj) = 0;
    // A new object of `type` (or of a type the serial form names) read from the data.
    virtual std::shared_ptr<Platform::Io::Serializable> Deserialize(const T& serialData,
                                                                    const Platform::Core::TypeInfo& type) = 0;

    template <class U>
    std::shared_ptr<U> Deserialize(const T& serialData)
    {
        const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::Of<U>();
        if (type == nullptr) {
            throw std::logic_error("Deserialize of a type that is not registered");
        }
        return std::dynamic_pointer_cast<U>(Deserialize(serialData, *type));
    }
};

} // namespace HLDN::Persistence
