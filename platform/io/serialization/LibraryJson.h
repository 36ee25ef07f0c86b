#pragma once
// The JSON library's own record serializer (over nlohmann/json), for JSON text and
// BSON bytes. A record is an object of the fields the library sees (see
// Serializable.h); records held by value or through an object reference are
// written inline, a missing object as null. With type names on, an object whose
// exact type differs from its field's declared type starts with a "$type" member
// holding its registered full name, and reading creates that type; without them,
// an object of an abstract declared type is read back as a SerialDocument.
//
// Reading is strict: malformed input, a value of the wrong kind, an unknown or
// unsuitable type name, or a type that cannot be created throws
// SerializationError. Fields missing from the input keep their initial values.

#include "platform/io/serialization/Serializable.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Io {

class LibraryJson {
public:
    struct Options {
        bool indent = false;
        // Widens the member search to fields that are not public.
        bool nonPublicMembers = false;
        bool typeNames = false;
    };

    static SerialValue ToValue(Serializable& object, const Options& options);
    static std::string Serialize(Serializable& object, const Options& options);
    static void Serialize(Serializable& object, std::ostream& out, const Options& options);
    static std::vector<std::uint8_t> ToBson(Serializable& object, const Options& options);

    // A new object of `type` (or of the type the input names); none for a null input.
    static std::shared_ptr<Serializable> FromValue(const SerialValue& value, const Core::TypeInfo& type,
                                                   const Options& options);
    static std::shared_ptr<Serializable> Deserialize(std::string_view text, const Core::TypeInfo& type,
                                                     const Options& options);
    static std::shared_ptr<Serializable> Deserialize(std::istream& in, const Core::TypeInfo& type,
                                                     const Options& options);
    static std::shared_ptr<Serializable> FromBson(std::span<const std::uint8_t> bytes, const Core::TypeInfo& type,
                                                  const Options& options);
};

} // namespace Platform::Io
