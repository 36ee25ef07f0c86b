#pragma once
// The engine's plain-object JSON: a record is an object of its engine-visible
// fields under their names, in declaration order; records held by value are
// written inline. Fields marked SerializeReference hold {"rid": id}, and the
// top-level object ends with a reference table,
//     "references": {"version": 2, "RefIds": [{"rid": id,
//         "type": {"class": ..., "ns": ..., "asm": ...}, "data": {fields}}]},
// so that each referenced object is read back as its concrete type (one object
// referenced twice is read back as one object). The engine's serialisation
// callbacks run before each record is written and after it was read.
//
// Reading is lenient as the engine's is: fields missing from the text, or holding
// a value of the wrong kind, keep their initial values. Strict reading, for what
// must not lose data silently, throws SerializationError naming the first field
// that holds a value of the wrong kind. A text that is not JSON, not an object at
// the top, or names an unknown type or reference, throws SerializationError; a
// field marked UnknownTypeAsNone reads an unknown type as none, or keeps it as it
// was read where its declared type has a keeper (KeepUnknownTypes).

#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Io {

class ObjectJson {
public:
    static constexpr const char* AssemblyName = "Zovudedu";
    enum class Reading { Lenient, Strict };

    static std::string ToJson(Serializable& object, bool pretty = false);
    static SerialValue ToValue(Serializable& object);

    // Fills an existing record from the text.
    static void FromJsonOverwrite(std::string_view text, Serializable& into, Reading reading = Reading::Lenient);
    static void FromValueOverwrite(const SerialValue& value, Serializable& into, Reading reading = Reading::Lenient);

    // Where a field marked UnknownTypeAsNone declares `declared`, a referenced
    // record of an unknown type is read as a new object of `make` (a Serializable
    // of the declared type that is also an UnknownTypeRecord) holding the record
    // as it was, and written back as it was; without a keeper it reads as none.
    // A record whose data holds references of its own still reads as none: they
    // could not be written back.
    using UnknownTypeKeeper = std::shared_ptr<Serializable> (*)();
    static void KeepUnknownTypes(const Core::TypeInfo& declared, UnknownTypeKeeper make);

    template <class T>
    requires std::derived_from<T, Serializable>
    static std::shared_ptr<T> FromJson(std::string_view text)
    {
        auto object = std::make_shared<T>();
        FromJsonOverwrite(text, *object);
        return object;
    }
};

} // namespace Platform::Io
