#pragma once
// The text forms of the library's objects in its messages: the full and short class
// names from the type registry (filled by RegisterLocalizationTypes), so that no
// message depends on the compiler's type names.

#include "platform/core/TypeRegistry.h"

#include <string>

namespace HLDN::Zezireduzoziz {

// Registers the library's classes in the type registry; later calls do nothing.
void RegisterLocalizationTypes();

template <class T>
std::string FullTypeName(const T& object)
{
    const Platform::Core::TypeInfo* info = Platform::Core::TypeRegistry::OfObject(object);
    return info ? info->FullName() : std::string("(unregistered type)");
}

template <class T>
std::string ShortTypeName(const T& object)
{
    const Platform::Core::TypeInfo* info = Platform::Core::TypeRegistry::OfObject(object);
    return info ? info->Name() : std::string("(unregistered type)");
}

} // namespace HLDN::Zezireduzoziz
