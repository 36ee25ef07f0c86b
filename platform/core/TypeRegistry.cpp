#include "platform/core/TypeRegistry.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace Platform::Core {

namespace {

struct Registry {
    // A deque keeps every TypeInfo at its address as more are added.
    std::deque<TypeInfo*> ordered;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::string, TypeInfo*> byFullName;

    ~Registry()
    {
        for (TypeInfo* info : ordered) {
            delete info;
        }
    }
};

// Built on first use, so registrations made during static initialisation of
// other files find it ready.
Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

bool TypeInfo::Extends(const TypeInfo& base) const
{
    for (const TypeInfo* t = m_Base; t != nullptr; t = t->m_Base) {
        if (t == &base) {
            return true;
        }
    }
    return false;
}

TypeInfo& TypeRegistry::Add(std::string fullName, std::type_index type, std::type_index base, bool hasBase)
{
    Registry& registry = GetRegistry();
    const TypeInfo* baseInfo = nullptr;
    if (hasBase) {
        baseInfo = Find(base);
        if (baseInfo == nullptr) {
            throw std::logic_error("Base of " + fullName + " is not registered");
        }
    }
    if (registry.byFullName.count(fullName) != 0) {
        throw std::logic_error("Type name registered twice: " + fullName);
    }
    auto* info = new TypeInfo(fullName, type);
    const auto dot = fullName.rfind('.');
    info->m_Name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    info->m_Base = baseInfo;
    registry.ordered.push_back(info);
    registry.byType.emplace(type, info);
    registry.byFullName.emplace(std::move(fullName), info);
    return *info;
}

const TypeInfo* TypeRegistry::Find(std::type_index type)
{
    const Registry& registry = GetRegistry();
    const auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName)
{
    const Registry& registry = GetRegistry();
    const auto it = registry.byFullName.find(std::string(fullName));
    return it == registry.byFullName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::GetAllTypesExtending(const TypeInfo& base)
{
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* info : GetRegistry().ordered) {
        if (info->Extends(base)) {
            result.push_back(info);
        }
    }
    return result;
}

std::size_t TypeRegistry::Count()
{
    return GetRegistry().ordered.size();
}

void* TypeRegistry::Upcast(const TypeInfo& from, const TypeInfo& to, void* object)
{
    for (const TypeInfo* t = &from; t != &to; t = t->m_Base) {
        object = t->m_ToBase(object);
    }
    return object;
}

} // namespace Platform::Core
