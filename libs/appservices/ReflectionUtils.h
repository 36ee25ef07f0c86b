#pragma once
// Questions about the program's own types, answered from the type registry: every
// registered class extending a class, and whether one class extends another.

#include "platform/core/TypeRegistry.h"

#include <vector>

namespace HLDN::Core {

class TypeUtils {
public:
    // Walks the bases of `type` from its direct base up; the type itself never counts.
    static bool Extends(const Platform::Core::TypeInfo& type, const Platform::Core::TypeInfo& baseType)
    {
        return type.Extends(baseType);
    }
};

class ReflectionUtils {
public:
    // Every registered class whose chain of bases contains `baseType` (the class
    // itself excluded, abstract classes included), in registration order.
    static std::vector<const Platform::Core::TypeInfo*> GetAllTypesExtending(const Platform::Core::TypeInfo& baseType)
    {
        return Platform::Core::TypeRegistry::GetAllTypesExtending(baseType);
    }
};

} // namespace HLDN::Core
