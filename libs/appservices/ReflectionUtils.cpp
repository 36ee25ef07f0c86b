/*
 * Scans the type registry for types that pass a test. The public methods differ only in the test
 * they hand to Select, which reads the registry anew on each call and returns plain pointers that
 * the caller does not own.
 */
#include "libs/appservices/ReflectionUtils.h"

namespace HLDN::Core {

using Platform::Core::TypeInfo;
using Platform::Core::TypeRegistry;

namespace {

template <class Test>
ReflectionUtils::Types Select(const ReflectionUtils::Filter& filter, Test test)
{
    ReflectionUtils::Types out;
    for (const TypeInfo* type : TypeRegistry::GetAllTypes()) {
        // An empty filter lets every type through. The filter is asked first, so a type it refuses
        // is never tested.
        if ((!filter || filter(*type)) && test(*type)) {
            out.push_back(type);
        }
    }
    return out;
}

} // namespace

ReflectionUtils::Types ReflectionUtils::GetAllTypesImplementing(const TypeInfo& requiredInterface, const Filter& filter)
{
    // Checked before the scan, so a wrong argument fails loudly instead of giving an empty list.
    if (!requiredInterface.IsInterface()) {
        throw ArgumentException("The given type '" + requiredInterface.Name() + "' is not an interface.",
                                "requiredInterface");
    }
    return Select(filter,
                  [&](const TypeInfo& type) { return type.IsClass() && type.ImplementsInterface(requiredInterface); });
}

ReflectionUtils::Types ReflectionUtils::GetAllTypesExtendingGeneric(const TypeInfo& genericType, const Filter& filter)
{
    return Select(filter, [&](const TypeInfo& type) { return TypeUtils::ExtendsGeneric(type, genericType); });
}

ReflectionUtils::Types ReflectionUtils::GetAllTypesExtending(const TypeInfo& baseType, const Filter& filter)
{
    return Select(filter, [&](const TypeInfo& type) { return TypeUtils::Extends(type, baseType); });
}

} // namespace HLDN::Core
