/*
 * Makes elements by class name, and from the JSON object that carries that name. GetTypeMap builds
 * its name table on the first call, Create looks the name up there and stamps the creation time,
 * and Deserialize takes the name from the object, goes through Create and lets the new element
 * read the same object.
 */
#include "game/elements/ElementFactory.h"

#include "game/elements/ElementTypes.h"
#include "libs/appservices/ReflectionUtils.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::TypeInfo;
using Platform::Core::TypeRegistry;

ElementFactory& ElementFactory::Instance()
{
    static ElementFactory instance;
    return instance;
}

const std::map<std::string, const TypeInfo*, std::less<>>& ElementFactory::GetTypeMap()
{
    static const std::map<std::string, const TypeInfo*, std::less<>> idTypeMap = [] {
        // Registration comes first, so that the base lookup and the listing below find the element
        // classes.
        RegisterElementTypes();
        std::map<std::string, const TypeInfo*, std::less<>> map;
        const TypeInfo* base = TypeRegistry::Of<ElementBase>();
        if (base != nullptr) {
            for (const TypeInfo* type : HLDN::Core::ReflectionUtils::GetAllTypesExtending(*base)) {
                map.emplace(type->Name(), type);
            }
        }
        return map;
    }();
    return idTypeMap;
}

std::shared_ptr<ElementBase> ElementFactory::Create(std::string_view name)
{
    const auto& map = GetTypeMap();
    const auto it = map.find(name);
    std::shared_ptr<ElementBase> element;
    if (it != map.end()) {
        element = TypeRegistry::Create<ElementBase>(*it->second);
    }
    // Catches both an unlisted name and a listed class that yields no instance.
    if (!element) {
        throw ArgumentException("Element " + std::string(name) + " not found");
    }
    element->m_TimeOfCreation = Platform::Core::Time::time();
    return element;
}

std::shared_ptr<ElementBase> ElementFactory::Deserialize(const Json::JsonObject* data)
{
    // Null data reads as an empty object, so Create refuses the empty name before the null could
    // reach an element.
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    const std::string name = request.OptionalStringField("m_Name", std::string()).value_or(std::string());
    std::shared_ptr<ElementBase> element = Create(name);
    return element->Deserialize(data);
}

std::optional<std::string> ElementFactory::Serialize()
{
    throw NotImplementedException();
}

Json::JsonObject ElementFactory::GetData()
{
    throw NotImplementedException();
}

} // namespace Mirabon::Zovudedu::Core::Elements
