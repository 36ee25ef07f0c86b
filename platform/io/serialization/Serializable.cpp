/*
 * Gives records their default text form, and registers Serializable and SerialDocument in the type
 * registry, each once, on the first call that asks for it.
 */
#include "platform/io/serialization/Serializable.h"

#include "platform/io/serialization/SerialText.h"

namespace Platform::Io {

std::string Serializable::ToString() const
{
    const Core::TypeInfo* type = Core::TypeRegistry::OfObject(*this);
    return type != nullptr ? type->FullName() : std::string("Platform.Io.Serializable");
}

const Core::TypeInfo& Serializable::RootType()
{
    static const Core::TypeInfo& root = Core::TypeRegistry::RegisterAbstract<Serializable>("Platform.Io.Serializable");
    return root;
}

std::string SerialDocument::ToString() const
{
    return SerialText::ToJson(value);
}

const Core::TypeInfo& SerialDocument::Type()
{
    // The root is registered first, because the registration below names Serializable as its base.
    RootType();
    static const Core::TypeInfo& type =
        Core::TypeRegistry::Register<SerialDocument, Serializable>("Platform.Io.SerialDocument");
    return type;
}

} // namespace Platform::Io
