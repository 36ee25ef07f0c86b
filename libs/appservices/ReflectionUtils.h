#pragma once
// Every registered type that implements an interface, extends a class or extends a
// generic class. The program is one module, so the optional filter, where the design
// filters modules, is asked of each type. Results come in registration order.

#include "libs/appservices/ArgumentException.h"
#include "libs/appservices/TypeUtils.h"
#include "platform/core/TypeRegistry.h"

#include <functional>
#include <vector>

namespace HLDN::Core {

class ReflectionUtils {
public:
    using Filter = std::function<bool(const Platform::Core::TypeInfo&)>;
    using Types = std::vector<const Platform::Core::TypeInfo*>;

    // Every class (interfaces and value types excluded) whose interfaces include
    // `requiredInterface`; a type that is not an interface throws ArgumentException.
    static Types GetAllTypesImplementing(const Platform::Core::TypeInfo& requiredInterface, const Filter& filter = {});
    // Every type for which TypeUtils::ExtendsGeneric holds.
    static Types GetAllTypesExtendingGeneric(const Platform::Core::TypeInfo& genericType, const Filter& filter = {});
    // Every type for which TypeUtils::Extends holds (abstract classes included).
    static Types GetAllTypesExtending(const Platform::Core::TypeInfo& baseType, const Filter& filter = {});
};

} // namespace HLDN::Core
