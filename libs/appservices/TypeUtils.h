#pragma once
// Inheritance tests and lookups of a named field or property up the base-class
// chain, over the types of the type registry.

#include "platform/core/TypeRegistry.h"

#include <string_view>

namespace HLDN::Core {

class TypeUtils {
public:
    // Walks the bases of `type` from its direct base up; the type itself never counts.
    static bool Extends(const Platform::Core::TypeInfo& type, const Platform::Core::TypeInfo& baseType);
    // The same walk, a base that is a generic instance compared by its definition.
    static bool ExtendsGeneric(const Platform::Core::TypeInfo& type, const Platform::Core::TypeInfo& baseGenericType);

    // The field of `t`; when missing and `includeParents` is set, looked for on each
    // base in turn until found, the chain ends, or `topParent` (searched itself) was
    // searched. The first step up is taken even when `t` is `topParent`.
    static const Platform::Core::FieldInfo* GetField(const Platform::Core::TypeInfo& t, std::string_view name,
                                                     Platform::Core::BindingFlags flags, bool includeParents,
                                                     const Platform::Core::TypeInfo* topParent = nullptr);
    static const Platform::Core::PropertyInfo* GetProperty(const Platform::Core::TypeInfo& t, std::string_view name,
                                                           Platform::Core::BindingFlags flags, bool includeParents,
                                                           const Platform::Core::TypeInfo* topParent = nullptr);
};

} // namespace HLDN::Core
