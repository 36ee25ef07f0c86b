/*
 * Answers questions about a type by following its chain of bases. Extends leaves the walk to the
 * type itself, ExtendsGeneric makes its own, and the field and property lookups share Climb,
 * differing only in the lookup they pass in.
 */
#include "libs/appservices/TypeUtils.h"

namespace HLDN::Core {

using Platform::Core::BindingFlags;
using Platform::Core::TypeInfo;

bool TypeUtils::Extends(const TypeInfo& type, const TypeInfo& baseType)
{
    return type.Extends(baseType);
}

bool TypeUtils::ExtendsGeneric(const TypeInfo& type, const TypeInfo& baseGenericType)
{
    for (const TypeInfo* base = type.Base(); base != nullptr; base = base->Base()) {
        // A closed generic base such as RList<String> is replaced by its definition, so it matches
        // RList whatever its arguments.
        const TypeInfo* compared = base->IsGenericType() ? base->GenericTypeDefinition() : base;
        if (compared == &baseGenericType) {
            return true;
        }
    }
    return false;
}

namespace {

template <class Lookup>
auto Climb(const TypeInfo& t, bool includeParents, const TypeInfo* topParent, Lookup lookup)
{
    auto found = lookup(t);
    if (found != nullptr || !includeParents) {
        return found;
    }
    // The type itself is not compared with topParent, so one step up is taken even when they are
    // the same.
    for (const TypeInfo* current = &t;;) {
        current = current->Base();
        if (current == nullptr) {
            return found;
        }
        found = lookup(*current);
        // The stop is tested after the lookup, so topParent is still searched. A null topParent
        // never matches, and the climb runs until the bases end.
        if (found != nullptr || current == topParent) {
            return found;
        }
    }
}

} // namespace

const Platform::Core::FieldInfo* TypeUtils::GetField(const TypeInfo& t, std::string_view name, BindingFlags flags,
                                                     bool includeParents, const TypeInfo* topParent)
{
    return Climb(t, includeParents, topParent, [&](const TypeInfo& type) { return type.GetField(name, flags); });
}

const Platform::Core::PropertyInfo* TypeUtils::GetProperty(const TypeInfo& t, std::string_view name, BindingFlags flags,
                                                           bool includeParents, const TypeInfo* topParent)
{
    return Climb(t, includeParents, topParent, [&](const TypeInfo& type) { return type.GetProperty(name, flags); });
}

} // namespace HLDN::Core
