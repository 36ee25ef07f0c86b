/*
 * Builds a record's full type name from its type value, taking a missing or non-string part as
 * empty.
 */
#include "platform/io/serialization/UnknownTypeRecord.h"

namespace Platform::Io {

std::string UnknownTypeRecord::TypeName() const
{
    const SerialValue* className = type.IsObject() ? type.Find("class") : nullptr;
    const SerialValue* ns = type.IsObject() ? type.Find("ns") : nullptr;
    const std::string name =
        className != nullptr && className->kind() == SerialValue::Kind::String ? className->AsString() : std::string();
    // An empty namespace adds no dot: "ns" "" with "class" "Foo" gives "Foo".
    if (ns == nullptr || ns->kind() != SerialValue::Kind::String || ns->AsString().empty()) {
        return name;
    }
    return ns->AsString() + "." + name;
}

} // namespace Platform::Io
